// The Registry and INI pages and their item dialogs: the registry type rules
// (a key alone is type 0, DWORD and binary values need a name and a value),
// the word menu button of string values, "추가" keeping the fields, and the
// INI file rules with {WinIni} alone.
#include "builder/ui/pages/ini_page.h"
#include "builder/ui/pages/registry_page.h"
#include "builder/ui/resource_ids.h"
#include "tests/win/builder/ui/item_pages_fixture.h"

namespace cg::test {
namespace {

// Each case starts with the page open over a store whose Registry switch is "1".
class RegistryPageTest : public ItemPagesTest {
 protected:
  void SetUp() override {
    ItemPagesTest::SetUp();
    WriteKey("Registry", "1");
    StartPage([](ui::PageHost& host) { return std::make_unique<ui::RegistryPage>(host); });
  }
};

// One dialog takes four tries: a key alone, a DWORD without a name, one with a blank value, and a
// complete one. Only the first and the last make a row.
TEST_F(RegistryPageTest, AKeyAloneIsTypeZeroAndDwordValuesNeedANameAndAValue) {
  HWND dialog = OpenDialog(IDC_REGISTRY_ADD, "레지스트리 항목 추가");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ControlText(dialog, IDC_REGISTRY_ITEM_ROOT), "HKEY_CLASSES_ROOT");
  EXPECT_TRUE(IsChecked(dialog, IDC_REGISTRY_ITEM_STRING));
  EXPECT_TRUE(ControlEnabled(dialog, IDC_REGISTRY_ITEM_VALUE_WORDS));
  // Entry 2 is HKEY_LOCAL_MACHINE, and the same 2 stands as the third field of the stored records.
  ASSERT_TRUE(ChooseEntry(dialog, IDC_REGISTRY_ITEM_ROOT, 2));
  // The outer backslashes are missing from the row and the record checked below, while the field
  // itself keeps them as typed.
  ASSERT_TRUE(TypeInto(dialog, IDC_REGISTRY_ITEM_SUBKEY, "\\Software\\Maker\\"));
  Press(dialog, IDC_ITEM_ADD);
  // The fields stay for the next value of the same key.
  EXPECT_EQ(ControlText(dialog, IDC_REGISTRY_ITEM_SUBKEY), "\\Software\\Maker\\");
  EXPECT_TRUE(rig_->WaitForFocus(IDC_REGISTRY_ITEM_ROOT));

  ASSERT_TRUE(SetChecked(dialog, IDC_REGISTRY_ITEM_DWORD, true));
  // The dialog reacts to the new type on its own thread, so the button's state is read only after
  // that has settled.
  rig_->Settle();
  EXPECT_FALSE(ControlEnabled(dialog, IDC_REGISTRY_ITEM_VALUE_WORDS));
  ASSERT_TRUE(TypeInto(dialog, IDC_REGISTRY_ITEM_VALUE, "7"));
  Press(dialog, IDC_ITEM_ADD);
  // A missing name brings no message box; the focus just moves to the field that needs filling.
  EXPECT_TRUE(rig_->NoBoxWithin(200));
  EXPECT_TRUE(rig_->WaitForFocus(IDC_REGISTRY_ITEM_VALUE_NAME));
  ASSERT_TRUE(TypeInto(dialog, IDC_REGISTRY_ITEM_VALUE_NAME, "Count"));
  // A single blank counts as no value for a DWORD, so this try fails on the value field although
  // the name is now given.
  ASSERT_TRUE(TypeInto(dialog, IDC_REGISTRY_ITEM_VALUE, " "));
  Press(dialog, IDC_ITEM_ADD);
  EXPECT_TRUE(rig_->WaitForFocus(IDC_REGISTRY_ITEM_VALUE));
  ASSERT_TRUE(TypeInto(dialog, IDC_REGISTRY_ITEM_VALUE, "7"));
  Press(dialog, IDC_ITEM_OK);
  ASSERT_TRUE(rig_->WaitForClosed(dialog));

  HWND list = List();
  ASSERT_EQ(RowCount(list), 2);
  EXPECT_EQ(RowText(list, 0, ui::kRegistryKeyColumn), "HKEY_LOCAL_MACHINE\\Software\\Maker");
  EXPECT_EQ(RowText(list, 0, ui::kRegistryTypeColumn), "");
  // The images follow the type numbers here: 0 for the key alone and 2 for the DWORD value.
  EXPECT_EQ(RowImage(list, 0), 0);
  EXPECT_EQ(RowText(list, 1, ui::kRegistryTypeColumn), "DWORD 값");
  EXPECT_EQ(RowImage(list, 1), 2);
  SaveProject();
  // After the root come the key, the value's name, the type and the value. A key alone leaves the
  // name and the value empty around its type 0; the next record reads "Count", type 2, value 7.
  EXPECT_EQ(StoreKey("Registry1"), "0,0,2,Software\\Maker,,0,");
  EXPECT_EQ(StoreKey("Registry2"), "0,0,2,Software\\Maker,Count,2,7");
}

TEST_F(RegistryPageTest, ModifyShowsTheRecordAndKeepsAStringValueAsTyped) {
  // Read by its fields, this is root 3 (HKEY_USERS), the value "Path" of type 3 (binary) and the
  // bytes 01 02; the 1 in second place shows as the checked keep-at-uninstall box.
  WriteKey("Registry1", "1,1,3,.DEFAULT\\Software,Path,3,01 02");
  // SetUp started the page before this record was written, so the store has to be loaded once
  // more.
  rig_->Load(store_, "Project1");
  SelectRows(List(), {0});
  HWND dialog = OpenDialog(IDC_REGISTRY_EDIT, "레지스트리 항목 수정");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ControlText(dialog, IDC_REGISTRY_ITEM_ROOT), "HKEY_USERS");
  EXPECT_EQ(ControlText(dialog, IDC_REGISTRY_ITEM_SUBKEY), ".DEFAULT\\Software");
  EXPECT_TRUE(IsChecked(dialog, IDC_REGISTRY_ITEM_BINARY));
  EXPECT_TRUE(IsChecked(dialog, IDC_ITEM_KEEP_AT_UNINSTALL));
  ASSERT_TRUE(SetChecked(dialog, IDC_REGISTRY_ITEM_STRING, true));
  // Blanks and a comma test both ends of the rule: the list must show the string value untrimmed,
  // and the comma is harmless in the record's last field.
  ASSERT_TRUE(TypeInto(dialog, IDC_REGISTRY_ITEM_VALUE, " a,b "));
  Press(dialog, IDC_ITEM_OK);
  ASSERT_TRUE(rig_->WaitForClosed(dialog));
  EXPECT_EQ(RowText(List(), 0, ui::kRegistryValueColumn), " a,b ");
  SaveProject();
  // The profile keeps the blanks inside the value; its reader drops those at the end.
  EXPECT_EQ(StoreKey("Registry1"), "1,1,3,.DEFAULT\\Software,Path,1, a,b");
}

class IniPageTest : public ItemPagesTest {
 protected:
  void SetUp() override {
    ItemPagesTest::SetUp();
    WriteKey("Ini", "1");
    StartPage([](ui::PageHost& host) { return std::make_unique<ui::IniPage>(host); });
  }
};

TEST_F(IniPageTest, WinIniMustStandAloneAndOtherWordsAreTakenQuietly) {
  HWND dialog = OpenDialog(IDC_INI_ADD, "INI 항목 추가");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(TypeInto(dialog, IDC_INI_ITEM_SECTION, "Demo"));
  ASSERT_TRUE(TypeInto(dialog, IDC_INI_ITEM_KEY, "Path"));
  // The reserved word with a path behind it is refused with a box, and no row is made; the loop
  // below shows that the word alone passes, as does {WinDir} with a path.
  ASSERT_TRUE(TypeInto(dialog, IDC_INI_ITEM_FILE, "{WinIni}\\x.ini"));
  EXPECT_TRUE(ClickButton(dialog, IDC_ITEM_ADD));
  SeenBox box;
  ASSERT_TRUE(rig_->WaitForBox(&box));
  EXPECT_EQ(box.caption, "INI 항목 추가/수정");
  EXPECT_EQ(box.text, "'{WinIni}' 예약어는 화일 예약어이므로 단독으로 사용되어야 합니다.");
  AnswerBox(box.window, IDOK);
  EXPECT_TRUE(rig_->WaitForFocus(IDC_INI_ITEM_FILE));
  EXPECT_EQ(RowCount(List()), 0);

  for (const char* file : {"{WinIni}", "{WinDir}\\x.ini"}) {
    ASSERT_TRUE(TypeInto(dialog, IDC_INI_ITEM_FILE, file));
    Press(dialog, IDC_ITEM_ADD);
    EXPECT_TRUE(rig_->NoBoxWithin(200)) << file;
  }
  // An empty section is refused with its text selected; the value may be
  // empty and is kept untrimmed.
  ASSERT_TRUE(TypeInto(dialog, IDC_INI_ITEM_SECTION, "  "));
  Press(dialog, IDC_ITEM_ADD);
  EXPECT_TRUE(rig_->WaitForFocus(IDC_INI_ITEM_SECTION));
  // Both blanks typed above are selected, from 0 to 2, so that typing would replace them.
  EXPECT_EQ(rig_->Selection(dialog, IDC_INI_ITEM_SECTION), std::make_pair(0, 2));
  ASSERT_TRUE(TypeInto(dialog, IDC_INI_ITEM_SECTION, "Demo"));
  ASSERT_TRUE(TypeInto(dialog, IDC_INI_ITEM_VALUE, " {InstallDir} "));
  ASSERT_TRUE(SetChecked(dialog, IDC_ITEM_KEEP_AT_UNINSTALL, true));
  Press(dialog, IDC_ITEM_OK);
  ASSERT_TRUE(rig_->WaitForClosed(dialog));
  // Two rows come from the loop and one from OK; the refused tries added none.
  ASSERT_EQ(RowCount(List()), 3);
  EXPECT_EQ(RowText(List(), 2, ui::kIniValueColumn), " {InstallDir} ");
  SaveProject();
  EXPECT_EQ(StoreKey("Ini1"), "0,0,{WinIni},Demo,Path,");
  EXPECT_EQ(StoreKey("Ini2"), "0,0,{WinDir}\\x.ini,Demo,Path,");
  // The file is still the loop's last one, since adding an item leaves the fields as they were.
  // The 1 in second place comes from the keep-at-uninstall box, and the blank behind the value is
  // lost when the profile is read back.
  EXPECT_EQ(StoreKey("Ini3"), "0,1,{WinDir}\\x.ini,Demo,Path, {InstallDir}");
}

TEST_F(IniPageTest, ChoosingWinIniKeepsItSelectedAndOtherWordsPutTheCaretBehind) {
  HWND dialog = OpenDialog(IDC_INI_ADD, "INI 항목 추가");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(ChooseEntry(dialog, IDC_INI_ITEM_FILE, 2));
  rig_->Settle();
  EXPECT_EQ(ControlText(dialog, IDC_INI_ITEM_FILE), "{WinDir}");
  // Both words are eight characters long, so (8, 8) is a bare caret behind the text, ready for a
  // path, while (0, 8) below is the whole text selected, so that typing replaces {WinIni} instead
  // of adding to it.
  EXPECT_EQ(rig_->Selection(dialog, IDC_INI_ITEM_FILE), std::make_pair(8, 8));
  ASSERT_TRUE(ChooseEntry(dialog, IDC_INI_ITEM_FILE, 0));
  rig_->Settle();
  EXPECT_EQ(ControlText(dialog, IDC_INI_ITEM_FILE), "{WinIni}");
  EXPECT_EQ(rig_->Selection(dialog, IDC_INI_ITEM_FILE), std::make_pair(0, 8));
  Press(dialog, IDC_ITEM_CANCEL);
}

}  // namespace
}  // namespace cg::test
