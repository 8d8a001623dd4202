/*
 * Builds the store section and the files of a project whose item lists are full, then drives the
 * running builder through that project's pages and dialogs, holding each for its picture. The
 * section has to be in the store before the builder starts, since ShowItemPages picks the project
 * by name and does not create it. A table gives the list pages their control ids and captions. One
 * step counter runs through all the holds, so a window added or removed shifts the number of every
 * later picture.
 */
#include "tests/e2e/builder/item_pages_screenshots.h"

#include <windows.h>

#include "builder/ui/resource_ids.h"
#include "tests/support/win32/screenshot_hold.h"

namespace cg::test {

const char kItemPagesProjectName[] = "사진 관리자 2.0";

std::string ItemPagesProjectSection(const std::string& folder, const std::string& projectId) {
  std::string source = folder + "\\사진 관리자";
  // CreateDirectoryA makes one level at a time, so the loop below names the source folder before
  // its subfolder, and the folder passed in must already exist.
  std::string extra = folder + "\\추가 화일";
  for (const std::string& made : {source, source + "\\설명서", extra})
    CreateDirectoryA(made.c_str(), nullptr);
  std::string program = source + "\\사진관리자.exe";
  WriteFileBytes(program, "MZ");
  WriteFileBytes(source + "\\설명서\\사용 설명서.txt", "사용 설명서");
  WriteFileBytes(extra + "\\그림 필터.dll", "MZ");
  WriteFileBytes(extra + "\\샘플 사진.bmp", "BM");
  char windows[MAX_PATH] = "";
  GetWindowsDirectoryA(windows, sizeof windows);
  const std::string key = "Software\\사진 관리자\\2.0";
  const char* const lines[] = {
      "Title=사진 관리자 2.0",
      "Shortcut=1",
      "ProgramGroupName=사진 관리자",
      "OpenProgramGroupFolder=1",
      "MiscFile=1",
      "Registry=1",
      "Ini=1",
      "SilentTool=1",
      "SilentToolPath={InstallDir}\\setup\\준비.exe",
      "SilentToolArg=/quiet {InstallDir}",
      "HideWizardWindow=1",
      "RunApp=1",
      "RunAppArg=/first",
      "Uninstall=1",
      "UninstallType=1",
      "CPLUninstallName=사진 관리자 2.0",
      "UninstallShortcutName=사진 관리자 제거",
      "UninstallSilentTool=1",
      "UninstallSilentToolPath={InstallDir}\\setup\\정리.exe",
      "UninstallSilentToolArg=/all {TempDir}",
  };
  // RunAppPath and the records stay out of the constant lines because they hold paths known only
  // at run time.
  std::string section = "[" + projectId + "]\r\nSourceFolder=" + source + "\r\n";
  for (const char* line : lines) section += std::string(line) + "\r\n";
  section += "RunAppPath=" + program + "\r\n";
  // Commas part the fields and an empty field keeps its comma: Shortcut2 ends in three commas for
  // its three empty last fields. Each list needs at least two records, since ShowItemPages selects
  // rows 0 and 1.
  const std::string records[] = {
      "Shortcut1=사진 관리자," + program + ",{ProgramGroup},{TargetDir},,/album \"내 사진\"",
      "Shortcut2=사용 설명서," + source + "\\설명서\\사용 설명서.txt,{ProgramGroup}\\도움말,,,",
      "Shortcut3=사진 관리자," + program + ",{DeskTop},{TargetDir}," + program + ",",
      "MiscFile1=" + std::string(windows) + "\\system32\\msvcrt.dll,{WinSysDir},1,2,1,0,0",
      "MiscFile2=" + extra + "\\그림 필터.dll,{InstallDir}\\필터,0,0,0,1,1",
      "MiscFile3=" + extra + "\\샘플 사진.bmp,{InstallDir}\\샘플,3,1,0,0,0",
      "Registry1=0,0,2," + key + ",InstallDir,1,{InstallDir}",
      "Registry2=1,0,1," + key + ",RunCount,2,0",
      "Registry3=0,1,0,.photo,,1,사진관리자.문서",
      "Registry4=0,0,2," + key + ",Key,3,01 02 0a ff",
      "Registry5=0,1,0,사진관리자.문서\\shell\\open\\command,,1,\"{InstallDir}\\사진관리자.exe\" "
      "\"%1\"",
      "Registry6=0,0,1," + key + "\\최근 앨범,,0,",
      "Ini1=0,0,{WinIni},사진 관리자,Folder,{InstallDir}",
      "Ini2=1,1,{InstallDir}\\설정.ini,Options,Installed,{InstallDate}",
      "Ini3=0,0,{InstallDir}\\설정.ini,Options,Language,한국어",
  };
  for (const std::string& record : records) section += record + "\r\n";
  return section;
}

namespace {

struct ListShots {
  int page;
  int list, add, edit;
  const char* addCaption;
  const char* modifyCaption;  // with two rows selected
};

const ListShots kListShots[] = {
    {3, IDC_SHORTCUTS_LIST, IDC_SHORTCUTS_ADD, IDC_SHORTCUTS_EDIT, "단축 아이콘 추가",
     "단축 아이콘 수정 (1/2)"},
    {4, IDC_OTHER_FILES_LIST, IDC_OTHER_FILES_ADD, IDC_OTHER_FILES_EDIT, "기타 화일 추가",
     "기타 화일 수정 (1/2)"},
    {5, IDC_REGISTRY_LIST, IDC_REGISTRY_ADD, IDC_REGISTRY_EDIT, "레지스트리 항목 추가",
     "레지스트리 항목 수정 (1/2)"},
    {6, IDC_INI_LIST, IDC_INI_ADD, IDC_INI_EDIT, "INI 항목 추가", "INI 항목 수정 (1/2)"},
};

// Lets the window finish painting, then holds it for its picture.
bool Hold(HWND window, int step) {
  Sleep(500);
  return HoldForScreenshot(window, step);
}

// Opens a dialog with a button of the page, holds it and cancels it.
bool HoldDialog(const Builder& builder, HWND page, int button, const char* caption, int step) {
  if (!ClickButton(page, button)) return false;
  HWND dialog = builder.WaitForDialog(caption);
  if (!dialog || !Hold(dialog, step)) return false;
  ClickButton(dialog, IDC_ITEM_CANCEL);
  // A page button clicked while an item dialog is open is ignored, so this one must be gone before
  // the next is asked for.
  return WaitForBoxClosed(dialog);
}

}  // namespace

int ShowItemPages(const Builder& builder, int first) {
  // With first 12, the four list pages take steps 12 to 23, three each, and the last two pages 24
  // and 25, so 26 is returned.
  int step = first;
  if (!builder.ChooseProject(kItemPagesProjectName)) return 0;
  for (const ListShots& shots : kListShots) {
    if (!builder.ShowPage(shots.page)) return 0;
    HWND page = builder.Page(shots.page);
    // The list has the focus, not the project list the project was chosen in.
    HWND list = GetDlgItem(page, shots.list);
    // TRUE marks the WPARAM as a window handle. The post returns before the builder acts on it,
    // hence the wait for the focus before the picture.
    PostMessageA(builder.Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list), TRUE);
    if (!builder.WaitForFocus(shots.list) || !Hold(builder.Window(), step++)) return 0;
    if (!HoldDialog(builder, page, shots.add, shots.addCaption, step++)) return 0;
    // Two selected rows give the caption its (1/2), which the table's modify caption expects.
    if (!builder.SelectListRows(list, {0, 1}) ||
        !HoldDialog(builder, page, shots.edit, shots.modifyCaption, step++))
      return 0;
  }
  // The pages' first check boxes have the focus.
  for (int page : {7, 8}) {
    if (!builder.ShowPage(page)) return 0;
    // Hides the parameter first, whose value step has already taken over. No focus wait follows;
    // the pause in Hold gives the posted message time to act.
    HWND first = GetDlgItem(builder.Page(page), page == 7 ? IDC_RUN_INSTALLER : IDC_UNINSTALL);
    PostMessageA(builder.Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    if (!Hold(builder.Window(), step++)) return 0;
  }
  return step;
}

}  // namespace cg::test
