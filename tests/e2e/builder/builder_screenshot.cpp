// Holds the builder's windows open, one after the other, while
// take_screenshots.sh takes their pictures: the main window on the General
// page, the new-project dialog, the about box, the registry folder editor,
// the progress dialog and the completion dialog. For each picture it writes
// the window's screen rectangle to C:\cg_shot_ready<N> and waits for
// C:\cg_shot_done<N>. Not a test.
#include <stdio.h>
#include <windows.h>

#include <string>
#include <vector>

#include "builder/ui/resource_ids.h"
#include "tests/e2e/builder/build_fixture.h"
#include "tests/support/win32/screenshot_hold.h"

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

int Run() {
  BuilderFolder folder("screenshots");
  if (!folder.Ready()) return 1;
  WriteFileBytes(
      folder.Store(),
      "[WindowPos]\r\nXPos=\r\nYPos=\r\n[Project]\r\nActiveProject=Project3\r\n"
      "Project1=사진 관리자 2.0\r\nProject2=네트워크 드라이버\r\nProject3=오피스 도구\r\n"
      "[Project3]\r\nVolumeSize=1.44M\r\n");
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
  return builder.Close() == 0 ? 0 : 13;
}

}  // namespace

int main() { return Run(); }
