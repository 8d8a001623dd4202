// The welcome page and the license / information page, in both languages,
// driven through their buttons and close commands.
#include <gtest/gtest.h>

#include "runtime/resources/resource_ids.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/start/main_window.h"
#include "runtime/ui/current_page.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/wizard/wizard_pages.h"
#include "runtime/wizard/wizard_state.h"
#include "tests/win/runtime/wizard/wizard_fixture.h"

namespace cg::test {
namespace {

using Notes = std::vector<std::pair<int, LPARAM>>;

// The texts expected for one language, where 1 selects English and 0 Korean.
struct WelcomeCase {
  const char* name;
  int language;
  const char* caption;
  const char* welcome;
  const char* advice;
  const char* next;
  const char* cancel;
};

void PrintTo(const WelcomeCase& c, std::ostream* out) { *out << c.name; }

class WelcomePageTest : public WizardFixture, public ::testing::WithParamInterface<WelcomeCase> {};

TEST_P(WelcomePageTest, ShowsTheTextsOfTheLanguage) {
  SetLanguage(GetParam().language);
  SetProductTitle("Word Pro");
  HWND page = Open(IDD_WELCOME_PAGE, WelcomePageProc);
  EXPECT_EQ(Text(page, 0), GetParam().caption);
  EXPECT_EQ(Text(page, IDC_WELCOME_TEXT), GetParam().welcome);
  EXPECT_EQ(Text(page, IDC_WELCOME_ADVICE), GetParam().advice);
  EXPECT_EQ(Text(page, IDC_NEXT), GetParam().next);
  EXPECT_EQ(Text(page, IDC_CANCEL), GetParam().cancel);
  EXPECT_EQ(Text(page, IDC_STAMP_TEXT), "Acme Soft");
  // The page registers itself as the current page while it is created; the fixture's TearDown
  // relies on this to find and destroy a page that a test leaves open.
  EXPECT_EQ(CurrentPage(), page);
  // WM_GETICON gives 0 when no big icon was set on the window.
  EXPECT_NE(SendMessageA(page, WM_GETICON, ICON_BIG, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, WelcomePageTest,
    ::testing::Values(
        WelcomeCase{"English", 1, "Installation of Word Pro",
                    "This will install Word Pro on your computer.",
                    "It is recommended that you exit all other programs\nbefore proceed with "
                    "installation.",
                    "Next", "Cancel"},
        WelcomeCase{"Korean", 0, "Word Pro 설치", "Word Pro의 설치를 시작합니다.",
                    "설치를 시작하시기 전에 실행 중인 다른 프로그램은\n종료하시는 것이 좋습니다.",
                    "다음", "취소"}),
    [](const ::testing::TestParamInfo<WelcomeCase>& info) { return info.param.name; });

// The expected value is what comes with kWelcomeDone: 1 to go on, 0 for both ways of giving up.
struct LeaveCase {
  const char* name;
  int how;  // 0 Next, 1 Cancel, 2 the close command
  LPARAM expected;
};

class WelcomeLeaveTest : public WizardFixture, public ::testing::WithParamInterface<LeaveCase> {};

// Every way off the welcome page reports at once, without a question.
TEST_P(WelcomeLeaveTest, ReportsAndEnds) {
  HWND page = Open(IDD_WELCOME_PAGE, WelcomePageProc);
  // Both helpers return only after the command was handled. An unexpected question would be
  // answered with No, their default, so it would fail the check below rather than block the test.
  SeenBox box =
      GetParam().how == 2 ? Close(page) : Click(page, GetParam().how ? IDC_CANCEL : IDC_NEXT);
  EXPECT_EQ(box.text, "") << "no question on the welcome page";
  // No message has been pumped since the click, so the page must have been destroyed while the
  // command itself was handled.
  EXPECT_FALSE(IsWindow(page));
  EXPECT_EQ(CurrentPage(), nullptr);
  // Posted() pumps first, since the notification is still waiting in the queue at this point.
  EXPECT_EQ(Posted(), (Notes{{kWelcomeDone, GetParam().expected}}));
}

INSTANTIATE_TEST_SUITE_P(Ways, WelcomeLeaveTest,
                         ::testing::Values(LeaveCase{"Next", 0, 1}, LeaveCase{"Cancel", 1, 0},
                                           LeaveCase{"Close", 2, 0}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) {
                           return info.param.name;
                         });

class TextPageTest : public WizardFixture {
 protected:
  void SetUp() override {
    // The base comes first because it zeroes the whole session; texts set before it would be wiped
    // out.
    WizardFixture::SetUp();
    // The session holds plain pointers to these texts and no copies. Literals last for the whole
    // program, so nothing has to be released.
    Session().licenseText = "License line 1\r\nLicense line 2";
    Session().preInstallText = "Read me first";
  }
};

// The parameter 1 opens the license and 0 the information text, both from the same template and
// procedure. On the license, IDC_PREV serves as the agree button.
TEST_F(TextPageTest, LicenseNeedsAgreementBeforeNext) {
  HWND page = Open(IDD_TEXT_PAGE, TextPageProc, 1);
  EXPECT_EQ(Text(page, 0), "Installation of Word Pro - License");
  EXPECT_EQ(Text(page, IDC_TEXT_BOX), "License line 1\r\nLicense line 2");
  EXPECT_EQ(Text(page, IDC_PREV), "I Agree");
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_NEXT)));
  // Next is disabled and cannot take the focus, so it starts on Cancel.
  EXPECT_EQ(GetFocus(), GetDlgItem(page, IDC_CANCEL));

  // Agreeing does not leave the page: it enables Next, disables the agree button and hands the
  // focus on to Next.
  Click(page, IDC_PREV);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_NEXT)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_PREV)));
  EXPECT_EQ(GetFocus(), GetDlgItem(page, IDC_NEXT));
  EXPECT_EQ(Wizard().licenseAgreed, 1);
  Click(page, IDC_NEXT);
  EXPECT_FALSE(IsWindow(page));
  EXPECT_EQ(Posted(), (Notes{{kLicenseDone, 1}}));

  // Shown again (back from the information page): agreed from the start.
  page = Open(IDD_TEXT_PAGE, TextPageProc, 1);
  // The agreement is kept in Wizard().licenseAgreed, which outlives the page, so the second page
  // needs no click.
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_NEXT)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_PREV)));
  EXPECT_EQ(GetFocus(), GetDlgItem(page, IDC_NEXT));
}

// The read-only text box is painted on white, not in the dialog's colour.
TEST_F(TextPageTest, TextBoxIsOnWhite) {
  HWND page = Open(IDD_TEXT_PAGE, TextPageProc, 1);
  HWND box = GetDlgItem(page, IDC_TEXT_BOX);
  HDC dc = GetDC(box);
  // An odd colour is set first, so the white found afterwards can only come from the page's answer
  // to the message.
  SetBkColor(dc, RGB(1, 2, 3));
  // A read-only edit control asks its parent for colours with WM_CTLCOLORSTATIC, not
  // WM_CTLCOLOREDIT; here the question is sent by hand with the box's own DC.
  LRESULT brush = SendMessageA(page, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                               reinterpret_cast<LPARAM>(box));
  EXPECT_EQ(reinterpret_cast<HGDIOBJ>(brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  ReleaseDC(box, dc);
}

TEST_F(TextPageTest, LicenseClosedBeforeAgreeingAsksNothing) {
  HWND page = Open(IDD_TEXT_PAGE, TextPageProc, 1);
  // Until the license is agreed to, leaving is reported at once. The Yes would only be used if a
  // box came up.
  SeenBox box = Click(page, IDC_CANCEL, IDYES);
  EXPECT_EQ(box.text, "");
  EXPECT_EQ(Posted(), (Notes{{kLicenseDone, 0}}));
}

TEST_F(TextPageTest, LicenseClosedAfterAgreeingAsks) {
  SetLanguage(0);
  SetProductTitle("Word Pro");
  HWND page = Open(IDD_TEXT_PAGE, TextPageProc, 1);
  EXPECT_EQ(Text(page, 0), "Word Pro 설치 - 라이센스");
  EXPECT_EQ(Text(page, IDC_PREV), "동의함");
  // From this click on, leaving the page asks for confirmation.
  Click(page, IDC_PREV);
  SeenBox box = Close(page, IDNO);
  EXPECT_EQ(box.text, "아직 설치가 완료되지 않았습니다.\n\n설치를 중단하시겠습니까?");
  EXPECT_EQ(box.caption, "Word Pro 설치");
  EXPECT_TRUE(box.yesNo);
  EXPECT_TRUE(IsWindow(page)) << "No keeps the page";
  // After No nothing may be posted, or the main window would move on while the page is still open.
  EXPECT_EQ(Posted(), Notes{});
  // The second close answers Yes, and only this one ends the page and reports 0.
  Close(page, IDYES);
  EXPECT_FALSE(IsWindow(page));
  EXPECT_EQ(Posted(), (Notes{{kLicenseDone, 0}}));
}

// The focus starts on Prev only if the user came back and there is a license to go back to. With
// cameBack but no license, Prev is hidden and Next gets the focus.
struct InformationCase {
  const char* name;
  bool withLicense;
  bool cameBack;
  bool prevShown;
  int focus;
};

void PrintTo(const InformationCase& c, std::ostream* out) { *out << c.name; }

class InformationPageTest : public TextPageTest,
                            public ::testing::WithParamInterface<InformationCase> {};

TEST_P(InformationPageTest, PrevOnlyWithALicense) {
  // A null license text stands for a package without a license, which leaves Prev with nowhere to
  // go.
  if (!GetParam().withLicense) Session().licenseText = nullptr;
  // Set before Open, because the page chooses its first focus while it is created.
  Wizard().cameBack = GetParam().cameBack;
  HWND page = Open(IDD_TEXT_PAGE, TextPageProc, 0);
  EXPECT_EQ(Text(page, 0), "Installation of Word Pro - Information");
  EXPECT_EQ(Text(page, IDC_TEXT_BOX), "Read me first");
  EXPECT_EQ(Text(page, IDC_PREV), "Prev");
  // IsWindowVisible also looks at the parents, so the cases that expect Prev also need the page
  // itself to be shown. The comparison with 0 turns the BOOL into a bool that can be compared with
  // prevShown.
  EXPECT_EQ(IsWindowVisible(GetDlgItem(page, IDC_PREV)) != 0, GetParam().prevShown);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_NEXT)));
  EXPECT_EQ(GetFocus(), GetDlgItem(page, GetParam().focus));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InformationPageTest,
    ::testing::Values(InformationCase{"WithLicense", true, false, true, IDC_NEXT},
                      InformationCase{"BackFromFolderPage", true, true, true, IDC_PREV},
                      InformationCase{"WithoutLicense", false, false, false, IDC_NEXT},
                      InformationCase{"BackWithoutLicense", false, true, false, IDC_NEXT}),
    [](const ::testing::TestParamInfo<InformationCase>& info) { return info.param.name; });

TEST_F(TextPageTest, InformationButtonsReport) {
  HWND page = Open(IDD_TEXT_PAGE, TextPageProc, 0);
  // Each button ends its page, so a new one is opened for the next. The notes add up over the
  // three pages: 2 for Prev, 1 for Next and 0 for a confirmed Cancel.
  Click(page, IDC_PREV);
  EXPECT_FALSE(IsWindow(page));
  page = Open(IDD_TEXT_PAGE, TextPageProc, 0);
  Click(page, IDC_NEXT);
  page = Open(IDD_TEXT_PAGE, TextPageProc, 0);
  SeenBox box = Click(page, IDC_CANCEL, IDYES);
  EXPECT_EQ(box.text, "Installation is not yet completed.\n\nAbort installation?");
  EXPECT_EQ(Posted(), (Notes{{kInformationDone, 2}, {kInformationDone, 1}, {kInformationDone, 0}}));
}

// The scroll keys reach the text box while a button has the focus; Right
// from Cancel never moves the focus onto Next.
TEST_F(TextPageTest, ScrollKeysGoToTheTextBox) {
  // The session only points at this string, so it must live and stay unchanged as long as the page
  // is open.
  std::string text;
  for (int i = 0; i < 200; ++i) text += "Line " + std::to_string(i) + "\r\n";
  Session().licenseText = text.c_str();
  HWND page = Open(IDD_TEXT_PAGE, TextPageProc, 1);
  ShowWindow(page, SW_SHOW);
  SetForegroundWindow(page);
  Pump(100);
  // Without the foreground the focus checks below would mean nothing, so the test stops here.
  ASSERT_EQ(GetForegroundWindow(), page);
  HWND box = GetDlgItem(page, IDC_TEXT_BOX);
  HWND cancel = GetDlgItem(page, IDC_CANCEL);
  ASSERT_EQ(GetFocus(), cancel);

  struct KeyCase {
    WPARAM key;
    bool down;  // the first visible line moves down
  };
  // The order matters: the box starts at its first line, where Up and Page Up could not scroll, so
  // the two downward keys come first and make room.
  const KeyCase keys[] = {{VK_NEXT, true}, {VK_DOWN, true}, {VK_UP, false}, {VK_PRIOR, false}};
  for (const KeyCase& key : keys) {
    LRESULT before = SendMessageA(box, EM_GETFIRSTVISIBLELINE, 0, 0);
    // Posted and not sent, so the key passes through Pump() and DispatchRunMessage(); a sent
    // message would go straight to the button's window procedure and skip the message loop. The 1
    // is the repeat count.
    PostMessageA(cancel, WM_KEYDOWN, key.key, 1);
    Pump(50);
    // The zero-based index of the top visible line, which grows as the text scrolls down.
    LRESULT after = SendMessageA(box, EM_GETFIRSTVISIBLELINE, 0, 0);
    if (key.down)
      EXPECT_GT(after, before) << "key " << key.key;
    else
      EXPECT_LT(after, before) << "key " << key.key;
    EXPECT_EQ(GetFocus(), cancel) << "key " << key.key;
  }
  // A dialog normally moves the focus between neighbouring buttons on the arrow keys, which is
  // what must not happen here.
  PostMessageA(cancel, WM_KEYDOWN, VK_RIGHT, 1);
  Pump(50);
  EXPECT_EQ(GetFocus(), cancel);
  // Other keys work as ever: Tab moves on.
  PostMessageA(cancel, WM_KEYDOWN, VK_TAB, 1);
  Pump(50);
  EXPECT_NE(GetFocus(), cancel);
}

}  // namespace
}  // namespace cg::test
