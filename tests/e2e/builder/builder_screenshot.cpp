// Holds the builder's windows open, one after the other, while
// take_screenshots.sh takes their pictures: the main window on the General
// page, the new-project dialog, the about box, the registry folder editor,
// the progress dialog and the completion dialog, then the Window page, its
// picture chooser and background preview, the Info page and its editor,
// and, for a project whose lists are full, the item pages with their add
// and modify dialogs and the Run and Uninstall pages. For each picture it
// writes the window's screen rectangle to C:\cg_shot_ready<N> and waits
// for C:\cg_shot_done<N>. Not a test.
#include <stdio.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "builder/ui/resource_ids.h"
#include "tests/e2e/builder/build_fixture.h"
#include "tests/e2e/builder/item_pages_screenshots.h"
#include "tests/support/win32/screenshot_hold.h"
#include "tests/support/win32/test_bitmap.h"

namespace {

using namespace cg::test;

// Lets the window finish painting, then holds it for its picture.
bool Hold(HWND window, int step) {
  Sleep(500);
  return HoldForScreenshot(window, step);
}

// A large file that takes its time to compress, deep in a folder tree, so
// the progress dialog shows a shortened path.
bool WriteLargeFile(const std::string& path) {
  FILE* file = fopen(path.c_str(), "wb");
  if (!file) return false;
  std::vector<unsigned> block(1 << 18);
  unsigned state = 2463534242u;
  for (int i = 0; i < 96; ++i) {
    for (unsigned& word : block) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      word = state;
    }
    fwrite(block.data(), sizeof block[0], block.size(), file);
  }
  return fclose(file) == 0;
}

// The Window page with the look of the setup's own screenshots (title 견본,
// header 견본, footer Cargomaker, the default fonts and colours), so the
// preview's picture can be laid over runtime_background_ko.png; the picture
// chooser, the Info page and the text editor. Steps from first on; 0 when
// all were taken, else the number of the one that failed.
int ShowWindowAndInfoPages(const Builder& builder, const std::string& folder, int first) {
  std::string pictures = folder + "\\위자드 그림";
  CreateDirectoryA(pictures.c_str(), nullptr);
  std::string picture = pictures + "\\오피스 도구 위자드.bmp";
  if (!WriteFileBytes(picture, MakeTestBitmap(128, 256))) return 1;
  WriteFileBytes(pictures + "\\작은 그림.bmp", MakeTestBitmap(16, 16));

  TypeText(builder.Page(0), IDC_TITLE, "견본");
  if (!builder.ShowPage(1)) return 2;
  HWND page = builder.Page(1);
  TypeText(page, IDC_WINDOW_BITMAP, picture);
  TypeText(page, IDC_WINDOW_STAMP, "(주)카고메이커");
  SetChecked(page, IDC_WINDOW_BACKGROUND, true);
  TypeText(page, IDC_WINDOW_HEADER, "견본");
  TypeText(page, IDC_WINDOW_FOOTER, "Cargomaker");
  // The focus leaves the last switch clicked, whose frame would show.
  SendMessageA(page, WM_NEXTDLGCTL, WPARAM(GetDlgItem(page, IDC_WINDOW_STAMP)), TRUE);
  if (!Hold(builder.Window(), first)) return 3;

  ClickButton(page, IDC_WINDOW_BITMAP_BROWSE);
  HWND chooser = builder.WaitForDialog("위자드 창 비트맵 찾아보기");
  if (!chooser || !Hold(chooser, first + 1)) return 4;
  PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
  WaitForBoxClosed(chooser);

  ClickButton(page, IDC_WINDOW_PREVIEW);
  HWND preview = nullptr;
  for (int i = 0; i < 200 && !(preview = FindWindowA("CGPBW", nullptr)); ++i) Sleep(50);
  if (!preview || !Hold(preview, first + 2)) return 5;
  PostMessageA(preview, WM_KEYDOWN, VK_ESCAPE, 0);
  for (int i = 0; i < 200 && IsWindow(preview); ++i) Sleep(50);

  std::string license = folder + "\\사용 허가.txt";
  WriteFileBytes(license,
                 "오피스 도구 2.1 사용 허가 조건\r\n\r\n1. 이 프로그램은 한 대의 컴퓨터에 "
                 "설치하여 쓸 수 있습니다.\r\n2. 프로그램을 고치거나 나누어 팔 수 없습니다.\r\n");
  if (!builder.ShowPage(2)) return 6;
  page = builder.Page(2);
  SetChecked(page, IDC_INFO_LICENSE, true);
  TypeText(page, IDC_INFO_LICENSE_FILE, license);
  SetChecked(page, IDC_INFO_PRE_INFO, true);
  TypeText(page, IDC_INFO_PRE_INFO_FILE, "설치 전 안내.txt");
  SetChecked(page, IDC_INFO_POST_INFO, true);
  TypeText(page, IDC_INFO_POST_INFO_FILE, "http://www.example.org/office/after-install");
  SendMessageA(page, WM_NEXTDLGCTL, WPARAM(GetDlgItem(page, IDC_INFO_PRE_INFO_FILE)), TRUE);
  if (!Hold(builder.Window(), first + 3)) return 7;

  ClickButton(page, IDC_INFO_LICENSE_EDIT);
  HWND editor = builder.WaitForDialog("라이센스 정보화일 편집 - " + license);
  if (!editor || !Hold(editor, first + 4)) return 8;
  ClickButton(editor, IDC_EDITOR_CLOSE);
  WaitForBoxClosed(editor);
  return 0;
}

int Run() {
  BuilderFolder folder("screenshots");
  if (!folder.Ready()) return 1;
  WriteFileBytes(
      folder.Store(),
      std::string("[WindowPos]\r\nXPos=\r\nYPos=\r\n[Project]\r\nActiveProject=Project3\r\n"
                  "Project1=") +
          kItemPagesProjectName +
          "\r\nProject2=네트워크 드라이버\r\nProject3=오피스 도구\r\n"
          "[Project3]\r\nVolumeSize=1.44M\r\n" +
          ItemPagesProjectSection(folder.Path(), "Project1"));
  GeneralFields fields = BuildableFields(folder.Path());
  fields.title = "오피스 도구 2.1";
  fields.installFolder = "{ProgramFiles}\\오피스 도구";
  fields.fileName = "office_setup.exe";
  fields.volumeSize = "";
  std::string deep = fields.sourceFolder;
  for (const char* name : {"프로그램 화일", "공용 구성 요소", "그래픽 필터", "변환 모듈 모음"}) {
    deep += std::string("\\") + name;
    CreateDirectoryA(deep.c_str(), nullptr);
  }
  if (!WriteLargeFile(deep + "\\그림 변환 필터 모음.dat")) return 2;

  Builder builder(folder);
  if (!builder.Started()) return 3;
  // The volume size keeps its choice from the store: a list field set from
  // outside shows its text as an unfocused selection.
  if (!FillGeneralPage(builder, fields)) return 4;
  CheckDlgButton(builder.Page(0), IDC_NEED_RESTART, BST_CHECKED);
  SetFocus(nullptr);
  if (!Hold(builder.Window(), 1)) return 5;

  ClickButton(builder.Window(), IDC_NEW_PROJECT);
  HWND dialog = builder.WaitForDialog("새 프로젝트 만들기");
  if (!dialog || !TypeText(dialog, IDC_PROJECT_NAME, "한글 글꼴 묶음") || !Hold(dialog, 2))
    return 6;
  ClickButton(dialog, IDC_PROJECT_NAME_CANCEL);
  WaitForBoxClosed(dialog);

  PostMessageA(builder.Window(), WM_SYSCOMMAND, IDM_ABOUT, 0);
  dialog = builder.WaitForDialogWith(IDC_ABOUT_LINK);
  if (!dialog || !Hold(dialog, 3)) return 7;
  PostCloseCommand(dialog);
  WaitForBoxClosed(dialog);

  TypeText(
      builder.Page(0), IDC_INSTALL_FOLDER,
      "{Reg:HKLM,Software\\Cargomaker\\오피스 도구,InstallDir}\\Bin; {ProgramFiles}\\오피스 도구");
  ClickButton(builder.Page(0), IDC_REGISTRY_FOLDER_EDIT);
  dialog = builder.WaitForDialog("Reg 폴더 예약어 편집");
  if (!dialog || !Hold(dialog, 4)) return 8;
  ClickButton(dialog, IDC_REGISTRY_OK);
  WaitForBoxClosed(dialog);

  // The progress dialog waits while it asks whether to stop; the question is
  // moved aside for the picture.
  ClickButton(builder.Window(), IDC_BUILD);
  HWND progress = builder.WaitForDialogWith(IDC_PROGRESS_CANCEL);
  if (!progress) return 9;
  DWORD start = GetTickCount();
  for (;;) {
    BarState bar = ReadProgressBar(progress);
    if ((bar.total && bar.done > bar.total / 5 * 2) || GetTickCount() - start > 60000) break;
    Sleep(5);
  }
  ClickButton(progress, IDC_PROGRESS_CANCEL);
  SeenBox question;
  if (!builder.WaitForBox(&question)) return 10;
  SetWindowPos(question.window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  if (!Hold(progress, 5)) return 11;
  AnswerBox(question.window, IDNO);

  HWND completion = builder.WaitForDialogWith(IDC_COMPLETION_TEST, 120000);
  if (!completion || !Hold(completion, 6)) return 12;
  ClickButton(completion, IDC_COMPLETION_OK);
  WaitForBoxClosed(completion);
  int shown = ShowWindowAndInfoPages(builder, folder.Path(), 7);
  if (shown) return 20 + shown;
  if (!ShowItemPages(builder, 12)) return 14;
  return builder.Close() == 0 ? 0 : 13;
}

}  // namespace

int main() { return Run(); }
