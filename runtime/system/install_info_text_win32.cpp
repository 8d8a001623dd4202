/*
 * Expands in place whatever the read left in out, using the current session's folders, and returns
 * the read's own result.
 */
#include "runtime/system/install_info_text.h"

#include "runtime/session/install_session.h"
#include "settings/profile.h"

namespace cg {

int ReadExpandedText(const char* section, const char* key, const char* def, char* out) {
  InstallSession& session = Session();
  int present = ReadText(section, key, def, out, kTextSize, session.files.installInfo);
  ExpandFolderWords(out, kTextSize, session.folders);
  return present;
}

}  // namespace cg
