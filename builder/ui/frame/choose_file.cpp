/*
 * Runs the system's open or save dialog from a FileChoice and writes the result back into it. The
 * calls share one folder for the whole process: an accepted choice updates it, and a later chooser
 * with a blank start folder begins there.
 */
#include "builder/ui/frame/choose_file.h"

#include "platform/path_rules.h"
#include "platform/path_rules_std.h"
#include "wingui/file_dialog.h"

namespace cg {
namespace ui {

namespace {

std::string gRememberedFolder;

bool IsFolder(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

const std::string& RememberedFolder() { return gRememberedFolder; }

void RememberFolderOf(const std::string& path) {
  // The folder test comes first because taking the folder part of a path that already is a folder
  // would lose its last component.
  gRememberedFolder = IsFolder(path) ? path : FolderPart(path);
}

bool ChooseFile(HWND owner, FileChoice* choice) {
  wingui::FileDialog dialog(!choice->save, choice->defaultExtension, choice->fileName,
                            choice->options, choice->filter, owner);
  dialog.SetTitle(choice->title.c_str());
  dialog.SetInitialFolder(IsBlank(choice->startFolder.c_str()) ? gRememberedFolder
                                                               : choice->startFolder);
  dialog.SetResultSize(choice->resultSize);
  if (choice->templateId) dialog.SetTemplate(choice->templateId, choice->hook, choice->hookData);
  // On cancel nothing is copied back and the remembered folder stays as it was.
  if (dialog.DoModal() != IDOK) return false;
  choice->fileName = dialog.GetPathName();
  choice->names = dialog.SelectedNames();
  RememberFolderOf(choice->fileName);
  return true;
}

}  // namespace ui
}  // namespace cg
