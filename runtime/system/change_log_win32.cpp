/*
 * Hands an entry to the sink with its own context.
 */
#include "runtime/system/change_log.h"

namespace cg {

void NoteChange(const ChangeLog& log, UninstallList list, const char* entry) {
  if (log.add) log.add(list, entry, log.context);
}

}  // namespace cg
