// The reserved-word pickers of the item dialogs and of the Run and
// Uninstall pages: every "<" menu offers the labels of its own field's words,
// and the word chosen is typed at the caret of the field beside it, which
// gets the focus; every editable list of the item dialogs offers its words.
#include "builder/ui/pages/ini_page.h"
#include "builder/ui/pages/registry_page.h"
#include "builder/ui/pages/run_page.h"
#include "builder/ui/pages/shortcuts_page.h"
#include "builder/ui/pages/uninstall_page.h"
#include "builder/ui/resource_ids.h"
#include "settings/folder_words.h"
#include "tests/win/builder/ui/item_pages_fixture.h"

namespace cg::test {
namespace {

template <typename Page>
PageRig::PageMaker Maker() {
  return [](ui::PageHost& host) { return std::make_unique<Page>(host); };
}

// The texts a picker shows, an empty one for a menu separator.
std::vector<std::string> PickerTexts(WordPicker picker) {
  std::vector<std::string> texts;
  WordPickerList list = WordPickerItems(picker);
  for (int i = 0; i < list.count; ++i)
    texts.push_back(list.items[i].text ? list.items[i].text : "");
  return texts;
}

std::vector<std::string> ComboTexts(HWND dialog, int id) {
  std::vector<std::string> texts;
  HWND combo = GetDlgItem(dialog, id);
  for (int i = 0; i < int(SendMessageA(combo, CB_GETCOUNT, 0, 0)); ++i) {
    char text[64] = "";
    SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    texts.push_back(text);
  }
  return texts;
}

struct ComboWords {
  int list;
  WordPicker picker;
};

struct MenuCase {
  const char* name;
  PageRig::PageMaker page;
  std::vector<std::pair<std::string, std::string>> keys;  // of the project
  int opener;           // the page's button that opens the dialog; 0: the page itself
  const char* caption;  // of that dialog
  int button, field;
  WordPicker picker;
  int entry;         // the menu entry chosen
  const char* word;  // the word it types
  std::vector<ComboWords> lists;
};

class WordMenusTest : public ItemPagesTest {};

TEST_F(WordMenusTest, EveryMenuOffersItsFieldsWordsAndTypesTheChosenOneAtTheCaret) {
  const MenuCase cases[] = {
      {"shortcut arguments",
       Maker<ui::ShortcutsPage>(),
       {{"Shortcut", "1"}},
       IDC_SHORTCUTS_ADD,
       "단축 아이콘 추가",
       IDC_SHORTCUT_ARGUMENTS_WORDS,
       IDC_SHORTCUT_ARGUMENTS,
       WordPicker::kShortcutArguments,
       0,
       "{TargetDir}",
       {{IDC_SHORTCUT_LOCATION, WordPicker::kShortcutLocation},
        {IDC_SHORTCUT_WORKING_FOLDER, WordPicker::kShortcutWorkingFolder}}},
      {"registry value",
       Maker<ui::RegistryPage>(),
       {{"Registry", "1"}},
       IDC_REGISTRY_ADD,
       "레지스트리 항목 추가",
       IDC_REGISTRY_ITEM_VALUE_WORDS,
       IDC_REGISTRY_ITEM_VALUE,
       WordPicker::kRegistryValue,
       11,
       "{InstallDate}",
       {}},
      {"INI value",
       Maker<ui::IniPage>(),
       {{"Ini", "1"}},
       IDC_INI_ADD,
       "INI 항목 추가",
       IDC_INI_ITEM_VALUE_WORDS,
       IDC_INI_ITEM_VALUE,
       WordPicker::kIniValue,
       6,
       "{InstallDir}",
       {{IDC_INI_ITEM_FILE, WordPicker::kIniFile}}},
      {"installer arguments",
       Maker<ui::RunPage>(),
       {{"SilentTool", "1"}},
       0,
       nullptr,
       IDC_RUN_INSTALLER_WORDS,
       IDC_RUN_INSTALLER_ARGUMENTS,
       WordPicker::kInstallerArguments,
       10,
       "{UserTempDir}",
       {}},
      {"arguments of the program run after installation",
       Maker<ui::RunPage>(),
       {{"RunApp", "1"}},
       0,
       nullptr,
       IDC_RUN_APP_WORDS,
       IDC_RUN_APP_ARGUMENTS,
       WordPicker::kRunAppArguments,
       9,
       "{TempDir}",
       {}},
      {"uninstall program arguments",
       Maker<ui::UninstallPage>(),
       {{"Uninstall", "1"}, {"UninstallSilentTool", "1"}},
       0,
       nullptr,
       IDC_UNINSTALL_TOOL_WORDS,
       IDC_UNINSTALL_TOOL_ARGUMENTS,
       WordPicker::kUninstallArguments,
       0,
       "{WinDrive}",
       {}},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& key : c.keys) WriteKey(key.first, key.second);
    StartPage(c.page);
    HWND dialog = c.opener ? OpenDialog(c.opener, c.caption) : page_;
    ASSERT_NE(dialog, nullptr);
    for (const ComboWords& list : c.lists)
      EXPECT_EQ(ComboTexts(dialog, list.list), PickerTexts(list.picker)) << list.list;

    // The word goes between the two arguments, where the caret stands.
    ASSERT_TRUE(TypeInto(dialog, c.field, "-a  -b"));
    SendDlgItemMessageA(dialog, c.field, EM_SETSEL, 3, 3);
    // Out of the menu's way, so it follows the keys alone; the menu then
    // opens at the button's centre, as from the keyboard.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    ASSERT_TRUE(ClickButton(dialog, c.button));
    HWND menu = rig_->WaitForMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuEntries(menu), PickerTexts(c.picker));
    ChooseMenuEntry(menu, c.entry);
    EXPECT_TRUE(WaitForControlText(dialog, c.field, std::string("-a ") + c.word + " -b", 5000))
        << ControlText(dialog, c.field);
    EXPECT_TRUE(rig_->WaitForFocus(c.field));
    if (c.opener) {
      Press(dialog, IDC_ITEM_CANCEL);
      ASSERT_TRUE(rig_->WaitForClosed(dialog));
    }
    for (const auto& key : c.keys) WriteKey(key.first, "0");
  }
}

}  // namespace
}  // namespace cg::test
