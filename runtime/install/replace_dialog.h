// The question whether a file already at a destination is replaced by the
// package's file (template IDD_REPLACE), asked by the install worker.
#pragma once

#include "container/package_reader.h"
#include "runtime/install/existing_file.h"

namespace cg {

struct ReplaceQuestion {
  const char* destination;  // the existing file, which the new one would replace
  const ExistingFile* existing;
  const BlockInfo* block;  // the package's file
  int* answer;             // the list's answer: 1 or -1 once "No more query." was ticked
};

// Modal, owned by the current page. 1 replace, 0 keep the file; the abort
// button sets the abort flag (after the user confirms) and keeps it.
int AskReplace(const ReplaceQuestion& question);

}  // namespace cg
