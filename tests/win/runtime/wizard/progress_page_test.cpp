// The progress page as the install worker meets it: its notifications are
// sent to it the way the worker sends them, and the bar is read back from
// its own painting.
#include <gtest/gtest.h>

#include "runtime/resources/resource_ids.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/wizard/wizard_pages.h"
#include "tests/win/runtime/wizard/wizard_fixture.h"

namespace cg::test {
namespace {

using Notes = std::vector<std::pair<int, LPARAM>>;

class ProgressPageTest : public WizardFixture {
 protected:
  // The page without its worker: the timer that would start it is stopped
  // before any message is pumped.
  HWND OpenProgressPage() {
    // IDC_TARGET_FOLDER shows this folder, so it is set in the session before the page is created.
    lstrcpyA(Session().folders.installDir, "C:\\Program Files\\Acme Word");
    HWND page = Open(IDD_PROGRESS_PAGE, ProgressPageProc);
    KillTimer(page, kStartWorkerTimer);
    return page;
  }
  // The filled share of the bar's width, from its painting.
  double Filled() {
    HWND bar = ProgressPageBar();
    RECT client;
    GetClientRect(bar, &client);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen's DC on purpose: a new memory DC holds a monochrome bitmap, and one
    // compatible with it would lose the highlight colour that is counted below.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // Has the bar paint itself into the bitmap, so the result does not depend on the window being
    // visible or uncovered on the screen.
    SendMessageA(bar, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    int filled = 0;
    // The top row: no percentage text reaches it.
    for (int x = 0; x < client.right; ++x)
      if (GetPixel(dc, x, 0) == GetSysColor(COLOR_HIGHLIGHT)) ++filled;
    // The old bitmap goes back first, because GDI does not delete a bitmap that is still selected
    // into a DC.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    // A bar 200 pixels wide with 50 highlighted ones gives 0.25. A bar without width gives -1,
    // which no case expects, instead of a division by zero.
    return client.right ? static_cast<double>(filled) / client.right : -1;
  }
};

TEST_F(ProgressPageTest, ShowsTextsAndTheBarInThePlaceholder) {
  SetLanguage(0);
  SetProductTitle("Word Pro");
  HWND page = OpenProgressPage();
  // Id 0 reads the caption of the page itself, see WizardFixture::Text.
  EXPECT_EQ(Text(page, 0), "Word Pro 설치");
  EXPECT_EQ(Text(page, IDC_INSTALLING_TEXT), "Word Pro을(를) 설치하는 중입니다.");
  EXPECT_EQ(Text(page, IDC_INSTALLING_TO_LABEL), "설치 폴더:");
  EXPECT_EQ(Text(page, IDC_ITEM_LABEL), "설치 중인 항목:");
  EXPECT_EQ(Text(page, IDC_PROGRESS_LABEL), "설치 진행률:");
  EXPECT_EQ(Text(page, IDC_ABORT), "설치중단");
  EXPECT_EQ(Text(page, IDC_TARGET_FOLDER), "C:\\Program Files\\Acme Word");
  HWND bar = ProgressPageBar();
  ASSERT_NE(bar, nullptr);
  RECT place, barRect;
  GetWindowRect(GetDlgItem(page, IDC_BAR_PLACE), &place);
  GetWindowRect(bar, &barRect);
  // Both rectangles are in screen coordinates, so they compare directly although they belong to
  // different windows. The placeholder only lends its place and stays hidden.
  EXPECT_TRUE(EqualRect(&place, &barRect));
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_BAR_PLACE)));
}

// The values in sent are increments that the page adds up, not running totals: 100 and then 150 of
// 1000 must fill 0.25 of the bar.
struct BytesCase {
  const char* name;
  const char* spaceNeeded;
  std::vector<LPARAM> sent;
  double filled;
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const BytesCase& c, std::ostream* out) { *out << c.name; }

class ProgressBytesTest : public ProgressPageTest,
                          public ::testing::WithParamInterface<BytesCase> {};

TEST_P(ProgressBytesTest, BarShowsBytesDoneOfSpaceNeeded) {
  // Written before the page opens, so the total is in the file whenever the page reads it.
  SetInfo("General", "SpaceNeeded", GetParam().spaceNeeded);
  HWND page = OpenProgressPage();
  for (LPARAM bytes : GetParam().sent) SendPageNotification(page, kBytesDone, bytes);
  // The tolerance absorbs rounding to whole pixels: on a bar 100 pixels wide one pixel is already
  // 0.01.
  EXPECT_NEAR(Filled(), GetParam().filled, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Counts, ProgressBytesTest,
                         ::testing::Values(BytesCase{"NothingYet", "1000", {}, 0.0},
                                           BytesCase{"Quarter", "1000", {100, 150}, 0.25},
                                           BytesCase{"AllOfIt", "1000", {600, 400}, 1.0},
                                           // More than announced never runs past the end.
                                           BytesCase{"MoreThanNeeded", "1000", {900, 900}, 1.0},
                                           BytesCase{"NothingToWriteIsFull", "0", {}, 1.0},
                                           BytesCase{"NothingToWriteStaysFull", "0", {500}, 1.0}),
                         [](const ::testing::TestParamInfo<BytesCase>& info) {
                           return info.param.name;
                         });

TEST_F(ProgressPageTest, ItemTextIsShortenedToTheControl) {
  HWND page = OpenProgressPage();
  SendPageNotification(page, kItemText, reinterpret_cast<LPARAM>("C:\\Acme\\readme.txt"));
  EXPECT_EQ(Text(page, IDC_ITEM_TEXT), "C:\\Acme\\readme.txt");
  std::string longPath = "C:\\";
  // Builds a path of 401 characters: 3 for the drive, 390 for the twenty folders and 8 for the
  // file name. Text() can hold 1023, so any shortening seen below comes from the page and not from
  // the reading buffer.
  for (int i = 0; i < 20; ++i) longPath += "Long folder name " + std::to_string(i) + "\\";
  longPath += "file.dll";
  SendPageNotification(page, kItemText, reinterpret_cast<LPARAM>(longPath.c_str()));
  std::string shown = Text(page, IDC_ITEM_TEXT);
  EXPECT_EQ(shown.substr(0, 4), "...\\");
  // The last 9 characters are the backslash and the 8 of the file name: the path is cut at its
  // front, and the end that tells files apart stays.
  EXPECT_EQ(shown.substr(shown.size() - 9), "\\file.dll");
  EXPECT_LT(shown.size(), longPath.size());
}

// A result of 1 leaves the abort flag at 0, and a result of 0 raises it to 1.
struct DoneCase {
  const char* name;
  LPARAM result;
  int abortAfter;
};

class ProgressDoneTest : public ProgressPageTest, public ::testing::WithParamInterface<DoneCase> {};

// Worker done goes on to the main window; a failure sets the abort flag.
TEST_P(ProgressDoneTest, ForwardsToTheMainWindow) {
  HWND page = OpenProgressPage();
  SendPageNotification(page, kWorkerDone, GetParam().result);
  EXPECT_EQ(AbortRequested(), GetParam().abortAfter);
  // The extra parentheses keep the commas inside the braces from being taken as separators of the
  // macro's arguments.
  EXPECT_EQ(Posted(), (Notes{{kWorkerDone, GetParam().result}}));
  // The end of the worker does not close the page; it stays until kClosePage arrives, and from
  // then on ProgressPageBar() gives null.
  EXPECT_TRUE(IsWindow(page));
  SendPageNotification(page, kClosePage, 0);
  EXPECT_FALSE(IsWindow(page));
  EXPECT_EQ(ProgressPageBar(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Results, ProgressDoneTest,
                         ::testing::Values(DoneCase{"Success", 1, 0}, DoneCase{"Failure", 0, 1}),
                         [](const ::testing::TestParamInfo<DoneCase>& info) {
                           return info.param.name;
                         });

TEST_F(ProgressPageTest, AbortBeforeTheWorkerRunsIsIgnored) {
  HWND page = OpenProgressPage();
  // Yes is the answer that would confirm an abort, so a question shown by mistake would be noticed
  // both by its text and by the page or the flag. An empty text means that no box came up.
  SeenBox box = Click(page, IDC_ABORT, IDYES);
  EXPECT_EQ(box.text, "");
  box = Close(page, IDYES);
  EXPECT_EQ(box.text, "");
  EXPECT_TRUE(IsWindow(page));
  EXPECT_EQ(AbortRequested(), 0);
}

}  // namespace
}  // namespace cg::test
