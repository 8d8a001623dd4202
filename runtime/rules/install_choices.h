// What the install worker does with a file of the package when a file of the
// same name is already at its destination. The answers are the worker's
// answer-for-all of each list: 0 ask, 1 replace all, -1 replace none.
#pragma once

#include "runtime/rules/install_records.h"
#include "runtime/rules/version_compare.h"

namespace cg {

enum class ExistingFileChoice {
  kWrite,    // write the package's file over it
  kSkip,     // keep the file on the disk and count its size as done
  kAsk,      // show the replace dialog, whose answer decides
  kEndPass,  // installation is being aborted: stop the pass, successfully
};

// A source-folder file that exists.
ExistingFileChoice SourceFileChoice(int sourceAnswer, int abortSet);

// An other file: nothing there is written; otherwise its overwrite rule
// decides (newer means the package's file is newer, see CompareNewFile).
ExistingFileChoice OtherFileChoice(int exists, OverwriteRule rule, FileAge packageFileAge,
                                   int otherAnswer, int abortSet);

// After the replace dialog: with "no more query" checked, the list's answer
// becomes 1 for yes and -1 for no.
void RememberReplaceAnswer(int* answer, int replace, int noMoreQuery);

}  // namespace cg
