// The Shortcuts page and its item dialog driven through their controls: adding
// several in a row, the checks and defaults of the dialog, modifying several
// selected rows in turn, Ctrl+Enter, the keys and the mouse on the list,
// and the records the page saves.
#include "builder/ui/pages/shortcuts_page.h"
#include "builder/ui/resource_ids.h"
#include "tests/win/builder/ui/item_pages_fixture.h"

namespace cg::test {
namespace {

// Tests the shortcut list and its add and modify dialog by pressing buttons, typing into fields
// and posting keys and mouse clicks. Old records are written to the store before StartShortcuts,
// so the page has them when it opens. From there a test selects rows, opens a dialog and waits for
// it by caption, then reads the result from the list rows or, after a save, from the store.
// Reactions of the page are waited for before they are checked, through the rig's wait calls or
// Settle.
constexpr char kAddCaption[] = "단축 아이콘 추가";
constexpr char kMessageCaption[] = "단축 아이콘 추가/수정";

class ShortcutsPageTest : public ItemPagesTest {
 protected:
  // Called from the test body and not from a SetUp, so that a test can first write the records the
  // page is to load.
  void StartShortcuts() {
    StartPage([](ui::PageHost& host) { return std::make_unique<ui::ShortcutsPage>(host); });
  }
  // Fills the add dialog's target and location.
  void TypeShortcut(HWND dialog, const std::string& target, const std::string& location,
                    const std::string& name = "") {
    // A failed ASSERT in a helper returns from the helper only: the test counts as failed but runs
    // on in its caller.
    ASSERT_TRUE(TypeInto(dialog, IDC_SHORTCUT_TARGET, target));
    ASSERT_TRUE(TypeInto(dialog, IDC_SHORTCUT_LOCATION, location));
    // Leaving out the name empties the field, so the dialog has to derive one from the target.
    ASSERT_TRUE(TypeInto(dialog, IDC_SHORTCUT_NAME, name));
  }
  void WriteShortcuts(int count) {
    // This key is the page's main switch; without it the list and its buttons are disabled.
    WriteKey("Shortcut", "1");
    // Records are numbered from 1 while list rows count from 0, so "Old1" stands in row 0. The
    // trailing commas keep the three last fields present but empty.
    for (int n = 1; n <= count; ++n)
      WriteKey("Shortcut" + std::to_string(n),
               "Old" + std::to_string(n) + "," + program_ + ",{DeskTop},,,");
  }
};

TEST_F(ShortcutsPageTest, ThreeAddedInARowAreTheSelectedRowsAndTheLastIsVisible) {
  WriteShortcuts(12);
  StartShortcuts();
  // Two old rows are selected beforehand so that the final check also proves that adding drops an
  // earlier selection.
  SelectRows(List(), {0, 1});
  HWND dialog = OpenDialog(IDC_SHORTCUTS_ADD, kAddCaption);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(rig_->WaitForFocus(IDC_SHORTCUT_TARGET));
  // An empty location becomes the program group; a target typed relative to
  // the source folder is stored absolute.
  TypeShortcut(dialog, "app.exe", "", "First");
  // IDC_ITEM_ADD takes the record and keeps the dialog open with emptied fields, while IDC_ITEM_OK
  // below takes it and closes.
  Press(dialog, IDC_ITEM_ADD);
  EXPECT_EQ(ControlText(dialog, IDC_SHORTCUT_TARGET), "");
  EXPECT_EQ(ControlText(dialog, IDC_SHORTCUT_NAME), "");
  EXPECT_TRUE(rig_->WaitForFocus(IDC_SHORTCUT_TARGET));
  // A target without a name before its extension gives "noname".
  TypeShortcut(dialog, source_ + "\\.profile", "{DeskTop}\\");
  Press(dialog, IDC_ITEM_ADD);
  TypeShortcut(dialog, program_, "{StartMenu}");
  Press(dialog, IDC_ITEM_OK);
  ASSERT_TRUE(rig_->WaitForClosed(dialog));
  rig_->Settle();

  HWND list = List();
  ASSERT_EQ(RowCount(list), 15);
  // Twelve old rows fill indexes 0 to 11, so the three new ones are 12, 13 and 14, and exactly
  // these must be selected.
  for (int row = 0; row < 15; ++row) EXPECT_EQ(RowSelected(list, row), row >= 12) << row;
  EXPECT_GE(LastVisibleRow(list), 14);
  EXPECT_EQ(rig_->FocusedControl(), IDC_SHORTCUTS_LIST);
  EXPECT_EQ(RowText(list, 12, ui::kShortcutNameColumn), "First");
  EXPECT_EQ(RowText(list, 12, ui::kShortcutLocationColumn), "{ProgramGroup}");
  EXPECT_EQ(RowText(list, 12, ui::kShortcutTargetColumn), program_);
  EXPECT_EQ(RowText(list, 13, ui::kShortcutNameColumn), "noname");
  // The location was typed as "{DeskTop}\"; the closing backslash is dropped.
  EXPECT_EQ(RowText(list, 13, ui::kShortcutLocationColumn), "{DeskTop}");
  // No name was typed for this one, so it comes from the target's file name without the extension:
  // app.exe gives "app".
  EXPECT_EQ(RowText(list, 14, ui::kShortcutNameColumn), "app");
}

TEST_F(ShortcutsPageTest, ChecksFocusTheFaultyFieldWithTheirMessages) {
  WriteKey("Shortcut", "1");
  StartShortcuts();
  HWND dialog = OpenDialog(IDC_SHORTCUTS_ADD, kAddCaption);
  ASSERT_NE(dialog, nullptr);
  // An empty target is refused without a message.
  Press(dialog, IDC_ITEM_OK);
  EXPECT_TRUE(rig_->NoBoxWithin(300));
  EXPECT_TRUE(rig_->WaitForFocus(IDC_SHORTCUT_TARGET));

  // Each case has one faulty field and keeps the ones checked before it valid, so the message and
  // the focus can be tied to that field. "Desktop" fails for lack of the braces that "{DeskTop}"
  // has.
  struct Case {
    const char* target;
    const char* location;
    const char* icon;
    const char* text;
    int field;
  } cases[] = {
      {"missing.exe", "", "", "대상 화일을 찾을 수 없습니다.", IDC_SHORTCUT_TARGET},
      {"app.exe", "Desktop", "",
       "단축 아이콘의 설치 위치는 반드시 폴더 예약어로 시작되어야 합니다.", IDC_SHORTCUT_LOCATION},
      {"app.exe", "{DeskTop}", "none.ico", "아이콘 화일을 찾을 수 없습니다.", IDC_SHORTCUT_ICON},
  };
  // All cases run in the same open dialog, so each refusal must also leave it usable for the next.
  for (const Case& c : cases) {
    TypeShortcut(dialog, c.target, c.location);
    ASSERT_TRUE(TypeInto(dialog, IDC_SHORTCUT_ICON, c.icon));
    EXPECT_TRUE(ClickButton(dialog, IDC_ITEM_OK));
    SeenBox box;
    ASSERT_TRUE(rig_->WaitForBox(&box)) << c.text;
    EXPECT_EQ(box.caption, kMessageCaption);
    EXPECT_EQ(box.text, c.text);
    // The box holds the focus while it is open, so it is answered before the field's focus is
    // checked.
    AnswerBox(box.window, IDOK);
    EXPECT_TRUE(rig_->WaitForFocus(c.field)) << c.text;
    EXPECT_TRUE(IsWindowVisible(dialog));
  }
  // Typed text is kept, and nothing was added.
  EXPECT_EQ(ControlText(dialog, IDC_SHORTCUT_ICON), "none.ico");
  Press(dialog, IDC_ITEM_CANCEL);
  ASSERT_TRUE(rig_->WaitForClosed(dialog));
  EXPECT_EQ(RowCount(List()), 0);
}

TEST_F(ShortcutsPageTest, ModifyingFourSelectedCountsThemAndCancelKeepsTheFirstTwo) {
  WriteShortcuts(4);
  StartShortcuts();
  SelectRows(List(), {0, 1, 2, 3});
  HWND dialog = OpenDialog(IDC_SHORTCUTS_EDIT, "단축 아이콘 수정 (1/4)");
  ASSERT_NE(dialog, nullptr);
  for (int n = 1; n <= 2; ++n) {
    EXPECT_EQ(ControlText(dialog, IDC_SHORTCUT_NAME), "Old" + std::to_string(n));
    ASSERT_TRUE(TypeInto(dialog, IDC_SHORTCUT_NAME, "New" + std::to_string(n)));
    Press(dialog, IDC_ITEM_OK);
    // OK stores the current row and steps on: after n = 1 the caption reads (2/4), after n = 2 it
    // reads (3/4).
    EXPECT_EQ(WindowCaption(dialog), "단축 아이콘 수정 (" + std::to_string(n + 1) + "/4)");
  }
  EXPECT_EQ(ControlText(dialog, IDC_SHORTCUT_NAME), "Old3");
  // This text belongs to a row that is never confirmed. Cancel must drop it but keep the two names
  // already stored by OK.
  ASSERT_TRUE(TypeInto(dialog, IDC_SHORTCUT_NAME, "Lost"));
  Press(dialog, IDC_ITEM_CANCEL);
  ASSERT_TRUE(rig_->WaitForClosed(dialog));
  HWND list = List();
  const char* names[] = {"New1", "New2", "Old3", "Old4"};
  for (int row = 0; row < 4; ++row) EXPECT_EQ(RowText(list, row, 0), names[row]);

  // Stepping on to the last one: (4/4) closes with "확인".
  SelectRows(list, {2, 3});
  // The total counts the selected rows, not the list: two of four are selected, hence (1/2).
  dialog = OpenDialog(IDC_SHORTCUTS_EDIT, "단축 아이콘 수정 (1/2)");
  ASSERT_NE(dialog, nullptr);
  Press(dialog, IDC_ITEM_OK);
  EXPECT_EQ(WindowCaption(dialog), "단축 아이콘 수정 (2/2)");
  Press(dialog, IDC_ITEM_OK);
  EXPECT_TRUE(rig_->WaitForClosed(dialog));
}

TEST_F(ShortcutsPageTest, CtrlEnterAddsAndStaysOrMovesOnLikeOk) {
  WriteShortcuts(2);
  StartShortcuts();
  HWND dialog = OpenDialog(IDC_SHORTCUTS_ADD, kAddCaption);
  ASSERT_NE(dialog, nullptr);
  TypeShortcut(dialog, program_, "{SendTo}", "Keyed");
  PressCtrlEnter(dialog);
  // The name field goes from "Keyed" to empty once the record is taken, so waiting for that makes
  // the row count below meaningful.
  ASSERT_TRUE(WaitForControlText(dialog, IDC_SHORTCUT_NAME, "", 5000));
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_EQ(RowCount(List()), 3);
  EXPECT_EQ(RowText(List(), 2, 0), "Keyed");
  Press(dialog, IDC_ITEM_CANCEL);
  ASSERT_TRUE(rig_->WaitForClosed(dialog));

  SelectRows(List(), {0, 1});
  dialog = OpenDialog(IDC_SHORTCUTS_EDIT, "단축 아이콘 수정 (1/2)");
  ASSERT_NE(dialog, nullptr);
  PressCtrlEnter(dialog);
  // In the modify dialog the same keys step to the next selected row, so the field shows "Old2"
  // and not an empty text.
  EXPECT_TRUE(WaitForControlText(dialog, IDC_SHORTCUT_NAME, "Old2", 5000));
  EXPECT_EQ(WindowCaption(dialog), "단축 아이콘 수정 (2/2)");
  Press(dialog, IDC_ITEM_CANCEL);
}

TEST_F(ShortcutsPageTest, SavesTheRecordsInListOrderAndDropsStaleNumbers) {
  WriteShortcuts(3);
  // Replaces the first record from WriteShortcuts, so it must come after that call. The last field
  // is "/x,y": only the first five commas separate fields, and later ones belong to the arguments.
  WriteKey("Shortcut1", "Old1,app.exe,{DeskTop},{TargetDir},app.ico,/x,y");
  WriteKey("ProgramGroupName", "Maker");
  StartShortcuts();
  // A relative target and icon show as the files they name in the source folder.
  EXPECT_EQ(RowText(List(), 0, ui::kShortcutTargetColumn), program_);
  EXPECT_EQ(RowText(List(), 0, ui::kShortcutIconColumn), source_ + "\\app.ico");
  EXPECT_EQ(ControlText(page_, IDC_SHORTCUTS_GROUP_NAME), "Maker");
  // This test writes no key for the box, so checked is its default; the save below stores it as
  // "1".
  EXPECT_TRUE(IsChecked(page_, IDC_SHORTCUTS_OPEN_FOLDER));
  SelectRows(List(), {1, 2});
  EXPECT_TRUE(ClickButton(page_, IDC_SHORTCUTS_DELETE));
  SeenBox box;
  ASSERT_TRUE(rig_->WaitForBox(&box));
  EXPECT_EQ(box.caption, "단축 아이콘 삭제");
  EXPECT_EQ(box.text, "선택된 단축 아이콘을 삭제하시겠습니까?");
  AnswerBox(box.window, IDYES);
  rig_->Settle();
  EXPECT_EQ(RowCount(List()), 1);
  SaveProject();
  EXPECT_EQ(StoreKey("Shortcut1"),
            "Old1," + program_ + ",{DeskTop},{TargetDir}," + source_ + "\\app.ico,/x,y");
  // The second and third records were in the store before the save, so their absence shows that
  // saving removes numbers beyond the last row.
  EXPECT_FALSE(StoreHasKey("Shortcut2"));
  EXPECT_FALSE(StoreHasKey("Shortcut3"));
  EXPECT_EQ(StoreKey("Shortcut"), "1");
  EXPECT_EQ(StoreKey("OpenProgramGroupFolder"), "1");
}

TEST_F(ShortcutsPageTest, TheSwitchEnablesThePage) {
  StartShortcuts();
  for (int id : {IDC_SHORTCUTS_GROUP_NAME, IDC_SHORTCUTS_OPEN_FOLDER, IDC_SHORTCUTS_LIST,
                 IDC_SHORTCUTS_ADD, IDC_SHORTCUTS_EDIT, IDC_SHORTCUTS_DELETE})
    EXPECT_FALSE(ControlEnabled(page_, id)) << id;
  ASSERT_TRUE(SetChecked(page_, IDC_SHORTCUTS_SWITCH, true));
  for (int id : {IDC_SHORTCUTS_GROUP_NAME, IDC_SHORTCUTS_OPEN_FOLDER, IDC_SHORTCUTS_LIST,
                 IDC_SHORTCUTS_ADD, IDC_SHORTCUTS_EDIT, IDC_SHORTCUTS_DELETE})
    EXPECT_TRUE(ControlEnabled(page_, id)) << id;
  // With nothing selected "수정" and "삭제" do nothing at all.
  EXPECT_TRUE(ClickButton(page_, IDC_SHORTCUTS_EDIT));
  EXPECT_TRUE(ClickButton(page_, IDC_SHORTCUTS_DELETE));
  EXPECT_TRUE(rig_->NoBoxWithin(300));
  // Checked after the wait above, so a dialog opened late by either click would have had time to
  // appear.
  EXPECT_EQ(FindPage(GetCurrentProcessId()), nullptr);
}

TEST_F(ShortcutsPageTest, EnterOnTheListOpensTheModifyDialogOnceAndDeleteAsks) {
  WriteShortcuts(2);
  StartShortcuts();
  HWND list = List();
  SelectRows(list, {1});
  SetFocus(list);
  // Posted and not sent: SendMessage would hold the test until the key was handled, and the dialog
  // it opens has to be answered from here.
  PostMessageA(list, WM_KEYDOWN, VK_RETURN, 0);
  HWND dialog = rig_->WaitForDialog("단축 아이콘 수정");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ControlText(dialog, IDC_SHORTCUT_NAME), "Old2");
  Press(dialog, IDC_ITEM_CANCEL);
  ASSERT_TRUE(rig_->WaitForClosed(dialog));
  rig_->Settle();
  // A second dialog would show that one Enter was acted on twice, so this wait is meant to run
  // out.
  EXPECT_EQ(rig_->WaitForDialog("단축 아이콘 수정", 500), nullptr);
  PostMessageA(list, WM_KEYDOWN, VK_DELETE, 0);
  SeenBox box;
  ASSERT_TRUE(rig_->WaitForBox(&box));
  // Refusing must leave both rows in place, which the count below confirms.
  AnswerBox(box.window, IDNO);
  rig_->Settle();
  EXPECT_EQ(RowCount(list), 2);
}

// Clicks of the mouse at a point of the list's client area, as the list
// gets them: the right button, or the left one twice.
void RightClick(HWND list, POINT at) {
  LPARAM where = MAKELPARAM(at.x, at.y);
  PostMessageA(list, WM_RBUTTONDOWN, MK_RBUTTON, where);
  PostMessageA(list, WM_RBUTTONUP, 0, where);
}

void DoubleClick(HWND list, POINT at) {
  LPARAM where = MAKELPARAM(at.x, at.y);
  // Windows reports the second press of a double click as WM_LBUTTONDBLCLK in place of another
  // WM_LBUTTONDOWN, so the list gets down, up, double click, up.
  for (UINT down : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
    PostMessageA(list, down, MK_LBUTTON, where);
    PostMessageA(list, WM_LBUTTONUP, 0, where);
  }
}

POINT RowPoint(HWND list, int row) {
  RECT box = {};
  // LVM_GETITEMRECT reads the wanted part of the item from left before it overwrites the
  // rectangle, so this must be set before the call.
  box.left = LVIR_LABEL;
  SendMessageA(list, LVM_GETITEMRECT, WPARAM(row), reinterpret_cast<LPARAM>(&box));
  // A point just inside the label and halfway down the row: top 20 and bottom 38 would give y =
  // 29.
  return {box.left + 4, (box.top + box.bottom) / 2};
}

// Below the last row, where no item is.
POINT EmptyPoint(HWND list) {
  RECT client;
  GetClientRect(list, &client);
  // This works only while the rows end above the bottom 24 pixels of the list; its caller has two
  // rows.
  return {client.right / 2, client.bottom - 24};
}

TEST_F(ShortcutsPageTest, TheContextMenuOffersWhatTheSelectionAllowsAndDoubleClickModifies) {
  WriteShortcuts(2);
  StartShortcuts();
  HWND list = List();
  RECT listBox;
  GetWindowRect(list, &listBox);
  // The mouse stands far off the list: the menu is pulled into its visible
  // part.
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  // The order of the cases matters: the first is cancelled and leaves both rows, while the second
  // deletes row 1. The chosen value is an index into entries, so 1 in the second case is the
  // delete entry.
  struct MenuCase {
    const char* name;
    bool onRow;
    std::vector<std::string> entries;
    int chosen;
  } cases[] = {
      {"beside the rows", false, {"추가"}, 0},
      {"on a row", true, {"수정", "삭제"}, 1},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    // With the selection cleared, the entries depend on the click alone: a right click on a row
    // has to select it before the menu is built.
    SelectRows(list, {});
    RightClick(list, c.onRow ? RowPoint(list, 1) : EmptyPoint(list));
    HWND menu = rig_->WaitForMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuEntries(menu), c.entries);
    RECT menuBox, overlap;
    GetWindowRect(menu, &menuBox);
    EXPECT_TRUE(IntersectRect(&overlap, &menuBox, &listBox));
    ChooseMenuEntry(menu, c.chosen);
    if (!c.onRow) {
      HWND dialog = rig_->WaitForDialog(kAddCaption);
      ASSERT_NE(dialog, nullptr);
      Press(dialog, IDC_ITEM_CANCEL);
      ASSERT_TRUE(rig_->WaitForClosed(dialog));
      continue;
    }
    // The row clicked is the one asked about and deleted.
    SeenBox box;
    ASSERT_TRUE(rig_->WaitForBox(&box));
    EXPECT_EQ(box.text, "선택된 단축 아이콘을 삭제하시겠습니까?");
    AnswerBox(box.window, IDYES);
    rig_->Settle();
    ASSERT_EQ(RowCount(list), 1);
    // Row 1 held "Old2"; finding "Old1" left over shows that the clicked row was the one deleted.
    EXPECT_EQ(RowText(list, 0, ui::kShortcutNameColumn), "Old1");
  }

  // A double click on a row modifies it.
  DoubleClick(list, RowPoint(list, 0));
  HWND dialog = rig_->WaitForDialog("단축 아이콘 수정");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ControlText(dialog, IDC_SHORTCUT_NAME), "Old1");
  Press(dialog, IDC_ITEM_CANCEL);
  ASSERT_TRUE(rig_->WaitForClosed(dialog));
}

}  // namespace
}  // namespace cg::test
