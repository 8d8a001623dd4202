/*
 * Lets the author pick a program file for a page's field, opening the chooser where the field's
 * present program lies.
 */
#include "builder/ui/pages/program_chooser.h"

#include <commdlg.h>

#include "builder/engine/build_files.h"
#include "builder/ui/frame/choose_file.h"
#include "builder/ui/resource_ids.h"
#include "platform/path_rules_std.h"
#include "settings/schema.h"
#include "wingui/controls.h"

namespace cg {
namespace ui {

void ChooseProgram(PageHost& host, HWND page, int field, const char* title, const char* filter) {
  std::string source = NormaliseFolder(host.ReadPageField(kGeneralPage, IDC_SOURCE_FOLDER));
  std::string program = wingui::WindowText(GetDlgItem(page, field));
  FileChoice choice;
  choice.title = title;
  choice.filter = filter;
  choice.defaultExtension = "exe";
  choice.options = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  if (program.empty()) {
    choice.startFolder = source;
  } else {
    // The path is resolved before it is split, so that bin\run.exe can open the bin folder below
    // the source folder.
    program = build::ResolveInSourceFolder(program, source);
    choice.startFolder = FolderPart(program);
    choice.fileName = FileNamePart(program);
  }
  // When ChooseFile returns false the field keeps its text.
  if (ChooseFile(host.OwnerWindow(), &choice))
    SetDlgItemTextA(page, field, choice.fileName.c_str());
}

}  // namespace ui
}  // namespace cg
