// The item pages in the running builder, driven from another process: the
// build's stop on a faulty list entry opens the modify dialog on it, and a
// list that takes keys and clicks while its dialog is open opens no second
// one.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "builder/ui/resource_ids.h"
#include "tests/e2e/builder/build_fixture.h"

namespace cg::test {
namespace {

constexpr int kShortcutsPage = 3;
constexpr int kOtherFilesPage = 4;
constexpr char kBuildCaption[] = "설치화일 만들기";
constexpr char kShortcutModify[] = "단축 아이콘 수정";
constexpr char kOtherFileModify[] = "기타 화일 수정";

struct DialogCount {
  DWORD processId;
  const char* caption;
  int count;
};

BOOL CALLBACK CountDialog(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<DialogCount*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window) &&
      WindowCaption(window) == search->caption)
    ++search->count;
  return TRUE;
}

// The visible windows of the builder with this caption.
int DialogsWithCaption(const Builder& builder, const char* caption) {
  DialogCount search = {builder.Process().Id(), caption, 0};
  EnumWindows(CountDialog, reinterpret_cast<LPARAM>(&search));
  return search.count;
}

void PostKey(HWND window, WPARAM key) {
  PostMessageA(window, WM_KEYDOWN, key, 0);
  PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

UINT RowState(HWND list, int row) {
  return UINT(SendMessageA(list, LVM_GETITEMSTATE, row, LVIS_SELECTED | LVIS_FOCUSED));
}

// A store with one project, Project1, of these key lines.
void WriteStore(const BuilderFolder& folder, const std::string& keyLines) {
  ASSERT_TRUE(WriteFileBytes(
      folder.Store(),
      "[Project]\r\nActiveProject=Project1\r\nProject1=항목\r\n[Project1]\r\n" + keyLines));
}

TEST(BuilderItemPages, KeysAndClicksThatReachTheListWhileItsDialogIsOpenAreIgnored) {
  BuilderFolder folder("item_busy");
  ASSERT_TRUE(folder.Ready());
  std::string app = folder.Path() + "\\app.exe";
  ASSERT_TRUE(WriteFileBytes(app, "MZ"));
  WriteStore(folder, "Shortcut=1\r\nShortcut1=First," + app + ",{DeskTop},,,\r\nShortcut2=Second," +
                         app + ",{DeskTop},,,\r\n");
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());
  ASSERT_TRUE(builder.ShowPage(kShortcutsPage));
  HWND page = builder.Page(kShortcutsPage);
  HWND list = GetDlgItem(page, IDC_SHORTCUTS_LIST);
  PostKey(list, VK_END);
  PostKey(list, VK_RETURN);
  HWND dialog = builder.WaitForDialog(kShortcutModify);
  ASSERT_NE(dialog, nullptr) << DescribeWindows(builder.Process().Id());
  EXPECT_EQ(ControlText(dialog, IDC_SHORTCUT_NAME), "Second");

  // The list is a child of the disabled main window, not disabled itself:
  // posted keys and clicks still reach it and its buttons.
  PostKey(list, VK_RETURN);
  PostKey(list, VK_DELETE);
  EXPECT_TRUE(ClickButton(page, IDC_SHORTCUTS_EDIT));
  EXPECT_TRUE(ClickButton(page, IDC_SHORTCUTS_ADD));
  EXPECT_TRUE(builder.NoBoxWithin(500));
  EXPECT_EQ(DialogsWithCaption(builder, kShortcutModify), 1);
  EXPECT_EQ(builder.WaitForDialog("단축 아이콘 추가", 0), nullptr);
  ASSERT_TRUE(ClickButton(dialog, IDC_ITEM_CANCEL));
  ASSERT_TRUE(WaitForBoxClosed(dialog));
  EXPECT_EQ(builder.WaitForDialog(kShortcutModify, 1000), nullptr)
      << DescribeWindows(builder.Process().Id());
  EXPECT_TRUE(builder.NoBoxWithin(200));

  // Once it is closed, Enter opens it again.
  PostKey(list, VK_RETURN);
  dialog = builder.WaitForDialog(kShortcutModify);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(ClickButton(dialog, IDC_ITEM_CANCEL));
  ASSERT_TRUE(WaitForBoxClosed(dialog));
  EXPECT_EQ(builder.Close(), 0);
}

// The build stops on the faulty entry of a list with the modify dialog open
// on it: a shortcut whose target is missing, then, once that is mended in
// the dialog, an other file that is missing.
TEST(BuilderItemPages, TheBuildStopsOnAFaultyEntryWithItsModifyDialogOpen) {
  BuilderFolder folder("item_stops");
  ASSERT_TRUE(folder.Ready());
  GeneralFields fields = BuildableFields(folder.Path());
  std::string readme = fields.sourceFolder + "\\읽어보기.txt";
  std::string extra = folder.Path() + "\\extra.dll";
  ASSERT_TRUE(WriteFileBytes(extra, "library"));
  const std::string missing = folder.Path() + "\\missing";
  WriteStore(folder, "Title=" + fields.title + "\r\nSourceFolder=" + fields.sourceFolder +
                         "\r\nDefInstallFolder=" + fields.installFolder + "\r\nOutputFolder=" +
                         fields.outputFolder + "\r\nOutputFilename=" + fields.fileName +
                         "\r\nShortcut=1\r\nProgramGroupName=그룹\r\n" + "Shortcut1=하나," +
                         readme + ",{ProgramGroup},,,\r\n" + "Shortcut2=없는 대상," + missing +
                         "\\app.exe,{ProgramGroup},,,\r\n" + "Shortcut3=셋," + readme +
                         ",{DeskTop},,,\r\n" + "MiscFile=1\r\nMiscFile1=" + extra +
                         ",{WinSysDir},0,1,0,0,0\r\n" + "MiscFile2=" + missing +
                         "\\b.dll,{WinSysDir},0,1,0,0,0\r\n");
  std::string setup = fields.outputFolder + "\\" + fields.fileName;
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());

  struct Stop {
    int page, list;
    const char* text;
    const char* modifyCaption;
    int field;
    std::string shown;
  } stops[] = {
      {kShortcutsPage, IDC_SHORTCUTS_LIST,
       "단축 아이콘의 대상 화일 중 찾을 수 없는 화일이 있습니다.", kShortcutModify,
       IDC_SHORTCUT_TARGET, missing + "\\app.exe"},
      {kOtherFilesPage, IDC_OTHER_FILES_LIST, "기타 화일 중 찾을 수 없는 화일이 있습니다.",
       kOtherFileModify, IDC_OTHER_FILE_FILES, missing + "\\b.dll"},
  };
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.text);
    ASSERT_TRUE(ClickButton(builder.Window(), IDC_BUILD));
    SeenBox box;
    ASSERT_TRUE(builder.WaitForBox(&box)) << DescribeWindows(builder.Process().Id());
    EXPECT_EQ(box.caption, kBuildCaption);
    EXPECT_EQ(box.text, stop.text);
    ASSERT_TRUE(AnswerBox(box.window, IDOK));
    HWND dialog = builder.WaitForDialog(stop.modifyCaption);
    ASSERT_NE(dialog, nullptr) << DescribeWindows(builder.Process().Id());
    EXPECT_EQ(ControlText(dialog, stop.field), stop.shown);
    EXPECT_EQ(builder.ShownPage(), stop.page);
    // The second entry alone is the selected one, so the dialog edits it.
    HWND list = GetDlgItem(builder.Page(stop.page), stop.list);
    for (int row = 0; row < int(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); ++row)
      EXPECT_EQ(RowState(list, row), row == 1 ? UINT(LVIS_SELECTED | LVIS_FOCUSED) : 0u) << row;
    if (stop.page == kShortcutsPage) {
      // Mended in the dialog, the shortcut passes the next build.
      ASSERT_TRUE(TypeText(dialog, IDC_SHORTCUT_TARGET, readme));
      ASSERT_TRUE(ClickButton(dialog, IDC_ITEM_OK));
    } else {
      ASSERT_TRUE(ClickButton(dialog, IDC_ITEM_CANCEL));
    }
    ASSERT_TRUE(WaitForBoxClosed(dialog));
    EXPECT_FALSE(FileExists(setup));
  }
  EXPECT_EQ(builder.Close(), 0);
  EXPECT_EQ(StoreValue(folder.Store(), "Project1", "Shortcut2"),
            "없는 대상," + readme + ",{ProgramGroup},,,");
  EXPECT_EQ(StoreValue(folder.Store(), "Project1", "MiscFile2"),
            missing + "\\b.dll,{WinSysDir},0,1,0,0,0");
}

}  // namespace
}  // namespace cg::test
