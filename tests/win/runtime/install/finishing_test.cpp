// After a restart: the finishing box performs the registrations that waited
// for it, in process; and the whole "-i" role of the runtime image, which
// then starts itself again with "~i".
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "runtime/install/finishing_dialog.h"
#include "runtime/resources/resource_ids.h"
#include "runtime/session/run_state.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/win32/dialog_search.h"
#include "tests/support/win32/text_files.h"
#include "tests/win/runtime/install/worker_run.h"

namespace cg {
namespace test {
namespace {

struct FinishingCase {
  const char* label;
  int language;
  const char* text;
  const char* failed;  // %s: the missing library
};
// ctest names the case after its label.
void PrintTo(const FinishingCase& c, std::ostream* os) { *os << c.label; }

class FinishingDialog : public ::testing::TestWithParam<FinishingCase> {
 protected:
  void TearDown() override { ResetRunState(); }
  ScratchFolder folder_{"cg 마무리"};
};

TEST_P(FinishingDialog, ShowsItsTextThenRegistersEachFile) {
  const FinishingCase& c = GetParam();
  std::string server = folder_.Child("server.dll");
  std::string missing = folder_.Child("없음.dll");
  ASSERT_TRUE(CopyFileA((TestProgramFolder() + "\\worker_marker_server.dll").c_str(),
                        server.c_str(), FALSE));
  std::string end = folder_.Child("_cgEND.tmp");
  ASSERT_TRUE(WriteTextFile(end, "[RegisterServer]\r\n1=" + missing + "\r\n2=" + server + "\r\n"));
  SetLanguage(c.language);

  std::atomic<bool> stop{false};
  std::string shown, box;
  bool registeredWhileShown = true;
  std::thread watcher([&] {
    std::vector<HWND> known;
    while (!stop) {
      for (HWND dialog : NewDialogsOf(GetCurrentProcessId(), &known)) {
        if (GetDlgItem(dialog, IDC_FINISHING_TEXT)) {
          shown = ItemText(dialog, IDC_FINISHING_TEXT);
          registeredWhileShown = Exists(server + ".registered");
        } else {
          box = ItemText(dialog, 0xFFFF);
          PressButton(dialog, IDOK);
        }
      }
      Sleep(20);
    }
  });
  RunFinishingDialog(end.c_str());
  stop = true;
  watcher.join();
  EXPECT_EQ(c.text, shown);
  // The box is up a second before anything is registered.
  EXPECT_FALSE(registeredWhileShown);
  char failed[512];
  snprintf(failed, sizeof failed, c.failed, missing.c_str());
  EXPECT_EQ(failed, box);
  EXPECT_TRUE(Exists(server + ".registered"));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FinishingDialog,
    ::testing::Values(FinishingCase{"English", 1, "Finishing installation...",
                                    "Error registering file '%s'."},
                      FinishingCase{"Korean", 0, "설치를 마무리합니다...",
                                    "'%s' 화일을 등록하는 중 오류가 발생했습니다."}),
    [](const ::testing::TestParamInfo<FinishingCase>& info) { return info.param.label; });

}  // namespace
}  // namespace test
}  // namespace cg
