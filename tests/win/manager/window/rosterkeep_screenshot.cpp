// Fills both panes of Rosterkeep with sample stores and holds the window open
// while a screenshot is taken (take_screenshots.sh). For each picture it
// writes the window's screen rectangle to C:\cg_shot_ready<N> and waits for
// C:\cg_shot_done<N>.
#include <stdio.h>
#include <windows.h>

#include <string>
#include <vector>

#include "manager/window/resource_ids.h"
#include "tests/support/win32/screenshot_hold.h"
#include "rosterkeep_driver.h"

namespace {

using cg::testing::RosterkeepDriver;

// Writes two sample stores into a temporary folder, opens one in each pane and holds the window
// twice: first with projects selected, then with the information dialog up. The files are opened
// in binary mode, so the CRLF line ends go out exactly as written. Each stage that can fail has
// its own exit code, from 1 for writing the stores to 5 for the second picture; a full run returns
// the exit code of the driven program.
bool WriteStore(const std::string& path, const std::vector<std::string>& names) {
  FILE* file = fopen(path.c_str(), "wb");
  if (!file) return false;
  fprintf(file, "[Project]\r\nActiveProject=Project1\r\n");
  for (size_t i = 0; i < names.size(); ++i)
    fprintf(file, "Project%u=%s\r\n", unsigned(i + 1), names[i].c_str());
  for (size_t i = 0; i < names.size(); ++i)
    fprintf(
        file,
        "[Project%u]\r\nTitle=%s\r\nSourceFolder=C:\\Dist\\%u\r\nOutputFilename=setup%u.exe\r\n",
        unsigned(i + 1), names[i].c_str(), unsigned(i + 1), unsigned(i + 1));
  fclose(file);
  return true;
}

}  // namespace

int main() {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  std::string folder = std::string(temp) + "Cargomaker 프로젝트";
  CreateDirectoryA(folder.c_str(), nullptr);
  std::string first = folder + "\\CargoMkr.prj", second = folder + "\\배포 프로젝트 모음.prj";
  if (!WriteStore(first, {"오피스 도구 2.1", "사진 관리자", "Demo Setup", "네트워크 드라이버",
                          "한글 글꼴 묶음"}) ||
      !WriteStore(second, {"회계 프로그램", "Demo Setup", "교육용 CD", "업데이트 1.02"}))
    return 1;
  RosterkeepDriver driver;
  if (!driver.Start()) return 2;
  if (!cg::testing::OpenStoreInPane(driver, 1, first) ||
      !cg::testing::OpenStoreInPane(driver, 2, second))
    return 3;
  driver.Select(IDC_LIST_PANE2, {});
  // Items count from 0, so this marks the second and fourth projects. Neither is in the second
  // store, while "Demo Setup", which is in both, stays unselected.
  driver.Select(IDC_LIST_PANE1, {1, 3});
  if (!cg::test::HoldForScreenshot(driver.Window(), 1)) return 4;
  driver.Select(IDC_LIST_PANE1, {0});
  driver.DoubleClick(IDC_LIST_PANE1);
  HWND info = driver.WaitForDialog("프로젝트 정보");
  if (!info || !cg::test::HoldForScreenshot(driver.Window(), 2)) return 5;
  RosterkeepDriver::Answer(info, IDCANCEL);
  driver.WaitUntilGone(info);
  int code = driver.Close();
  // RemoveDirectoryA only removes an empty folder, so both files go first.
  DeleteFileA(first.c_str());
  DeleteFileA(second.c_str());
  RemoveDirectoryA(folder.c_str());
  return code;
}
