// The file choosers of the item dialogs and of the Run and Uninstall pages,
// answered from the test's thread as a user answers them: the title and
// filters each shows, the folder it starts in and the name it proposes, and
// what the chosen files become in the field.
#include "builder/ui/pages/other_files_page.h"
#include "builder/ui/pages/run_page.h"
#include "builder/ui/pages/shortcuts_page.h"
#include "builder/ui/pages/uninstall_page.h"
#include "builder/ui/resource_ids.h"
#include "tests/win/builder/ui/item_pages_fixture.h"

#include <commdlg.h>
#include <dlgs.h>

namespace cg::test {
namespace {

// What a chooser showed when it came up.
struct SeenChooser {
  std::string folder, fileName;
  std::vector<std::string> filters;
};

class ChoosersTest : public ItemPagesTest {
 protected:
  // Presses button of dialog, waits for the chooser titled title, notes what
  // it shows and chooses answer (several names each in quotes), or cancels
  // when answer is empty.
  SeenChooser Choose(HWND dialog, int button, const std::string& title, const std::string& answer) {
    SeenChooser seen;
    EXPECT_TRUE(ClickButton(dialog, button));
    HWND chooser = rig_->WaitForDialog(title);
    EXPECT_NE(chooser, nullptr) << title;
    if (!chooser) return seen;
    char text[MAX_PATH] = "";
    SendMessageA(chooser, CDM_GETFOLDERPATH, sizeof text, reinterpret_cast<LPARAM>(text));
    seen.folder = text;
    text[0] = 0;
    SendMessageA(chooser, CDM_GETSPEC, sizeof text, reinterpret_cast<LPARAM>(text));
    seen.fileName = text;
    HWND types = GetDlgItem(chooser, cmb1);
    for (int i = 0; i < int(SendMessageA(types, CB_GETCOUNT, 0, 0)); ++i) {
      SendMessageA(types, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      seen.filters.push_back(text);
    }
    if (answer.empty()) {
      PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
    } else {
      SendMessageA(chooser, CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(answer.c_str()));
      SendMessageA(chooser, CDM_SETCONTROLTEXT, edt1, reinterpret_cast<LPARAM>(answer.c_str()));
      PostMessageA(chooser, WM_COMMAND, IDOK, 0);
    }
    EXPECT_TRUE(rig_->WaitForClosed(chooser)) << title;
    rig_->Settle();
    return seen;
  }
};

TEST_F(ChoosersTest, SeveralOtherFilesChosenAtOnceFillTheFieldJoinedToTheirFolder) {
  WriteKey("MiscFile", "1");
  StartPage([](ui::PageHost& host) { return std::make_unique<ui::OtherFilesPage>(host); });
  HWND dialog = OpenDialog(IDC_OTHER_FILES_ADD, "기타 화일 추가");
  ASSERT_NE(dialog, nullptr);
  // The entry before the first semicolon names the start.
  ASSERT_TRUE(TypeInto(dialog, IDC_OTHER_FILE_FILES, dist_ + "\\readme.txt; C:\\Other\\x.dll"));
  SeenChooser seen =
      Choose(dialog, IDC_OTHER_FILE_BROWSE, "기타 화일 찾아보기", "\"a.dll\" \"b.dll\"");
  EXPECT_EQ(seen.folder, dist_);
  EXPECT_EQ(seen.fileName, "readme.txt");
  EXPECT_EQ(seen.filters, std::vector<std::string>{"모든 화일 (*.*)"});
  EXPECT_EQ(ControlText(dialog, IDC_OTHER_FILE_FILES), dist_ + "\\a.dll; " + dist_ + "\\b.dll");

  // A single file is its path.
  Choose(dialog, IDC_OTHER_FILE_BROWSE, "기타 화일 찾아보기", "readme.txt");
  EXPECT_EQ(ControlText(dialog, IDC_OTHER_FILE_FILES), dist_ + "\\readme.txt");
  Press(dialog, IDC_ITEM_CANCEL);
}

TEST_F(ChoosersTest, TheShortcutChoosersStartWhereTheirFieldsPoint) {
  WriteKey("Shortcut", "1");
  StartPage([](ui::PageHost& host) { return std::make_unique<ui::ShortcutsPage>(host); });
  HWND dialog = OpenDialog(IDC_SHORTCUTS_ADD, "단축 아이콘 추가");
  ASSERT_NE(dialog, nullptr);
  const char* const kTarget = "단축 아이콘 대상 화일 찾아보기";
  const char* const kIcon = "단축 아이콘 아이콘 화일 찾아보기";
  // An empty target: the source folder.
  SeenChooser seen = Choose(dialog, IDC_SHORTCUT_TARGET_BROWSE, kTarget, dist_ + "\\readme.txt");
  EXPECT_EQ(seen.folder, source_);
  EXPECT_EQ(seen.filters, std::vector<std::string>{"모든 화일 (*.*)"});
  EXPECT_EQ(ControlText(dialog, IDC_SHORTCUT_TARGET), dist_ + "\\readme.txt");
  // An empty icon: the target's folder; the icon's filters.
  seen = Choose(dialog, IDC_SHORTCUT_ICON_BROWSE, kIcon, "");
  EXPECT_EQ(seen.folder, dist_);
  EXPECT_EQ(seen.filters,
            (std::vector<std::string>{"아이콘 화일 (*.ico)", "아이콘 리소스 모듈 (*.exe; *.dll)",
                                      "모든 화일 (*.*)"}));
  EXPECT_EQ(ControlText(dialog, IDC_SHORTCUT_ICON), "");
  // A target typed relative to the source folder: its folder and its name.
  ASSERT_TRUE(TypeInto(dialog, IDC_SHORTCUT_TARGET, "app.exe"));
  seen = Choose(dialog, IDC_SHORTCUT_TARGET_BROWSE, kTarget, "");
  EXPECT_EQ(seen.folder, source_);
  EXPECT_EQ(seen.fileName, "app.exe");
  ASSERT_TRUE(TypeInto(dialog, IDC_SHORTCUT_ICON, "app.ico"));
  seen = Choose(dialog, IDC_SHORTCUT_ICON_BROWSE, kIcon, "");
  EXPECT_EQ(seen.folder, source_);
  EXPECT_EQ(seen.fileName, "app.ico");
  // Once an item is added, an empty target starts where the last file was
  // chosen.
  ASSERT_TRUE(TypeInto(dialog, IDC_SHORTCUT_ICON, ""));
  Press(dialog, IDC_ITEM_ADD);
  ASSERT_EQ(RowCount(List()), 1);
  seen = Choose(dialog, IDC_SHORTCUT_TARGET_BROWSE, kTarget, "");
  EXPECT_EQ(seen.folder, dist_);
  Press(dialog, IDC_ITEM_CANCEL);
}

struct ProgramChooser {
  PageRig::PageMaker page;
  std::vector<std::pair<std::string, std::string>> keys;
  int button, field;
  const char* title;
  const char* allFiles;  // the second filter's description
};

TEST_F(ChoosersTest, TheProgramChoosersStartInTheSourceFolderWithTheirTitlesAndFilters) {
  const ProgramChooser choosers[] = {
      {[](ui::PageHost& host) { return std::make_unique<ui::RunPage>(host); },
       {{"SilentTool", "1"}},
       IDC_RUN_INSTALLER_BROWSE,
       IDC_RUN_INSTALLER_PROGRAM,
       "사용자 설치프로그램 찾아보기",
       "모든 화일 (*.*)"},
      {[](ui::PageHost& host) { return std::make_unique<ui::RunPage>(host); },
       {{"RunApp", "1"}},
       IDC_RUN_APP_BROWSE,
       IDC_RUN_APP_PROGRAM,
       "설치 완료 후 실행할 프로그램 찾아보기",
       "모든 화일(*.*)"},
      {[](ui::PageHost& host) { return std::make_unique<ui::UninstallPage>(host); },
       {{"Uninstall", "1"}, {"UninstallSilentTool", "1"}},
       IDC_UNINSTALL_TOOL_BROWSE,
       IDC_UNINSTALL_PROGRAM,
       "사용자 제거프로그램 찾아보기",
       "모든 화일 (*.*)"},
  };
  for (const ProgramChooser& c : choosers) {
    SCOPED_TRACE(c.title);
    for (const auto& key : c.keys) WriteKey(key.first, key.second);
    StartPage(c.page);
    SeenChooser seen = Choose(page_, c.button, c.title, "app.exe");
    EXPECT_EQ(seen.folder, source_);
    EXPECT_EQ(seen.filters,
              (std::vector<std::string>{"실행 화일 (*.exe; *.com; *.bat)", c.allFiles}));
    EXPECT_EQ(ControlText(page_, c.field), program_);
    // The chosen program: its folder and its name.
    seen = Choose(page_, c.button, c.title, "");
    EXPECT_EQ(seen.folder, source_);
    EXPECT_EQ(seen.fileName, "app.exe");
    for (const auto& key : c.keys) WriteKey(key.first, "0");
  }
}

}  // namespace
}  // namespace cg::test
