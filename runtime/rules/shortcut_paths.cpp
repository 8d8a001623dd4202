/*
 * Builds the path of a shortcut's link file, walks the folder levels of its location and splits
 * the uninstall shortcut's text at its first comma. The walk keeps its place in the caller's
 * position, which must be passed on unchanged from call to call.
 */
#include "runtime/rules/shortcut_paths.h"

#include "platform/path_rules.h"
#include "platform/text_rules.h"
#include "runtime/rules/path_prefixes.h"
#include "settings/record_limits.h"

namespace cg {

int FormatLinkPath(const char* location, const char* name, const char* extension, char* out,
                   unsigned size) {
  char folder[kTextSize];
  char trimmedName[kTextSize];
  if (size > 0) out[0] = '\0';
  if (!CopyBounded(folder, sizeof folder, location)) return 0;
  RemoveTrailingBackslashes(folder);
  if (!TrimBlanksAndBackslashes(name, trimmedName, sizeof trimmedName) || trimmedName[0] == '\0')
    return 0;
  if (JoinPath(folder, trimmedName, out, size) && AppendBounded(out, size, extension)) return 1;
  // The join may have succeeded and only the extension failed to fit, so out is cleared rather
  // than left holding a path without its extension.
  if (size > 0) out[0] = '\0';
  return 0;
}

int NextShortcutFolderLevel(const char* location, unsigned* position, char* out, unsigned size) {
  if (*position == 0) {
    // The first component is the shell folder: it is no level of its own.
    if (!NextPathPrefix(location, position, out, size)) return 0;
  }
  return NextPathPrefix(location, position, out, size);
}

int SplitUninstallShortcutName(const char* text, char* location, char* name, unsigned size) {
  unsigned comma = 0;
  while (text[comma] != '\0' && text[comma] != ',') ++comma;
  if (text[comma] != ',') {
    if (size > 0) location[0] = name[0] = '\0';
    return 0;
  }
  int whole = CopyBoundedPart(location, size, text, comma);
  // The copy stands before the && so that name is filled even when the location was cut.
  whole = CopyBounded(name, size, text + comma + 1) && whole;
  return whole;
}

}  // namespace cg
