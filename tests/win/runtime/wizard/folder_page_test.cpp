// The install folder page: the folder it offers, its texts, and every check
// made when Install is pressed, on real folders and drives under Wine.
#include <stdio.h>
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "platform/file_system.h"
#include "runtime/resources/resource_ids.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/wizard/install_folder.h"
#include "runtime/wizard/wizard_pages.h"
#include "runtime/wizard/wizard_state.h"
#include "tests/win/runtime/wizard/wizard_fixture.h"

namespace cg::test {
namespace {

using Notes = std::vector<std::pair<int, LPARAM>>;
// The registry forms in the cases below spell this key out again in their text, so both have to
// change together.
const char kTestKey[] = "Software\\Cargomaker Wizard Test";

// Works on the real page procedure: a test writes the install information, opens the page, types
// and clicks, then reads the fields, the session and the posted notifications. Settings have to be
// in place before OpenFolderPage, because the page takes them up as it opens.
class FolderPageTest : public WizardFixture {
 protected:
  void TearDown() override {
    // Runs after every test. Where no key was made the call just returns an error, which is
    // ignored.
    RegDeleteKeyA(HKEY_CURRENT_USER, kTestKey);
    WizardFixture::TearDown();
  }
  HWND OpenFolderPage() { return Open(IDD_FOLDER_PAGE, FolderPageProc); }
  // Types a folder into the field as the user does.
  void Type(HWND page, const std::string& folder) {
    SetDlgItemTextA(page, IDC_FOLDER_FIELD, folder.c_str());
  }
  // Reads one numbered entry from the record's Folder section. A missing number gives an empty
  // string, which is how a test shows that the list has ended.
  std::string RecordedFolder(int number) {
    char value[MAX_PATH] = "";
    GetPrivateProfileStringA("Folder", std::to_string(number).c_str(), "", value, sizeof value,
                             record_.c_str());
    return value;
  }
};

// Rows are built before any fixture exists, so they cannot hold the real folders; Fill puts these
// in when the test runs.
struct DefaultCase {
  const char* name;
  const char* defInstallFolder;  // "%P" stands for the package folder
  // The field's text: "%P" the package folder, "%F" Program Files.
  const char* expected;
  // Expected Wizard().browseSuffix, the part that is added again to a folder chosen with Browse.
  const char* suffix;
};

void PrintTo(const DefaultCase& c, std::ostream* out) { *out << c.name; }

// Replaces every placeholder: with the package folder C:\t, "%P\Acme Word" becomes "C:\t\Acme
// Word". Each loop searches from the start again, so the text put in must not contain the
// placeholder itself. Program Files is read from the session, so the fixture must be set up before
// the call.
std::string Fill(std::string text, const std::string& package) {
  for (size_t at; (at = text.find("%P")) != std::string::npos;) text.replace(at, 2, package);
  for (size_t at; (at = text.find("%F")) != std::string::npos;)
    text.replace(at, 2, Session().folders.programFiles);
  return text;
}

class DefaultFolderTest : public FolderPageTest,
                          public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultFolderTest, FieldShowsTheFolder) {
  // A registry value naming the package folder, for the registry form.
  HKEY key;
  ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, kTestKey, &key), ERROR_SUCCESS);
  // The size of a REG_SZ value includes the terminating zero, hence the one added to the length.
  RegSetValueExA(key, "Home", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder_.c_str()),
                 static_cast<DWORD>(folder_.size() + 1));
  RegCloseKey(key);
  SetInfo("General", "DefInstallFolder", Fill(GetParam().defInstallFolder, folder_).c_str());
  HWND page = OpenFolderPage();
  EXPECT_EQ(Text(page, IDC_FOLDER_FIELD), Fill(GetParam().expected, folder_));
  EXPECT_EQ(std::string(Wizard().browseSuffix), GetParam().suffix);
}

// "Home" is the value the test creates and "Gone" is never written, so the part after the
// semicolon counts only in the two rows with "Gone". The suffix keeps its leading backslash after
// a folder word ("\Acme") but not after a registry value ("Acme").
INSTANTIATE_TEST_SUITE_P(
    Forms, DefaultFolderTest,
    ::testing::Values(
        DefaultCase{"PlainName", "Acme Word", "%P\\Acme Word", "Acme Word"},
        DefaultCase{"Empty", "", "%P", ""},
        DefaultCase{"FolderWord", "{ProgramFiles}\\Acme", "%F\\Acme", "\\Acme"},
        DefaultCase{"Absolute", "C:\\Acme", "C:\\Acme", ""},
        DefaultCase{"RegistryValue",
                    "{Reg:1,Software\\Cargomaker Wizard Test,Home}\\Acme; C:\\Fallback", "%P\\Acme",
                    "Acme"},
        DefaultCase{"RegistryMissing",
                    "{Reg:1,Software\\Cargomaker Wizard Test,Gone}\\Acme; C:\\Fallback",
                    "C:\\Fallback", ""},
        DefaultCase{"RegistryFallbackWithWord",
                    "{Reg:1,Software\\Cargomaker Wizard Test,Gone}\\Acme; {ProgramFiles}\\Acme",
                    "%F\\Acme", "\\Acme"}),
    [](const ::testing::TestParamInfo<DefaultCase>& info) { return info.param.name; });

TEST_F(FolderPageTest, OpenFolderShowsTextsPrevOnlyWithTexts) {
  HWND page = OpenFolderPage();
  EXPECT_EQ(Text(page, 0), "Installation of Word Pro - Select install folder");
  EXPECT_EQ(Text(page, IDC_INSTALLED_TO_TEXT), "Word Pro will be installed to following folder.");
  // The first 59 characters are the sentence and its line break; whatever follows them in the
  // control is not compared.
  EXPECT_EQ(Text(page, IDC_FOLDER_CHOICE_TEXT).substr(0, 59),
            "Click <Install> to begin installation to following folder.\n");
  EXPECT_EQ(Text(page, IDC_TARGET_FOLDER), "Install folder");
  EXPECT_EQ(Text(page, IDC_BROWSE), "Browse");
  EXPECT_EQ(Text(page, IDC_INSTALL), "Install");
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_PREV)));
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_BROWSE)));
  EXPECT_EQ(GetWindowLongA(GetDlgItem(page, IDC_FOLDER_FIELD), GWL_STYLE) & ES_READONLY, 0);
  EXPECT_EQ(GetFocus(), GetDlgItem(page, IDC_FOLDER_FIELD));
  // The first page has to go before the text is set: whether Prev shows is looked at on a newly
  // opened page.
  DestroyWindow(page);

  Session().preInstallText = "Read me";
  page = OpenFolderPage();
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(page, IDC_PREV)));
  Click(page, IDC_PREV);
  // The value tells the main window where to go: 2 for Prev here, 1 after an accepted folder and 0
  // after a confirmed cancel in the tests below.
  EXPECT_EQ(Posted(), (Notes{{kFolderDone, 2}}));
}

TEST_F(FolderPageTest, ForcedFolderCannotBeChanged) {
  SetLanguage(0);
  SetProductTitle("Word Pro");
  SetInfo("General", "ForceInstallFolder", "1");
  HWND page = OpenFolderPage();
  EXPECT_EQ(Text(page, 0), "Word Pro 설치");
  EXPECT_EQ(Text(page, IDC_FOLDER_CHOICE_TEXT),
            "<설치시작>을 누르시면 다음 폴더에 설치를 시작합니다.");
  EXPECT_NE(GetWindowLongA(GetDlgItem(page, IDC_FOLDER_FIELD), GWL_STYLE) & ES_READONLY, 0);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_BROWSE)));
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_PREV)));
  // The field cannot be edited here, so the focus starts on Install and not in the field as on the
  // normal page.
  EXPECT_EQ(GetFocus(), GetDlgItem(page, IDC_INSTALL));
}

struct SpaceCase {
  const char* spaceNeeded;
  int language;
  const char* expected;
};

class SpaceNeededTest : public FolderPageTest, public ::testing::WithParamInterface<SpaceCase> {};

TEST_P(SpaceNeededTest, KilobytesRoundedWithSeparators) {
  SetLanguage(GetParam().language);
  SetInfo("General", "SpaceNeeded", GetParam().spaceNeeded);
  HWND page = OpenFolderPage();
  EXPECT_EQ(Text(page, IDC_SPACE_TEXT), GetParam().expected);
}

// Half a kilobyte rounds up. 1,023,487 is 999 * 1024 + 511 and gives 999; one byte more gives
// 1,000. The last row is the largest 32-bit number: adding 512 to it in 32 bits would wrap round
// to a tiny size, while the right result is 4,194,304.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SpaceNeededTest,
    ::testing::Values(SpaceCase{"0", 1, "Space needed: 0KBytes"},
                      SpaceCase{"511", 1, "Space needed: 0KBytes"},
                      SpaceCase{"512", 1, "Space needed: 1KBytes"},
                      SpaceCase{"1023487", 1, "Space needed: 999KBytes"},
                      SpaceCase{"1023488", 1, "Space needed: 1,000KBytes"},
                      SpaceCase{"1234567890", 1, "Space needed: 1,205,633KBytes"},
                      SpaceCase{"4294967295", 0, "설치에 필요한 공간: 4,194,304KBytes"}));

// One folder the page must refuse and the message it must give. The language comes last and
// defaults to 1, so only the Korean rows name it.
struct RefusalCase {
  const char* name;
  // What is typed: "%P" the package folder, "%Q" a drive letter with no drive.
  const char* typed;
  const char* spaceNeeded;
  const char* expected;  // "%D" stands for the drive part of the package folder
  int language = 1;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class FolderRefusalTest : public FolderPageTest,
                          public ::testing::WithParamInterface<RefusalCase> {};

// Looks from Q to Y for a letter without a drive. GetDriveTypeA is asked with the root form "Q:\",
// but the result is "Q:", as the message shows it. An empty string means that all nine are taken,
// and the caller stops there.
std::string FreeDriveLetter() {
  for (char letter = 'Q'; letter <= 'Y'; ++letter) {
    std::string root = std::string(1, letter) + ":\\";
    if (GetDriveTypeA(root.c_str()) == DRIVE_NO_ROOT_DIR) return std::string(1, letter) + ":";
  }
  return "";
}

TEST_P(FolderRefusalTest, RefusesAndKeepsThePage) {
  std::string typed = Fill(GetParam().typed, folder_);
  std::string drive = FreeDriveLetter();
  ASSERT_FALSE(drive.empty());
  // Fill leaves "%Q" alone. Only the first one is replaced, which is enough because no row has
  // more than one in a text.
  if (size_t at = typed.find("%Q"); at != std::string::npos) typed.replace(at, 2, drive);
  SetInfo("General", "SpaceNeeded", GetParam().spaceNeeded);
  SetLanguage(GetParam().language);
  SetProductTitle("Word Pro");
  HWND page = OpenFolderPage();
  Type(page, typed);
  SeenBox box = Click(page, IDC_INSTALL, IDOK);
  std::string expected = GetParam().expected;
  if (size_t at = expected.find("%D"); at != std::string::npos)
    expected.replace(at, 2, folder_.substr(0, 2));
  if (size_t at = expected.find("%Q"); at != std::string::npos) expected.replace(at, 2, drive);
  EXPECT_EQ(box.text, expected);
  EXPECT_EQ(box.caption, WindowTitle());
  EXPECT_FALSE(box.yesNo);
  EXPECT_TRUE(IsWindow(page));
  // No notification may go out, as it would move the main window on to the next step with a
  // refused folder.
  EXPECT_EQ(Posted(), Notes{});
  EXPECT_EQ(GetFocus(), GetDlgItem(page, IDC_FOLDER_FIELD));
  // EM_GETSEL returns the start in the low word and the end in the high word. The length is taken
  // with the W call because it counts a Korean letter in the path as one character, where the A
  // call may count two bytes.
  EXPECT_EQ(SendDlgItemMessageA(page, IDC_FOLDER_FIELD, EM_GETSEL, 0, 0),
            MAKELONG(0, GetWindowTextLengthW(GetDlgItem(page, IDC_FOLDER_FIELD))))
      << "the whole text is selected again";
  // The session's install folder must stay empty until a folder has passed every check.
  EXPECT_EQ(Session().folders.installDir[0], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, FolderRefusalTest,
    ::testing::Values(
        RefusalCase{"Remote", "\\\\server\\share\\Acme", "0", "Can't install to remote computer."},
        RefusalCase{"NoSuchDrive", "%Q\\Acme", "0",
                    "'%Q' is not valid drive specification or not accessible."},
        // Free space is held at 4,294,967,295 bytes: never more than this.
        RefusalCase{"FreeSpaceEqualToNeeded", "%P", "4294967295",
                    "Not enough free space on drive '%D'."},
        RefusalCase{"RemoteKorean", "\\\\server\\share", "0", "원격 컴퓨터로 설치할 수 없습니다.",
                    0},
        RefusalCase{"NoSuchDriveKorean", "%Q\\", "0",
                    "'%Q' 는 유효한 드라이브 문자가 아니거나 접근이 불가능합니다.", 0},
        RefusalCase{"FreeSpaceKorean", "%P", "4294967295",
                    "'%D' 드라이브에 설치할만한 여유공간이 없습니다.", 0}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(FolderPageTest, EditedMissingFolderAsksBeforeCreating) {
  HWND page = OpenFolderPage();
  // Two levels are missing on purpose, so that the record can show one entry for each level
  // created.
  std::string target = folder_ + "\\New Place\\Acme";
  Type(page, target);
  SeenBox box = Click(page, IDC_INSTALL, IDNO);
  EXPECT_EQ(box.text, "Folder '" + target + "' does not exists.\n\nCreate this folder?");
  EXPECT_TRUE(box.yesNo);
  EXPECT_FALSE(FolderExists(target.c_str()));
  EXPECT_EQ(Posted(), Notes{});

  // The earlier No is not remembered: pressing Install again asks the same question.
  box = Click(page, IDC_INSTALL, IDYES);
  EXPECT_EQ(box.text, "Folder '" + target + "' does not exists.\n\nCreate this folder?");
  EXPECT_TRUE(FolderExists(target.c_str()));
  EXPECT_FALSE(IsWindow(page));
  EXPECT_EQ(Posted(), (Notes{{kFolderDone, 1}}));
  EXPECT_EQ(std::string(Session().folders.installDir), target);
  EXPECT_EQ(std::string(Session().folders.installDrive), folder_.substr(0, 2));
  // Each level made is noted for the uninstaller, outermost first.
  EXPECT_EQ(RecordedFolder(1), folder_ + "\\New Place");
  EXPECT_EQ(RecordedFolder(2), target);
  // The package folder existed before, so it is not recorded and the list ends after the two new
  // levels.
  EXPECT_EQ(RecordedFolder(3), "");
}

TEST_F(FolderPageTest, DefaultFolderIsCreatedWithoutAQuestion) {
  SetInfo("General", "DefInstallFolder", "Acme Word\\Bin");
  HWND page = OpenFolderPage();
  // The No is there to catch an unwanted question: if one came up, its text would be seen and the
  // folder would not be created. An empty text means that no box appeared.
  SeenBox box = Click(page, IDC_INSTALL, IDNO);
  EXPECT_EQ(box.text, "");
  EXPECT_EQ(Posted(), (Notes{{kFolderDone, 1}}));
  EXPECT_TRUE(FolderExists((folder_ + "\\Acme Word\\Bin").c_str()));
  EXPECT_EQ(RecordedFolder(1), folder_ + "\\Acme Word");
  EXPECT_EQ(RecordedFolder(2), folder_ + "\\Acme Word\\Bin");
}

struct NormaliseCase {
  const char* name;
  const char* typed;     // "%P" the package folder
  const char* expected;  // the install folder
};

void PrintTo(const NormaliseCase& c, std::ostream* out) { *out << c.name; }

class FolderNormaliseTest : public FolderPageTest,
                            public ::testing::WithParamInterface<NormaliseCase> {};

TEST_P(FolderNormaliseTest, InstallFolderAsAccepted) {
  HWND page = OpenFolderPage();
  Type(page, Fill(GetParam().typed, folder_));
  // The Yes answers the question about creating the folder in the rows where it does not exist
  // yet.
  Click(page, IDC_INSTALL, IDYES);
  EXPECT_EQ(Posted(), (Notes{{kFolderDone, 1}}));
  EXPECT_EQ(std::string(Session().folders.installDir), Fill(GetParam().expected, folder_));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FolderNormaliseTest,
    ::testing::Values(NormaliseCase{"TrailingBackslash", "  %P\\Sub\\  ", "%P\\Sub"},
                      NormaliseCase{"Relative", "Sub Dir", "%P\\Sub Dir"},
                      NormaliseCase{"ExistingFolder", "%P", "%P"}),
    [](const ::testing::TestParamInfo<NormaliseCase>& info) { return info.param.name; });

TEST_F(FolderPageTest, BlankFieldDoesNothing) {
  HWND page = OpenFolderPage();
  Type(page, "   ");
  // The answer is only a precaution, since blanks alone must bring up neither a message nor a
  // notification.
  SeenBox box = Click(page, IDC_INSTALL, IDOK);
  EXPECT_EQ(box.text, "");
  EXPECT_TRUE(IsWindow(page));
  EXPECT_EQ(Posted(), Notes{});
}

TEST_F(FolderPageTest, CancelAsksBeforeLeaving) {
  HWND page = OpenFolderPage();
  SeenBox box = Click(page, IDC_CANCEL, IDNO);
  EXPECT_EQ(box.text, "Installation is not yet completed.\n\nAbort installation?");
  EXPECT_TRUE(IsWindow(page));
  // The same question guards the close command. Only the Yes lets the page report 0.
  Close(page, IDYES);
  EXPECT_EQ(Posted(), (Notes{{kFolderDone, 0}}));
}

}  // namespace
}  // namespace cg::test

namespace cg::test {
namespace {

// Called by EnumWindows for each top-level window; param points to the HWND to fill in. The
// browser is known by being visible, belonging to this process and having a tree view as a direct
// child. FALSE stops the search at the first match, TRUE goes on to the next window.
BOOL CALLBACK FindBrowser(HWND window, LPARAM param) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == GetCurrentProcessId() && IsWindowVisible(window) &&
      FindWindowExA(window, nullptr, "SysTreeView32", nullptr) != nullptr) {
    *reinterpret_cast<HWND*>(param) = window;
    return FALSE;
  }
  return TRUE;
}

// The shell's folder browser, answered with OK on the folder it starts on,
// the desktop: the field gets that folder with the registry form's sub path.
TEST_F(FolderPageTest, BrowsedFolderKeepsTheRegistrySubPath) {
  HKEY key;
  ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, kTestKey, &key), ERROR_SUCCESS);
  RegSetValueExA(key, "Home", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder_.c_str()),
                 static_cast<DWORD>(folder_.size() + 1));
  RegCloseKey(key);
  SetInfo("General", "DefInstallFolder",
          "{Reg:1,Software\\Cargomaker Wizard Test,Home}\\Acme\\Bin; C:\\Fallback");
  HWND page = OpenFolderPage();
  // Has to be running before Browse is clicked: the click below is sent, and it does not return
  // until the browser has been closed.
  std::future<std::string> browser = std::async(std::launch::async, [] {
    HWND dialog = nullptr;
    // Looks up to 400 times, 25 ms apart, so about ten seconds. A browser that never shows gives
    // an empty string, which fails the comparison of the title.
    for (int i = 0; i < 400 && !dialog; ++i) {
      EnumWindows(FindBrowser, reinterpret_cast<LPARAM>(&dialog));
      if (!dialog) Sleep(25);
    }
    if (!dialog) return std::string();
    char title[256] = "";
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      char text[256] = "";
      GetWindowTextA(child, text, sizeof text);
      // Only the exact prompt is copied, so the result is either that text or empty, whatever
      // other controls the dialog has.
      if (lstrcmpA(text, "Select install folder.") == 0) lstrcpyA(title, text);
    }
    Sleep(200);
    // A WM_COMMAND with IDOK is what the OK button itself would send to the dialog.
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    return std::string(title);
  });
  SendMessageA(GetDlgItem(page, IDC_BROWSE), BM_CLICK, 0, 0);
  // Twenty seconds is longer than the search above can take, so a browser that is not found shows
  // up as a wrong title and not as a timeout.
  ASSERT_EQ(browser.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_EQ(browser.get(), "Select install folder.");
  char desktop[MAX_PATH] = "";
  ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, desktop, CSIDL_DESKTOPDIRECTORY, FALSE));
  // "Home" exists, so C:\Fallback plays no part. The suffix of the registry form is "Acme\Bin"
  // without a leading backslash, and the page has to put one between it and the chosen desktop
  // folder.
  EXPECT_EQ(Text(page, IDC_FOLDER_FIELD), std::string(desktop) + "\\Acme\\Bin");
}

}  // namespace
}  // namespace cg::test
