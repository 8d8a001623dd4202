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

void Expanded(const char* field, const FolderValues& values, char* out) {
  CopyBounded(out, kTextSize, field);
  ExpandFolderWords(out, kTextSize, values);
}

}  // namespace

int InstallShortcutItem(const ShortcutRecord& item, const FolderValues& values,
                        const ChangeLog& log) {
  NoteShellFolders(item.location, values, log);

  char location[kTextSize];
  CopyBounded(location, sizeof location, item.location);
  RemoveTrailingBackslashes(location);
  ExpandShellFolderWords(location, sizeof location, values);
  char target[kTextSize];
  char workingFolder[kTextSize];
  char iconFile[kTextSize];
  char arguments[kTextSize];
  Expanded(item.target, values, target);
  Expanded(item.workingFolder, values, workingFolder);
  Expanded(item.iconFile, values, iconFile);
  Expanded(item.arguments, values, arguments);

  CreateFolders(location, nullptr, nullptr);
  char linkPath[kTextSize];
  if (!FormatLinkPath(location, item.name, ".LNK", linkPath, sizeof linkPath)) return 0;
  if (!CreateShellLink(linkPath, target, arguments, workingFolder, iconFile, 0)) return 0;

  // The shell writes a .PIF file instead for an MS-DOS program.
  if (!FileExists(linkPath)) FormatLinkPath(location, item.name, ".PIF", linkPath, sizeof linkPath);
  NoteChange(log, UninstallList::kShortcut, linkPath);
  return 1;
}

}  // namespace cg
