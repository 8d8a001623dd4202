// A comma in a field that is not its record's last would cut the record
// where it is stored: every item dialog refuses it on the field (also in a
// file name an other-file wildcard matches), while the last field
// (arguments, values) keeps its commas.
#include "builder/ui/pages/ini_page.h"
#include "builder/ui/pages/other_files_page.h"
#include "builder/ui/pages/registry_page.h"
#include "builder/ui/pages/shortcuts_page.h"
#include "builder/ui/resource_ids.h"
#include "tests/win/builder/ui/item_pages_fixture.h"

namespace cg::test {
namespace {

constexpr char kNoComma[] = "이 칸에는 쉼표(,)를 쓸 수 없습니다.";

template <typename Page>
PageRig::PageMaker Maker() {
  return [](ui::PageHost& host) { return std::make_unique<Page>(host); };
}

struct CommaCase {
  const char* name;
  PageRig::PageMaker page;
  const char* switchKey;
  int add;
  const char* caption;
  const char* messageCaption;
  // The fields typed in; the one named faulty holds the comma.
  std::vector<std::pair<int, std::string>> fields;
  int faulty;
  std::string message = kNoComma;
};

class RecordFieldsTest : public ItemPagesTest {};

TEST_F(RecordFieldsTest, ACommaThatWouldCutItsRecordIsRefusedOnItsField) {
  std::string commaFile = dist_ + "\\c,d.dll";
  CloseHandle(CreateFileA(commaFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  const CommaCase cases[] = {
      {"shortcut name",
       Maker<ui::ShortcutsPage>(),
       "Shortcut",
       IDC_SHORTCUTS_ADD,
       "단축 아이콘 추가",
       "단축 아이콘 추가/수정",
       {{IDC_SHORTCUT_TARGET, program_}, {IDC_SHORTCUT_NAME, "앱, 새 판"}},
       IDC_SHORTCUT_NAME},
      {"shortcut target",
       Maker<ui::ShortcutsPage>(),
       "Shortcut",
       IDC_SHORTCUTS_ADD,
       "단축 아이콘 추가",
       "단축 아이콘 추가/수정",
       {{IDC_SHORTCUT_TARGET, commaFile}, {IDC_SHORTCUT_NAME, "앱"}},
       IDC_SHORTCUT_TARGET},
      {"other file",
       Maker<ui::OtherFilesPage>(),
       "MiscFile",
       IDC_OTHER_FILES_ADD,
       "기타 화일 추가",
       "기타 화일 추가/수정",
       {{IDC_OTHER_FILE_FILES, dist_ + "\\a.dll; " + commaFile},
        {IDC_OTHER_FILE_FOLDER, "{InstallDir}"}},
       IDC_OTHER_FILE_FILES},
      // The entry holds no comma, a file it matches does.
      {"file matched by a wildcard",
       Maker<ui::OtherFilesPage>(),
       "MiscFile",
       IDC_OTHER_FILES_ADD,
       "기타 화일 추가",
       "기타 화일 추가/수정",
       {{IDC_OTHER_FILE_FILES, dist_ + "\\*.dll"}, {IDC_OTHER_FILE_FOLDER, "{InstallDir}"}},
       IDC_OTHER_FILE_FILES,
       "'" + commaFile + "' 화일은 이름에 쉼표(,)가 있어 기타 화일로 지정할 수 없습니다."},
      {"registry value name",
       Maker<ui::RegistryPage>(),
       "Registry",
       IDC_REGISTRY_ADD,
       "레지스트리 항목 추가",
       "레지스트리 항목 추가/수정",
       {{IDC_REGISTRY_ITEM_SUBKEY, "Software\\Maker"}, {IDC_REGISTRY_ITEM_VALUE_NAME, "Path,2"}},
       IDC_REGISTRY_ITEM_VALUE_NAME},
      {"INI key",
       Maker<ui::IniPage>(),
       "Ini",
       IDC_INI_ADD,
       "INI 항목 추가",
       "INI 항목 추가/수정",
       {{IDC_INI_ITEM_FILE, "{WinDir}\\app.ini"},
        {IDC_INI_ITEM_SECTION, "Main"},
        {IDC_INI_ITEM_KEY, "a,b"}},
       IDC_INI_ITEM_KEY},
  };
  for (const CommaCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteKey(c.switchKey, "1");
    StartPage(c.page);
    HWND dialog = OpenDialog(c.add, c.caption);
    ASSERT_NE(dialog, nullptr);
    for (const auto& field : c.fields) ASSERT_TRUE(TypeInto(dialog, field.first, field.second));
    EXPECT_TRUE(ClickButton(dialog, IDC_ITEM_OK));
    SeenBox box;
    ASSERT_TRUE(rig_->WaitForBox(&box));
    EXPECT_EQ(box.caption, c.messageCaption);
    EXPECT_EQ(box.text, c.message);
    AnswerBox(box.window, IDOK);
    EXPECT_TRUE(rig_->WaitForFocus(c.faulty));
    EXPECT_TRUE(IsWindowVisible(dialog));
    // Nothing is made of a refused entry, not even of the entries before it.
    EXPECT_EQ(RowCount(List()), 0);
    Press(dialog, IDC_ITEM_CANCEL);
    ASSERT_TRUE(rig_->WaitForClosed(dialog));
  }
}

TEST_F(RecordFieldsTest, TheArgumentsKeepTheirCommas) {
  WriteKey("Shortcut", "1");
  StartPage(Maker<ui::ShortcutsPage>());
  HWND dialog = OpenDialog(IDC_SHORTCUTS_ADD, "단축 아이콘 추가");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(TypeInto(dialog, IDC_SHORTCUT_TARGET, program_));
  ASSERT_TRUE(TypeInto(dialog, IDC_SHORTCUT_ARGUMENTS, "/a,b /c"));
  Press(dialog, IDC_ITEM_OK);
  ASSERT_TRUE(rig_->WaitForClosed(dialog));
  SaveProject();
  EXPECT_EQ(StoreKey("Shortcut1"), "app," + program_ + ",{ProgramGroup},,,/a,b /c");
}

}  // namespace
}  // namespace cg::test
