// Where a shortcut's file goes and which folders below its location the
// uninstaller may remove again.
#pragma once

namespace cg {

// The link file: the location without trailing backslashes (a drive root
// keeps its one), a backslash, the name without blanks and backslashes at
// both ends, and the extension (".LNK", or ".PIF" that the shell writes for
// an MS-DOS program). 0 when the name is blank or the path does not fit (out
// is then empty).
int FormatLinkPath(const char* location, const char* name, const char* extension, char* out,
                   unsigned size);

// The next folder level of a shortcut location below its first component
// (start *position at 0): "{ProgramMenu}\Group\Sub" gives "{ProgramMenu}\Group"
// and then "{ProgramMenu}\Group\Sub", never the shell folder itself.
int NextShortcutFolderLevel(const char* location, unsigned* position, char* out, unsigned size);

// [Uninstall] UninstallShortcutName: the location and the shortcut's name,
// separated by the first comma. 0 when there is no comma.
int SplitUninstallShortcutName(const char* text, char* location, char* name, unsigned size);

}  // namespace cg
