// A whole installation as a user makes it: a package built by cgbuild.exe
// from a small source folder, started from its setup file, the wizard
// walked from the welcome page through the install folder to the progress
// and finish pages in each language, and the installed files checked.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/resources/resource_ids.h"
#include "tests/support/win32/package_maker.h"
#include "tests/support/win32/prefix_snapshot.h"
#include "tests/support/win32/remove_tree.h"
#include "tests/support/win32/wizard_driver.h"

namespace cg::test {
namespace {

// Page controls, by the numbers of the runtime's templates.
enum : int {};

const char kTitle[] = "Flow Demo";

// What each language shows; the product title stands in for "%s".
struct Language {
  const char* name;
  const char* code;  // [General] Language
  const char* caption;
  const char* welcome;
  const char* advice;
  const char* buttons;
  const char* next;
  const char* cancel;
  const char* folderCaption;
  const char* folderText;
  const char* install;
  const char* createQuestion;  // %s: the folder
  const char* installing;
  const char* installingTo;
  const char* abort;
  const char* finished;
  const char* ok;
};

const Language kEnglish = {
    "English",
    "1",
    "Installation of Flow Demo",
    "This will install Flow Demo on your computer.",
    "It is recommended that you exit all other programs\nbefore proceed with installation.",
    "Click <Next> to continue installation,\nOr, click <Cancel> to cancel installation.",
    "Next",
    "Cancel",
    "Installation of Flow Demo - Select install folder",
    "Flow Demo will be installed to following folder.",
    "Install",
    "Folder '%s' does not exists.\n\nCreate this folder?",
    "Installing Flow Demo.",
    "Installing to:",
    "Abort",
    "Installation of Flow Demo completed.",
    "Ok"};

const Language kKorean = {
    "Korean",
    "0",
    "Flow Demo 설치",
    "Flow Demo의 설치를 시작합니다.",
    "설치를 시작하시기 전에 실행 중인 다른 프로그램은\n종료하시는 것이 좋습니다.",
    "설치를 계속하시려면 <다음>을,\n설치를 중단하시려면 <취소>를 누르세요.",
    "다음",
    "취소",
    "Flow Demo 설치 - 설치 폴더 선택",
    "Flow Demo을(를) 다음 폴더에 설치합니다.",
    "설치시작",
    "'%s' 폴더를 만들고 설치하시겠습니까?",
    "Flow Demo을(를) 설치하는 중입니다.",
    "설치 폴더:",
    "설치중단",
    "Flow Demo의 설치를 완료했습니다.",
    "확인"};

// Cases are named by their language in test lists.
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

std::string Format(const char* pattern, const std::string& value) {
  std::string text = pattern;
  size_t at = text.find("%s");
  return at == std::string::npos ? text : text.replace(at, 2, value);
}

std::string TempRoot() {
  char base[MAX_PATH] = "";
  GetTempPathA(sizeof base, base);
  std::string root = base;
  if (!root.empty() && root.back() == '\\') root.pop_back();
  return root;
}

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = TempRoot() + "\\cg flow " + std::to_string(GetCurrentProcessId());
    RemoveTree(scratch_);
    ASSERT_TRUE(CreateDirectoryA(scratch_.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((scratch_ + "\\src").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((scratch_ + "\\src\\docs").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((scratch_ + "\\out").c_str(), nullptr));
    ASSERT_TRUE(WriteFileBytes(scratch_ + "\\src\\app.txt", "the application\r\n"));
    ASSERT_TRUE(WriteFileBytes(scratch_ + "\\src\\docs\\설명.txt", std::string(5000, 'x')));
    target_ = scratch_ + "\\설치 대상\\Flow";
  }

  void TearDown() override {
    process_.reset();  // ended if a failure left it running
    RemoveTree(scratch_);
  }

  MadePackage Build(const char* language, const ProjectKeys& more = {}) {
    ProjectKeys keys = {{"Title", kTitle},
                        {"SourceFolder", scratch_ + "\\src"},
                        {"DefInstallFolder", "{ProgramFiles}\\Flow Demo"},
                        {"OutputFolder", scratch_ + "\\out"},
                        {"OutputFilename", "setup.exe"},
                        {"WizardStamp", "Flow stamp"},
                        {"Language", language}};
    keys.insert(keys.end(), more.begin(), more.end());
    return BuildPackage(scratch_, keys);
  }

  std::string scratch_, target_;
  std::unique_ptr<StartedProcess> process_;
};

class InstallFlow : public FlowTest, public ::testing::WithParamInterface<Language> {};

TEST_P(InstallFlow, WelcomeFolderProgressFinish) {
  const Language& l = GetParam();
  const std::vector<std::string> skipped = {scratch_, TempRoot()};
  const std::vector<RegistryTree> trees = InstallationRegistryTrees("Cargomaker flow");
  PrefixSnapshot before = TakePrefixSnapshot(skipped, trees);
  MadePackage package = Build(l.code);
  ASSERT_TRUE(package.built) << package.output;
  process_ = StartInstallation(package.setupPath);
  ASSERT_TRUE(process_) << "the runtime copy with -I did not come up";

  // Welcome.
  HWND page = WaitForPageWithText(*process_, IDC_WELCOME_TEXT, l.welcome);
  ASSERT_NE(page, nullptr) << "no welcome page\n" << DescribeWindows(process_->Id());
  EXPECT_EQ(WindowCaption(page), l.caption);
  EXPECT_EQ(ControlText(page, IDC_WELCOME_ADVICE), l.advice);
  EXPECT_EQ(ControlText(page, IDC_WELCOME_BUTTONS), l.buttons);
  EXPECT_EQ(ControlText(page, IDC_STAMP_TEXT), "Flow stamp");
  EXPECT_EQ(ControlText(page, IDC_NEXT), l.next);
  EXPECT_EQ(ControlText(page, IDC_CANCEL), l.cancel);
  EXPECT_EQ(DefaultButton(page), IDC_NEXT);
  // Without a background the main window owns the pages off the screen.
  RECT main = {};
  ASSERT_TRUE(GetWindowRect(FindWindowA("CGBG", l.caption), &main));
  // (The system gives a captioned window its minimum width.)
  EXPECT_EQ(main.left, 9999);
  EXPECT_EQ(main.top, 9999);
  ASSERT_TRUE(ClickButton(page, IDC_NEXT));

  // No license or pre-install text: straight to the folder page, no Prev.
  page = WaitForPageWithText(*process_, IDC_INSTALLED_TO_TEXT, l.folderText);
  ASSERT_NE(page, nullptr) << "no folder page\n" << DescribeWindows(process_->Id());
  EXPECT_EQ(WindowCaption(page), l.folderCaption);
  EXPECT_FALSE(ControlVisible(page, IDC_PREV));
  EXPECT_EQ(ControlText(page, IDC_INSTALL), l.install);
  EXPECT_EQ(DefaultButton(page), IDC_INSTALL);
  std::string offered = ControlText(page, IDC_FOLDER_FIELD);
  EXPECT_EQ(offered.substr(offered.size() - strlen("\\Flow Demo")), "\\Flow Demo") << offered;
  EXPECT_NE(ControlText(page, IDC_SPACE_TEXT).find("KBytes"), std::string::npos);
  ASSERT_TRUE(TypeText(page, IDC_FOLDER_FIELD, target_));
  ASSERT_TRUE(ClickButton(page, IDC_INSTALL));

  // A typed folder that does not exist is made only when the user agrees.
  SeenBox box;
  ASSERT_TRUE(WaitForBox(*process_, &box)) << "no question about the new folder\n"
                                           << DescribeWindows(process_->Id());
  EXPECT_EQ(box.caption, l.caption);
  EXPECT_EQ(box.text, Format(l.createQuestion, target_));
  EXPECT_EQ(BoxButtons(box.window), (std::vector<int>{IDYES, IDNO}));
  ASSERT_TRUE(AnswerBox(box.window, IDYES));

  // Progress, then finish.
  // Progress: the worker starts half a second after the page opened.
  page = WaitForPageWithText(*process_, IDC_INSTALLING_TEXT, l.installing);
  ASSERT_NE(page, nullptr) << "no progress page\n" << DescribeWindows(process_->Id());
  EXPECT_EQ(WindowCaption(page), l.caption);
  EXPECT_EQ(ControlText(page, IDC_INSTALLING_TO_LABEL), l.installingTo);
  EXPECT_EQ(ControlText(page, IDC_ABORT), l.abort);

  page = WaitForPageWithText(*process_, IDC_FINISH_TEXT, l.finished, 60000);
  ASSERT_NE(page, nullptr) << "no finish page\n" << DescribeWindows(process_->Id());
  EXPECT_EQ(WindowCaption(page), l.caption);
  EXPECT_EQ(ControlText(page, IDC_OK_BUTTON), l.ok);
  EXPECT_FALSE(ControlVisible(page, IDC_RUN_BOX)) << "the package runs no application";
  EXPECT_FALSE(ControlVisible(page, IDC_INFO_BOX)) << "the package shows no document";
  ASSERT_TRUE(ClickButton(page, IDC_OK_BUTTON));
  DWORD exitCode = 1;
  ASSERT_TRUE(process_->WaitForExit(&exitCode, 30000));
  EXPECT_EQ(exitCode, 0u);

  EXPECT_EQ(ReadFileBytes(target_ + "\\app.txt"), "the application\r\n");
  EXPECT_EQ(ReadFileBytes(target_ + "\\docs\\설명.txt"), std::string(5000, 'x'));

  // Nothing was written outside the install folder but the runtime copy in
  // the Windows folder, which stays for later runs.
  std::vector<std::string> outside;
  for (const std::string& line : SnapshotDifferences(before, TakePrefixSnapshot(skipped, trees))) {
    std::string lower = line;
    for (char& c : lower) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    if (lower.find("\\cginst27.exe|") == std::string::npos) outside.push_back(line);
  }
  EXPECT_TRUE(outside.empty()) << outside.size() << " changes, first: " << outside.front();
}

INSTANTIATE_TEST_SUITE_P(Languages, InstallFlow, ::testing::Values(kEnglish, kKorean),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen's pixel at (x, y) as a colour value 0x00BBGGRR.
uint32_t ScreenPixel(int x, int y) {
  HDC screen = GetDC(nullptr);
  COLORREF colour = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return colour;
}

// With the background on, the main window covers the screen and paints the
// package's look behind the first page: the colour of the package fills the
// client area, the header stands at its top left with a black shadow.
TEST_F(FlowTest, BackgroundCoversTheScreenBehindTheWizard) {
  MadePackage package = Build("1", {{"Background", "1"},
                                    {"Header", "Flow header"},
                                    {"Shadow", "1"},
                                    {"Footer", ""},
                                    {"BackgroundColor1", "2040c0"},
                                    {"BackgroundColor2", "2040c0"}});
  ASSERT_TRUE(package.built) << package.output;
  process_ = StartInstallation(package.setupPath);
  ASSERT_TRUE(process_);
  HWND page = WaitForPageWithText(*process_, IDC_WELCOME_TEXT, kEnglish.welcome);
  ASSERT_NE(page, nullptr);

  HWND main = FindWindowA("CGBG", kEnglish.caption);
  ASSERT_NE(main, nullptr);
  RECT window = {}, client = {};
  GetWindowRect(main, &window);
  EXPECT_EQ(window.left, 0);
  EXPECT_EQ(window.top, 0);
  EXPECT_EQ(window.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(window.bottom, GetSystemMetrics(SM_CYSCREEN));
  GetClientRect(main, &client);
  POINT origin = {0, 0};
  ClientToScreen(main, &origin);

  // The page stands in the middle of the screen, clear of the sampled
  // column and the header.
  RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Sleep(300);
  const uint32_t kColour = 0x2040c0;  // as stored: 0x00BBGGRR
  for (int y = 100; y < client.bottom - 20; y += 50) {
    EXPECT_EQ(ScreenPixel(origin.x + 5, origin.y + y), kColour) << "client row " << y;
  }
  int changed = 0, black = 0;
  for (int y = 16; y < 90; ++y) {
    for (int x = 20; x < 300; x += 2) {
      uint32_t pixel = ScreenPixel(origin.x + x, origin.y + y);
      changed += pixel != kColour;
      black += pixel == 0;
    }
  }
  EXPECT_GT(changed, 50) << "the header is drawn";
  EXPECT_GT(black, 10) << "with its shadow";

  ASSERT_TRUE(ClickButton(page, IDC_CANCEL));
  DWORD exitCode = 1;
  ASSERT_TRUE(process_->WaitForExit(&exitCode, 30000));
  EXPECT_EQ(exitCode, 0u);
}

}  // namespace
}  // namespace cg::test
