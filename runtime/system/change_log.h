// Where the system changes of a run note what the uninstaller must undo: one
// entry of an uninstall record list at a time. The sink decides how entries
// are kept (the uninstall record itself, or a list in a test).
#pragma once

#include "runtime/rules/uninstall_records.h"

namespace cg {

struct ChangeLog {
  void (*add)(UninstallList list, const char* entry, void* context);
  void* context;
};

// Passes the entry on when the log has a sink.
void NoteChange(const ChangeLog& log, UninstallList list, const char* entry);

}  // namespace cg
