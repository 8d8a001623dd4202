// The Run and Uninstall pages: the defaults of a project without their keys,
// the heading check boxes that enable their groups, the uninstall type
// radio buttons, and a word chosen from a program list with the rest typed
// behind it.
#include "builder/ui/frame/word_lists.h"
#include "builder/ui/pages/run_page.h"
#include "builder/ui/pages/uninstall_page.h"
#include "builder/ui/resource_ids.h"
#include "tests/win/builder/ui/item_pages_fixture.h"

namespace cg::test {
namespace {

// Drives the Run and Uninstall pages through their controls and checks which controls are enabled,
// what they hold and what a save writes to the project store. Each fixture's SetUp runs the shared
// one first and then starts its page, so a test body begins with a live page in page_. A test that
// needs stored values writes the keys, loads Project1 again through rig_, acts on the controls,
// and then saves and reads the keys back. The two id arrays name the controls that each Run page
// heading governs, so one loop covers a whole group.
const int kInstallerGroup[] = {IDC_RUN_INSTALLER_PROGRAM,   IDC_RUN_INSTALLER_BROWSE,
                               IDC_RUN_INSTALLER_ARGUMENTS, IDC_RUN_INSTALLER_WORDS,
                               IDC_RUN_HIDE_WIZARD,         IDC_RUN_DELETE_INSTALLER};
// IDC_RUN_ALLOW_CANCEL_APP is part of this group although it starts checked: the defaults test
// expects it to be checked and disabled at the same time.
const int kRunAppGroup[] = {IDC_RUN_APP_PROGRAM, IDC_RUN_APP_BROWSE, IDC_RUN_APP_ARGUMENTS,
                            IDC_RUN_APP_WORDS, IDC_RUN_ALLOW_CANCEL_APP};

class RunPageTest : public ItemPagesTest {
 protected:
  void SetUp() override {
    // An override replaces the base SetUp, so it has to be called by hand before the page is
    // started.
    ItemPagesTest::SetUp();
    StartPage([](ui::PageHost& host) { return std::make_unique<ui::RunPage>(host); });
  }
};

TEST_F(RunPageTest, DefaultsLeaveBothGroupsOffAndEachHeadingEnablesItsOwn) {
  EXPECT_FALSE(IsChecked(page_, IDC_RUN_INSTALLER));
  EXPECT_FALSE(IsChecked(page_, IDC_RUN_APP));
  EXPECT_TRUE(IsChecked(page_, IDC_RUN_ALLOW_CANCEL_APP));
  for (int id : kInstallerGroup) EXPECT_FALSE(ControlEnabled(page_, id)) << id;
  for (int id : kRunAppGroup) EXPECT_FALSE(ControlEnabled(page_, id)) << id;
  ASSERT_TRUE(SetChecked(page_, IDC_RUN_INSTALLER, true));
  for (int id : kInstallerGroup) EXPECT_TRUE(ControlEnabled(page_, id)) << id;
  // The second group must still be off here; without this check, a page that enabled everything on
  // either heading would pass.
  for (int id : kRunAppGroup) EXPECT_FALSE(ControlEnabled(page_, id)) << id;
  ASSERT_TRUE(SetChecked(page_, IDC_RUN_APP, true));
  for (int id : kRunAppGroup) EXPECT_TRUE(ControlEnabled(page_, id)) << id;
}

TEST_F(RunPageTest, AChosenWordLeavesTheCaretBehindItForTheRestOfThePath) {
  // The program list is disabled until its heading is checked, so this comes before any choice
  // from it.
  ASSERT_TRUE(SetChecked(page_, IDC_RUN_INSTALLER, true));
  // {InstallDir} is the seventh entry of the installer program's list.
  ASSERT_TRUE(ChooseEntry(page_, IDC_RUN_INSTALLER_PROGRAM, 6));
  rig_->Settle();
  EXPECT_EQ(ControlText(page_, IDC_RUN_INSTALLER_PROGRAM), "{InstallDir}");
  // With TRUE as the last argument, WPARAM is the handle of the control to focus, not a direction.
  // The entry is then chosen a second time with the focus already in the combo box.
  SendMessageA(page_, WM_NEXTDLGCTL,
               reinterpret_cast<WPARAM>(GetDlgItem(page_, IDC_RUN_INSTALLER_PROGRAM)), TRUE);
  ASSERT_TRUE(ChooseEntry(page_, IDC_RUN_INSTALLER_PROGRAM, 6));
  rig_->Settle();
  HWND edit = FindWindowExA(GetDlgItem(page_, IDC_RUN_INSTALLER_PROGRAM), nullptr, "Edit", nullptr);
  // WM_CHAR inserts at the caret and replaces a selection. If the chosen word were still selected,
  // the backslash would wipe it out and the field would end as "\setup.exe".
  for (char c : std::string("\\setup.exe")) SendMessageA(edit, WM_CHAR, (unsigned char)c, 1);
  EXPECT_EQ(ControlText(page_, IDC_RUN_INSTALLER_PROGRAM), "{InstallDir}\\setup.exe");
  // The two program lists offer their own words: only the installer's the
  // user's working folder.
  EXPECT_EQ(SendDlgItemMessageA(page_, IDC_RUN_INSTALLER_PROGRAM, CB_GETCOUNT, 0, 0), 11);
  // The heading of this list is still off, but a disabled combo box answers CB_GETCOUNT all the
  // same.
  EXPECT_EQ(SendDlgItemMessageA(page_, IDC_RUN_APP_PROGRAM, CB_GETCOUNT, 0, 0), 10);
}

TEST_F(RunPageTest, SavesEveryKeyAsTyped) {
  WriteKey("SilentTool", "1");
  WriteKey("SilentToolPath", "{InstallDir}\\setup.exe");
  WriteKey("AllowCancelRunApp", "0");
  // The page was already started in SetUp, so keys written since then reach it only through
  // another load.
  rig_->Load(store_, "Project1");
  EXPECT_TRUE(ControlEnabled(page_, IDC_RUN_INSTALLER_ARGUMENTS));
  EXPECT_FALSE(IsChecked(page_, IDC_RUN_ALLOW_CANCEL_APP));
  // The comma and the inner quotes must come back character for character, neither split nor
  // escaped.
  ASSERT_TRUE(TypeInto(page_, IDC_RUN_INSTALLER_ARGUMENTS, "/quiet,\"{InstallDir}\""));
  SaveProject();
  EXPECT_EQ(StoreKey("SilentToolPath"), "{InstallDir}\\setup.exe");
  EXPECT_EQ(StoreKey("SilentToolArg"), "/quiet,\"{InstallDir}\"");
  EXPECT_EQ(StoreKey("RunApp"), "0");
  EXPECT_EQ(StoreKey("AllowCancelRunApp"), "0");
  EXPECT_EQ(StoreKey("HideWizardWindow"), "0");
}

class UninstallPageTest : public ItemPagesTest {
 protected:
  void SetUp() override {
    ItemPagesTest::SetUp();
    StartPage([](ui::PageHost& host) { return std::make_unique<ui::UninstallPage>(host); });
  }
};

TEST_F(UninstallPageTest, DefaultsAndTheSwitchRules) {
  EXPECT_FALSE(IsChecked(page_, IDC_UNINSTALL));
  EXPECT_TRUE(IsChecked(page_, IDC_UNINSTALL_ASK));
  EXPECT_TRUE(IsChecked(page_, IDC_UNINSTALL_CONTROL_PANEL));
  EXPECT_TRUE(IsChecked(page_, IDC_UNINSTALL_SHORTCUT));
  for (int id : {IDC_UNINSTALL_ASK, IDC_UNINSTALL_CONTROL_PANEL, IDC_UNINSTALL_CONTROL_PANEL_NAME,
                 IDC_UNINSTALL_SHORTCUT_NAME, IDC_UNINSTALL_TOOL, IDC_UNINSTALL_PROGRAM})
    EXPECT_FALSE(ControlEnabled(page_, id)) << id;
  // False is the expected result. The box has to stay checked, because the name field must be
  // enabled as soon as the main switch goes on.
  ASSERT_TRUE(SetChecked(page_, IDC_UNINSTALL_CONTROL_PANEL, false) == false);
  // Clicking a disabled box does nothing; with "제거" on, the name follows
  // its own check box.
  ASSERT_TRUE(SetChecked(page_, IDC_UNINSTALL, true));
  EXPECT_TRUE(ControlEnabled(page_, IDC_UNINSTALL_CONTROL_PANEL_NAME));
  ASSERT_TRUE(SetChecked(page_, IDC_UNINSTALL_CONTROL_PANEL, false));
  EXPECT_FALSE(ControlEnabled(page_, IDC_UNINSTALL_CONTROL_PANEL_NAME));
  EXPECT_TRUE(ControlEnabled(page_, IDC_UNINSTALL_SHORTCUT_NAME));
  // The program field needs two switches: the main one, on by now, and IDC_UNINSTALL_TOOL, which
  // is still off.
  EXPECT_FALSE(ControlEnabled(page_, IDC_UNINSTALL_PROGRAM));
  ASSERT_TRUE(SetChecked(page_, IDC_UNINSTALL_TOOL, true));
  EXPECT_TRUE(ControlEnabled(page_, IDC_UNINSTALL_PROGRAM));
  // The main switch overrides the inner ones: the tool and shortcut boxes were not cleared, yet
  // their fields go off.
  ASSERT_TRUE(SetChecked(page_, IDC_UNINSTALL, false));
  EXPECT_FALSE(ControlEnabled(page_, IDC_UNINSTALL_PROGRAM));
  EXPECT_FALSE(ControlEnabled(page_, IDC_UNINSTALL_SHORTCUT_NAME));
}

TEST_F(UninstallPageTest, AnUnknownTypeLoadsAsAskAndSavesAsZero) {
  WriteKey("Uninstall", "1");
  WriteKey("UninstallType", "7");
  WriteKey("CPLUninstall", "0");
  rig_->Load(store_, "Project1");
  EXPECT_TRUE(IsChecked(page_, IDC_UNINSTALL_ASK));
  EXPECT_FALSE(IsChecked(page_, IDC_UNINSTALL_LEAVE));
  EXPECT_FALSE(ControlEnabled(page_, IDC_UNINSTALL_CONTROL_PANEL_NAME));
  SaveProject();
  // The stored 7 is not carried through: it loads as "ask", and the save writes that button's own
  // number, 0.
  EXPECT_EQ(StoreKey("UninstallType"), "0");
  ASSERT_TRUE(SetChecked(page_, IDC_UNINSTALL_LEAVE, true));
  SaveProject();
  EXPECT_EQ(StoreKey("UninstallType"), "2");
  WriteKey("UninstallType", "1");
  // IDC_UNINSTALL_LEAVE is still checked from the step before, so this load must also clear the
  // old button, not just set the new one.
  rig_->Load(store_, "Project1");
  EXPECT_TRUE(IsChecked(page_, IDC_UNINSTALL_DELETE_ALL));
  EXPECT_FALSE(IsChecked(page_, IDC_UNINSTALL_LEAVE));
}

}  // namespace
}  // namespace cg::test
