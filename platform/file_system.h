// File and folder tests, creation, removal and moving, for every program
// (the runtime included). Paths are Windows paths in code page 949.
#pragma once

namespace cg {

// An existing file (not a folder). The system's critical-error boxes are
// suppressed, so an empty floppy or CD-ROM drive just answers 0.
int FileExists(const char* path);
// An existing folder.
int FolderExists(const char* path);

// Creates one folder whose parent exists; 1 or 0.
int FolderCreate(const char* path);

// Told about each folder that CreateFolders made, outermost first.
typedef void (*FolderCreated)(const char* folder, void* context);
// Creates every missing level of the folder path one at a time, after the
// drive ("C:\\") or after the server and share of a network path, reporting
// each folder it made; it stops at the first level that cannot be made.
// Returns 1 when the whole folder exists at the end. onCreated may be null.
int CreateFolders(const char* path, FolderCreated onCreated, void* context);

// 1 when removed. FolderDelete removes an empty folder (or a link to a
// folder) only.
int FileDelete(const char* path);
int FolderDelete(const char* path);
// Files, then subfolders depth first, then the folder itself. A link to a
// folder elsewhere is removed as a link: what it points at is kept. 1 when
// the folder is gone at the end.
int FolderDeleteTree(const char* path);

// Moves or renames a file, also to another drive. An existing target is
// replaced only when replace is set; without it the move fails.
int FileMove(const char* from, const char* to, int replace);

}  // namespace cg
