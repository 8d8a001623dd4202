#include "runtime/system/shortcut_item.h"

#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "runtime/rules/shortcut_paths.h"
#include "runtime/system/shell_link.h"

namespace cg {
namespace {

void NoteShellFolders(const char* location, const FolderValues& values, const ChangeLog& log) {
  unsigned position = 0;
  char level[kTextSize];
  while (NextShortcutFolderLevel(location, &position, level, sizeof level)) {
    ExpandShellFolderWords(level, sizeof level, values);
    NoteChange(log, UninstallList::kShellFolder, level);
  }
}

// Expands the location's shell folder words, notes its levels and makes
// its missing folders (the shell's own folders are never noted). A location
// that is still not a full path (a word the shortcut's location does not
// know) fails before anything is made: the folders would land beside
// whatever the current folder is, and the uninstaller would remove them
// from there.
int PrepareLocation(const char* field, const FolderValues& values, const ChangeLog& log,
                    char* location) {
  CopyBounded(location, kTextSize, field);
  RemoveTrailingBackslashes(location);
  ExpandShellFolderWords(location, kTextSize, values);
  if (!IsAbsolutePath(location)) return 0;
  NoteShellFolders(field, values, log);
  CreateFolders(location, nullptr, nullptr);
  return 1;
}

void Expanded(const char* field, const FolderValues& values, char* out) {
  CopyBounded(out, kTextSize, field);
  ExpandFolderWords(out, kTextSize, values);
}

}  // namespace

int InstallShortcutItem(const ShortcutRecord& item, const FolderValues& values,
                        const ChangeLog& log) {
  char location[kTextSize];
  if (!PrepareLocation(item.location, values, log, location)) return 0;
  char target[kTextSize];
  char workingFolder[kTextSize];
  char iconFile[kTextSize];
  char arguments[kTextSize];
  Expanded(item.target, values, target);
  Expanded(item.workingFolder, values, workingFolder);
  Expanded(item.iconFile, values, iconFile);
  Expanded(item.arguments, values, arguments);

  char linkPath[kTextSize];
  if (!FormatLinkPath(location, item.name, ".LNK", linkPath, sizeof linkPath)) return 0;
  if (!CreateShellLink(linkPath, target, arguments, workingFolder, iconFile, 0)) return 0;

  // The shell writes a .PIF file instead for an MS-DOS program.
  if (!FileExists(linkPath)) FormatLinkPath(location, item.name, ".PIF", linkPath, sizeof linkPath);
  NoteChange(log, UninstallList::kShortcut, linkPath);
  return 1;
}

int InstallUninstallShortcut(const char* shortcutName, const char* runtimeCopy,
                             const char* uninstallInfoPath, const FolderValues& values,
                             const ChangeLog& log) {
  char field[kTextSize];
  char name[kTextSize];
  if (!SplitUninstallShortcutName(shortcutName, field, name, kTextSize)) return 0;
  char arguments[kTextSize];
  CopyBounded(arguments, sizeof arguments, "-U");
  if (!AppendBounded(arguments, sizeof arguments, uninstallInfoPath)) return 0;

  char location[kTextSize];
  if (!PrepareLocation(field, values, log, location)) return 0;
  char linkPath[kTextSize];
  if (!FormatLinkPath(location, name, ".LNK", linkPath, sizeof linkPath)) return 0;
  // Icon 1 of the runtime is its uninstall icon.
  if (!CreateShellLink(linkPath, runtimeCopy, arguments, "", runtimeCopy, 1)) return 0;
  NoteChange(log, UninstallList::kShortcut, linkPath);
  return 1;
}

}  // namespace cg
