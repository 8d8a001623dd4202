// The main window runs the pages one after the other and passes them its
// close and restore commands; here it runs for real with the run's own
// message handling, from the welcome page on.
#include <gtest/gtest.h>

#include "runtime/resources/resource_ids.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/start/main_window.h"
#include "runtime/ui/current_page.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/wizard/page_frame.h"
#include "runtime/wizard/wizard_pages.h"
#include "runtime/wizard/wizard_state.h"
#include "tests/win/runtime/wizard/wizard_fixture.h"

namespace cg::test {
namespace {

// The page on screen is of the kind that has control id.
template <int id>
bool PageWith() {
  return CurrentPage() != nullptr && GetDlgItem(CurrentPage(), id) != nullptr;
}
bool WelcomeUp() { return PageWith<IDC_WELCOME_TEXT>(); }
bool FolderPageUp() { return PageWith<IDC_FOLDER_FIELD>(); }
const char kLicense[] = "The license";
const char kReadMe[] = "Read me";
bool TextIs(const char* text) {
  char shown[64] = "";
  return PageWith<IDC_TEXT_BOX>() &&
         GetDlgItemTextA(CurrentPage(), IDC_TEXT_BOX, shown, sizeof shown) >= 0 &&
         lstrcmpA(shown, text) == 0;
}
bool LicenseUp() { return TextIs(kLicense); }
bool InformationUp() { return TextIs(kReadMe); }
bool RunEnded() { return Session().mainWindow == nullptr; }

class MainWindowTest : public WizardFixture {
 protected:
  void SetUp() override {
    WizardFixture::SetUp();
    DestroyWindow(main_);
    window_ = CreateMainWindow(0);
    ASSERT_NE(window_, nullptr);
    EXPECT_EQ(Session().mainWindow, window_);
    main_ = window_;
  }
  // Leaves the page by a button and waits for the next page of its kind.
  void Press(int id, bool (*next)()) {
    Click(CurrentPage(), id);
    ASSERT_TRUE(PumpUntil(next)) << "after pressing " << id;
  }
  HWND window_ = nullptr;
};

TEST_F(MainWindowTest, OffTheScreenUntilTheWelcomePage) {
  char title[64] = "";
  GetWindowTextA(window_, title, sizeof title);
  EXPECT_STREQ(title, "Installation of Word Pro");
  RECT rect;
  GetWindowRect(window_, &rect);
  // Off the screen; the system gives a captioned window a least size.
  EXPECT_EQ(rect.left, 9999);
  EXPECT_EQ(rect.top, 9999);
  ASSERT_TRUE(PumpUntil(WelcomeUp));
  EXPECT_EQ(GetWindow(CurrentPage(), GW_OWNER), window_);
}

// The close box or Alt+F4 on the main window is the page's close command:
// on the welcome page it ends the run.
TEST_F(MainWindowTest, CloseGoesToThePage) {
  ASSERT_TRUE(PumpUntil(WelcomeUp));
  SendMessageA(window_, WM_CLOSE, 0, 0);
  EXPECT_TRUE(PumpUntil(RunEnded));
  EXPECT_FALSE(IsWindow(window_));
}

TEST_F(MainWindowTest, CloseOnTheFolderPageAsksFirst) {
  ASSERT_TRUE(PumpUntil(WelcomeUp));
  Press(IDC_NEXT, FolderPageUp);
  HWND page = CurrentPage();
  BoxAnswer no(IDNO);
  SendMessageA(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(no.Wait().text, "Installation is not yet completed.\n\nAbort installation?");
  Pump(50);
  EXPECT_TRUE(IsWindow(window_)) << "the main window itself never closes by the command";
  EXPECT_EQ(CurrentPage(), page);
}

TEST_F(MainWindowTest, WithoutTextsWelcomeLeadsToTheFolderPage) {
  ASSERT_TRUE(PumpUntil(WelcomeUp));
  Press(IDC_NEXT, FolderPageUp);
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(CurrentPage(), IDC_PREV)));
}

TEST_F(MainWindowTest, BackAndForthThroughTheTexts) {
  Session().licenseText = kLicense;
  Session().preInstallText = kReadMe;
  ASSERT_TRUE(PumpUntil(WelcomeUp));
  Press(IDC_NEXT, LicenseUp);
  Click(CurrentPage(), IDC_PREV);  // I Agree
  Press(IDC_NEXT, InformationUp);
  // Prev on the information page: the license, agreed already.
  Press(IDC_PREV, LicenseUp);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(CurrentPage(), IDC_NEXT)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(CurrentPage(), IDC_PREV)));
  Press(IDC_NEXT, InformationUp);
  EXPECT_EQ(GetFocus(), GetDlgItem(CurrentPage(), IDC_NEXT));
  Press(IDC_NEXT, FolderPageUp);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(CurrentPage(), IDC_PREV)));
  // Prev on the folder page: the information page, focus on its Prev.
  Press(IDC_PREV, InformationUp);
  EXPECT_EQ(GetFocus(), GetDlgItem(CurrentPage(), IDC_PREV));
}

TEST_F(MainWindowTest, LicenseOnlyFolderPrevGoesToTheLicense) {
  Session().licenseText = kLicense;
  ASSERT_TRUE(PumpUntil(WelcomeUp));
  Press(IDC_NEXT, LicenseUp);
  Click(CurrentPage(), IDC_PREV);
  Press(IDC_NEXT, FolderPageUp);
  Press(IDC_PREV, LicenseUp);
}

TEST_F(MainWindowTest, MinimisingAPageMinimisesTheRun) {
  ASSERT_TRUE(PumpUntil(WelcomeUp));
  HWND page = CurrentPage();
  SendMessageA(page, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ASSERT_TRUE(PumpUntil([] { return IsIconic(Session().mainWindow) != 0; }));
  EXPECT_FALSE(IsWindowVisible(page)) << "hidden with the main window";
  SendMessageA(window_, WM_SYSCOMMAND, SC_RESTORE, 0);
  Pump(200);
  EXPECT_FALSE(IsIconic(window_));
  EXPECT_TRUE(IsWindowVisible(page));
  EXPECT_EQ(GetForegroundWindow(), page) << "main " << window_;
}

// The progress page without its worker, current under the real main window.
HWND OpenIdleProgressPage() {
  lstrcpyA(Session().folders.installDir, "C:\\Acme");
  HWND page = OpenPage(IDD_PROGRESS_PAGE, ProgressPageProc, 0);
  KillTimer(page, kStartWorkerTimer);
  return page;
}

struct RestartCase {
  const char* name;
  int answer;
  int rebootRequested;
  size_t boxes;
};

void PrintTo(const RestartCase& c, std::ostream* out) { *out << c.name; }

class RestartQuestionTest : public MainWindowTest,
                            public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartQuestionTest, AskedWhenARestartIsNeeded) {
  ASSERT_TRUE(PumpUntil(WelcomeUp));
  DestroyWindow(CurrentPage());
  HWND page = OpenIdleProgressPage();
  SetDlgItemTextA(page, IDC_ITEM_TEXT, "C:\\Acme\\last.dll");
  Session().restartNeeded = 1;
  BoxAnswer boxes({GetParam().answer, IDOK});
  PostPageNotification(window_, kInstallationFinished, 0);
  EXPECT_TRUE(PumpUntil(RunEnded));
  std::vector<SeenBox> seen = boxes.WaitAll();
  ASSERT_EQ(seen.size(), GetParam().boxes);
  EXPECT_EQ(seen[0].text,
            "To complete installation, system must be restarted.\n\nRestart system now?");
  EXPECT_TRUE(seen[0].yesNo);
  if (seen.size() > 1)
    EXPECT_EQ(seen[1].text, "Installation will be completed after system restarted.");
  EXPECT_EQ(Session().rebootRequested, GetParam().rebootRequested);
  EXPECT_FALSE(IsWindow(page));
}

INSTANTIATE_TEST_SUITE_P(Answers, RestartQuestionTest,
                         ::testing::Values(RestartCase{"RestartNow", IDYES, 1, 1},
                                           RestartCase{"Later", IDNO, 0, 2}),
                         [](const ::testing::TestParamInfo<RestartCase>& info) {
                           return info.param.name;
                         });

// Without a restart the finish page follows on a thread of its own, owned
// by the main window; its OK ends the run.
TEST_F(MainWindowTest, FinishedInstallationShowsTheFinishPage) {
  ASSERT_TRUE(PumpUntil(WelcomeUp));
  DestroyWindow(CurrentPage());
  HWND progress = OpenIdleProgressPage();
  std::string endInfo = folder_ + "\\end.ini";
  lstrcpyA(Session().files.endInstallInfo, endInfo.c_str());
  WritePrivateProfileStringA("General", "Title", "Word Pro", endInfo.c_str());
  Wizard().afterRestart = 1;  // cleared for the install run's own finish
  PostPageNotification(window_, kInstallationFinished, 0);
  ASSERT_TRUE(PumpUntil([] {
    HWND page = CurrentPage();
    return page && GetDlgItem(page, IDC_FINISH_TEXT) && IsWindowVisible(page);
  }));
  EXPECT_FALSE(IsWindow(progress));
  HWND finish = CurrentPage();
  EXPECT_EQ(GetWindow(finish, GW_OWNER), window_);
  EXPECT_EQ(Text(finish, IDC_FINISH_TEXT), "Installation of Word Pro completed.");
  EXPECT_EQ(Wizard().afterRestart, 0);
  PostMessageA(GetDlgItem(finish, IDC_OK_BUTTON), BM_CLICK, 0, 0);
  EXPECT_TRUE(PumpUntil(RunEnded));
  EXPECT_EQ(GetFileAttributesA(endInfo.c_str()), INVALID_FILE_ATTRIBUTES);
}

// An aborted installation: the item is cleared, Abort can no longer be
// pressed, and the rollback ends the run.
TEST_F(MainWindowTest, AbortedWorkerLeadsToTheRollback) {
  ASSERT_TRUE(PumpUntil(WelcomeUp));
  DestroyWindow(CurrentPage());
  HWND page = OpenIdleProgressPage();
  SetDlgItemTextA(page, IDC_ITEM_TEXT, "C:\\Acme\\half.dll");
  SendPageNotification(page, kWorkerDone, 0);
  EXPECT_EQ(AbortRequested(), 1);
  Pump(20);
  EXPECT_TRUE(!IsWindow(page) ||
              (Text(page, IDC_ITEM_TEXT).empty() && !IsWindowEnabled(GetDlgItem(page, IDC_ABORT))));
  EXPECT_TRUE(PumpUntil(RunEnded, 20000));
}

}  // namespace
}  // namespace cg::test

namespace cg::test {
namespace {

class BackgroundWindowTest : public WizardFixture {
 protected:
  void TearDown() override {
    if (IsWindow(window_)) DestroyWindow(window_);
    WizardFixture::TearDown();
  }
  HWND window_ = nullptr;
};

// With a background the window covers the screen and paints the look read
// from the install information; the first page waits half a second for it.
TEST_F(BackgroundWindowTest, CoversTheScreenWithTheLook) {
  SetInfo("Background", "Header", "");
  SetInfo("Background", "BackgroundColor1", "0000ff");  // red, as 0x00BBGGRR
  SetInfo("Background", "BackgroundColor2", "0000ff");
  DestroyWindow(main_);
  window_ = CreateMainWindow(1);
  ASSERT_NE(window_, nullptr);
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
  RECT rect;
  GetWindowRect(window_, &rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(rect.bottom, GetSystemMetrics(SM_CYSCREEN));
  Pump(250);
  EXPECT_EQ(CurrentPage(), nullptr) << "the background shows first";
  ASSERT_TRUE(PumpUntil(WelcomeUp));
  // A corner of the client area, away from the centred page.
  POINT corner = {3, 3};
  ClientToScreen(window_, &corner);
  HDC screen = GetDC(nullptr);
  COLORREF colour = GetPixel(screen, corner.x, corner.y);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(colour, RGB(255, 0, 0));
}

}  // namespace
}  // namespace cg::test
