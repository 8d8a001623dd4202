// The finish step as it runs after a restart and at the end of an
// installation: the finish page's check boxes from the end-install
// information, and the application started after OK.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "platform/file_system.h"
#include "runtime/resources/resource_ids.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/ui/current_page.h"
#include "runtime/wizard/after_restart.h"
#include "runtime/wizard/finish_step.h"
#include "runtime/wizard/wizard_state.h"
#include "tests/win/runtime/wizard/wizard_fixture.h"

namespace cg::test {
namespace {

// Up and shown: the page becomes current before the dialog shows it.
bool FinishPageUp() {
  // The null check comes first because the two calls after it need a window. The finish text
  // control tells this page from any other page that may be current.
  HWND page = CurrentPage();
  return page != nullptr && GetDlgItem(page, IDC_FINISH_TEXT) != nullptr && IsWindowVisible(page);
}

// Each test writes its own end.ini and then goes through Start, its checks, and PressOk or Ended.
// The step works on a second thread while the test thread pumps messages. A test that returned
// without ending the page would hang, because the destructor of a future from std::async waits for
// its task.
class FinishStepTest : public WizardFixture {
 protected:
  void SetUp() override {
    // folder_ comes from the base fixture, so its set-up has to run before any path is built from
    // it.
    WizardFixture::SetUp();
    endInfo_ = folder_ + "\\end.ini";
    // Wine's shell starts no program with Korean letters in its
    // environment or paths: the application and its report lie in a folder
    // without them.
    appFolder_ = folder_.substr(0, folder_.rfind('\\')) + "\\cg wizard app " +
                 std::to_string(GetCurrentProcessId());
    // The folder is a sibling of folder_: the last path part is cut off and a new name is put in
    // its place. With folder_ as C:\t\abc and process 420 it is "C:\t\cg wizard app 420", so test
    // programs running at once do not share it.
    CreateDirectoryA(appFolder_.c_str(), nullptr);
    helperLog_ = appFolder_ + "\\helper.log";
    // These two writes also create end.ini. A test that needs the file to be absent has to delete
    // it again.
    SetEnd("General", "Title", "Word Pro");
    SetEnd("General", "Language", "1");
    SetEnvironmentVariableA("CG_HELPER_LOG", helperLog_.c_str());
    // A null value removes the variable, so a started helper cannot inherit one left in this
    // process's environment.
    SetEnvironmentVariableA("CG_HELPER_GO", nullptr);
  }
  void TearDown() override {
    SetEnvironmentVariableA("CG_HELPER_LOG", nullptr);
    // appFolder_ is still empty if the set-up stopped early, and an empty path must not reach a
    // call that deletes a whole tree.
    if (!appFolder_.empty()) FolderDeleteTree(appFolder_.c_str());
    // With section, key and value all null nothing is written; the call only flushes what the
    // system has cached of the file. That has to come before the base class tears down.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, endInfo_.c_str());
    WizardFixture::TearDown();
  }
  void SetEnd(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, endInfo_.c_str());
  }
  // Runs the step on a thread of its own, as the install run does, until
  // its page is up.
  std::future<void> Start(bool afterRestart) {
    // Set before the thread starts, because the step shares this state and may read it straight
    // away.
    Wizard().afterRestart = afterRestart;
    // The lambda takes its own copy of the path, so the pointer given to the step stays valid for
    // the whole run.
    std::string path = endInfo_;
    HWND owner = afterRestart ? nullptr : main_;
    std::future<void> step =
        std::async(std::launch::async, [path, owner] { RunFinishStep(path.c_str(), owner); });
    // This thread owns the owner: it keeps handling messages meanwhile, as
    // the main window's loop does.
    PumpUntil(FinishPageUp);
    // The wait may give up before a page is there, so callers assert FinishPageUp() again before
    // they use the page.
    return step;
  }
  void PressOk(std::future<void>& step) {
    // Posted, not sent: the button belongs to the step's thread, and a sent click would hold this
    // thread until that one had handled it.
    PostMessageA(GetDlgItem(CurrentPage(), IDC_OK_BUTTON), BM_CLICK, 0, 0);
    Ended(step);
  }
  // A template, because RunFinishStep yields a future without a value and RunFinishAfterRestart
  // one with an int.
  template <typename T>
  void Ended(std::future<T>& step) {
    // Polls with a wait of zero and pumps between the looks, at most 500 times. One long blocking
    // wait would leave the owner window's messages unhandled while the page closes.
    for (int i = 0;
         i < 500 && step.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready; ++i)
      Pump(20);
    ASSERT_EQ(step.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  }
  // The helper's report: its command line, then its working folder.
  std::string HelperReport(int waitMs = 10000) {
    // The file is opened afresh every 50 ms, 200 times with the default limit. A file that does
    // not exist yet reads as empty and counts as no report so far; running out of time gives an
    // empty string.
    for (int waited = 0; waited < waitMs; waited += 50) {
      std::ifstream in(helperLog_, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      if (!text.str().empty()) return text.str();
      Sleep(50);
    }
    return "";
  }
  // The RunProgram helper, copied as the installed application.
  std::string Helper() {
    // Wine maps drive Z: to the root of the Unix file system, so a build folder /b becomes Z:\b
    // once the slashes are turned.
    std::string built = "Z:" CG_BINARY_DIR "/tests/win/runtime/process/run_program_helper.exe";
    for (char& c : built)
      if (c == '/') c = '\\';
    std::string helper = appFolder_ + "\\helper.exe";
    EXPECT_TRUE(CopyFileA(built.c_str(), helper.c_str(), FALSE)) << built;
    return helper;
  }

  std::string endInfo_;
  std::string helperLog_;
  std::string appFolder_;
};

// One end-install information file and the info box expected for it. The path, the allow value and
// the language are inputs; infoShown and infoText are results.
struct BoxCase {
  const char* name;
  const char* postInfoPath;  // null: no key
  const char* allowPostInfo;
  int language;
  bool infoShown;
  const char* infoText;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// place of the struct's raw bytes.
void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class FinishInfoBoxTest : public FinishStepTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(FinishInfoBoxTest, OffersTheInformation) {
  SetLanguage(GetParam().language);
  SetProductTitle("Word Pro");
  if (GetParam().postInfoPath) SetEnd("Info", "PostInfoPath", GetParam().postInfoPath);
  if (GetParam().allowPostInfo) SetEnd("Info", "AllowCancelPostInfo", GetParam().allowPostInfo);
  std::future<void> step = Start(true);
  ASSERT_TRUE(FinishPageUp());
  HWND page = CurrentPage();
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_RUN_BOX)));
  EXPECT_EQ(IsWindowVisible(GetDlgItem(page, IDC_INFO_BOX)) != 0, GetParam().infoShown);
  EXPECT_EQ(Text(page, IDC_INFO_BOX), GetParam().infoText);
  EXPECT_EQ(IsDlgButtonChecked(page, IDC_INFO_BOX) == BST_CHECKED,
            GetParam().postInfoPath != nullptr);
  // Nothing is opened by these cases: the box is cleared where it is shown.
  if (GetParam().infoShown)
    CheckDlgButton(page, IDC_INFO_BOX, BST_UNCHECKED);
  else if (GetParam().postInfoPath)
    FAIL() << "a hidden box would open the document";
  PressOk(step);
  EXPECT_FALSE(FileExists(endInfo_.c_str())) << "the end-install information is deleted";
}

// The upper and mixed case rows show that the web prefix is matched without regard to case.
// "http\acme" has no colon and counts as a document. Language 0 expects the Korean texts, 1 the
// English ones.
INSTANTIATE_TEST_SUITE_P(
    Paths, FinishInfoBoxTest,
    ::testing::Values(
        BoxCase{"NoInformation", nullptr, nullptr, 1, false, ""},
        BoxCase{"Document", "C:\\Acme\\readme.txt", nullptr, 1, true, "View information."},
        BoxCase{"WebAddress", "http://acme.example/", "1", 1, true, "Go to HomePage."},
        BoxCase{"WebAddressUpperCase", "HTTP://ACME.EXAMPLE/", nullptr, 1, true, "Go to HomePage."},
        BoxCase{"KoreanDocument", "C:\\Acme\\readme.txt", nullptr, 0, true, "정보화일 보기."},
        BoxCase{"KoreanWebAddress", "Http://acme.example/", nullptr, 0, true, "홈페이지 연결."},
        BoxCase{"AlmostAWebAddress", "http\\acme", nullptr, 1, true, "View information."}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

TEST_F(FinishStepTest, PageShowsTheCompletion) {
  SetLanguage(0);
  SetProductTitle("Word Pro");
  std::future<void> step = Start(true);
  ASSERT_TRUE(FinishPageUp());
  HWND page = CurrentPage();
  EXPECT_EQ(Text(page, 0), "Word Pro 설치");
  EXPECT_EQ(Text(page, IDC_FINISH_TEXT), "Word Pro의 설치를 완료했습니다.");
  EXPECT_EQ(Text(page, IDC_OK_BUTTON), "확인");
  EXPECT_EQ(Text(page, IDC_STAMP_TEXT), "Acme Soft");
  PressOk(step);
}

struct RunCase {
  const char* name;
  const char* allowCancel;  // null: no key (default 1)
  bool shown;
  bool uncheck;  // the user clears the box
  bool runs;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class FinishRunAppTest : public FinishStepTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(FinishRunAppTest, RunsTheApplicationAfterOk) {
  std::string helper = Helper();
  SetEnd("Run", "RunAppPath", helper.c_str());
  SetEnd("Run", "RunAppArg", "--first \"second arg\"");
  if (GetParam().allowCancel) SetEnd("Run", "AllowCancelRunApp", GetParam().allowCancel);
  std::future<void> step = Start(true);
  ASSERT_TRUE(FinishPageUp());
  HWND page = CurrentPage();
  EXPECT_EQ(IsWindowVisible(GetDlgItem(page, IDC_RUN_BOX)) != 0, GetParam().shown);
  if (GetParam().shown) EXPECT_EQ(Text(page, IDC_RUN_BOX), "Run application.");
  // Expected in every case, even with the box hidden: in NotCancellable nobody can clear it, and
  // the program runs after OK.
  EXPECT_EQ(IsDlgButtonChecked(page, IDC_RUN_BOX), BST_CHECKED);
  if (GetParam().uncheck) CheckDlgButton(page, IDC_RUN_BOX, BST_UNCHECKED);
  PressOk(step);
  // That nothing was started can only be shown by waiting, so Declined spends the full 1.5
  // seconds. The long limit costs nothing when the program runs, since HelperReport returns at the
  // first text it finds.
  std::string report = HelperReport(GetParam().runs ? 30000 : 1500);
  if (!GetParam().runs) {
    EXPECT_EQ(report, "");
    return;
  }
  EXPECT_NE(report.find("--first \"second arg\""), std::string::npos) << report;
  std::string folder = helper.substr(0, helper.rfind('\\'));
  // The leading line break ties the match to the start of the report's second line. Without it the
  // folder could also be found inside the command line above.
  EXPECT_NE(report.find("\n" + folder), std::string::npos)
      << "started in its own folder: " << report;
}

INSTANTIATE_TEST_SUITE_P(
    Choices, FinishRunAppTest,
    ::testing::Values(RunCase{"Offered", nullptr, true, false, true},
                      RunCase{"Declined", "1", true, true, false},
                      // Hidden: the user cannot decline, the program still runs.
                      RunCase{"NotCancellable", "0", false, false, true}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST_F(FinishStepTest, InstallRunEndsWithCloseToTheMainWindow) {
  std::future<void> step = Start(false);
  ASSERT_TRUE(FinishPageUp());
  EXPECT_EQ(GetWindow(CurrentPage(), GW_OWNER), main_);
  PressOk(step);
  // The whole list is compared, so a second or different notification fails as well.
  EXPECT_EQ(Posted(), (std::vector<std::pair<int, LPARAM>>{{1184, 0}}));
}

TEST_F(FinishStepTest, AfterRestartPostsNothing) {
  std::future<void> step = Start(true);
  ASSERT_TRUE(FinishPageUp());
  EXPECT_EQ(GetWindow(CurrentPage(), GW_OWNER), nullptr);
  // The close command ends the page as OK does.
  PostMessageA(CurrentPage(), WM_CLOSE, 0, 0);
  Ended(step);
  EXPECT_EQ(Posted(), (std::vector<std::pair<int, LPARAM>>{}));
}

TEST_F(FinishStepTest, AfterRestartWithoutTheFileStops) {
  DeleteFileA(endInfo_.c_str());
  ResetRunState();  // as the run after a restart starts
  // Has to exist before the call below, which runs on this thread and does not return while the
  // message box is open.
  BoxAnswer ok(IDOK);
  std::string path = endInfo_;
  int result = RunFinishAfterRestart(path.c_str());
  SeenBox box = ok.Wait();
  EXPECT_EQ(result, -1);
  EXPECT_EQ(box.text, "Install information file not found.\n\nAborting installation.");
  EXPECT_EQ(box.caption, "Cargomaker");
}

TEST_F(FinishStepTest, AfterRestartTakesTitleStampAndPicture) {
  SetEnd("General", "Title", "Hangul Word");
  SetEnd("General", "Language", "0");
  SetEnd("Window", "WizardStamp", "Stamp After");
  std::string picture = folder_ + "\\wizard.bmp";
  {
    // The inner block closes the stream before the run starts, since Windows normally refuses to
    // delete a file that is held open. The content is no real bitmap; the test only looks at
    // whether the file is gone.
    std::ofstream out(picture, std::ios::binary);
    out << std::string(100, 'B');
  }
  SetEnd("Window", "WizardBitmap", picture.c_str());
  // Unlike the tests that call Start, this one sets no language or title in the session: after the
  // reset they have to come from end.ini.
  ResetRunState();
  std::string path = endInfo_;
  std::future<int> run =
      std::async(std::launch::async, [path] { return RunFinishAfterRestart(path.c_str()); });
  PumpUntil(FinishPageUp);
  ASSERT_TRUE(FinishPageUp());
  HWND page = CurrentPage();
  EXPECT_EQ(Text(page, 0), "Hangul Word 설치");
  EXPECT_EQ(Text(page, IDC_FINISH_TEXT), "Hangul Word의 설치를 완료했습니다.");
  EXPECT_EQ(Text(page, IDC_STAMP_TEXT), "Stamp After");
  PostMessageA(GetDlgItem(page, IDC_OK_BUTTON), BM_CLICK, 0, 0);
  Ended(run);
  EXPECT_EQ(run.get(), 0);
  EXPECT_FALSE(FileExists(picture.c_str())) << "the picture's copy is taken";
  EXPECT_FALSE(FileExists(endInfo_.c_str()));
}

}  // namespace
}  // namespace cg::test
