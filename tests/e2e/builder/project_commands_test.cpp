// The builder's main window driven from another process: the store of a
// first start, the project commands with their dialogs and messages, the
// window's place, and folders handed over on the command line and by a
// second start.
#include <gtest/gtest.h>

#include "builder/ui/resource_ids.h"
#include "settings/store_layout.h"
#include "settings/store_messages.h"
#include "tests/e2e/builder/builder_driver.h"

namespace cg::test {
namespace {

constexpr DWORD kQuietMs = 700;

// Types into a field and presses a button of a dialog, as the author does.
void TypeAndPress(HWND dialog, int field, const std::string& text, int button) {
  ASSERT_TRUE(TypeText(dialog, field, text));
  ASSERT_TRUE(ClickButton(dialog, button));
}

// Opens the new-project dialog, names the project and confirms it.
void NewProject(const Builder& builder, const std::string& name) {
  ASSERT_TRUE(ClickButton(builder.Window(), IDC_NEW_PROJECT));
  HWND dialog = builder.WaitForDialog("새 프로젝트 만들기");
  ASSERT_NE(dialog, nullptr);
  TypeAndPress(dialog, IDC_PROJECT_NAME, name, IDC_PROJECT_NAME_OK);
  ASSERT_TRUE(WaitForBoxClosed(dialog));
}

// Renames the active project and expects the refusal text, or none.
void Rename(const Builder& builder, const std::string& name, const char* refusal) {
  ASSERT_TRUE(ClickButton(builder.Window(), IDC_RENAME_PROJECT));
  HWND dialog = builder.WaitForDialog("프로젝트 이름 바꾸기");
  ASSERT_NE(dialog, nullptr);
  TypeAndPress(dialog, IDC_PROJECT_NAME, name, IDC_PROJECT_NAME_OK);
  if (!refusal) {
    ASSERT_TRUE(WaitForBoxClosed(dialog));
    return;
  }
  SeenBox box;
  ASSERT_TRUE(builder.WaitForBox(&box));
  EXPECT_EQ(box.caption, kRenameProjectCaption);
  EXPECT_EQ(box.text, refusal);
  AnswerBox(box.window, IDOK);
  ASSERT_TRUE(WaitForBoxClosed(box.window));
  // The dialog stays with the name selected; the author cancels it.
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_TRUE(builder.WaitForFocus(IDC_PROJECT_NAME));
  ASSERT_TRUE(ClickButton(dialog, IDC_PROJECT_NAME_CANCEL));
  ASSERT_TRUE(WaitForBoxClosed(dialog));
}

void WriteStore(const BuilderFolder& folder, const std::string& text) {
  ASSERT_TRUE(WriteFileBytes(folder.Store(), text));
}

TEST(BuilderProjects, FirstStartWritesTheSkeletonStoreAndCentresTheWindow) {
  BuilderFolder folder("first_start");
  ASSERT_TRUE(folder.Ready());
  Builder builder(folder);
  ASSERT_TRUE(builder.Started()) << DescribeWindows(builder.Process().Id());
  EXPECT_EQ(ReadFileBytes(folder.Store()),
            "[WindowPos]\r\nXPos=\r\nYPos=\r\n[Project]\r\nActiveProject=\r\n");
  EXPECT_TRUE(builder.Projects().empty());
  EXPECT_EQ(builder.ShownPage(), 0);
  // The pages show the defaults of a project without keys.
  HWND general = builder.Page(0);
  EXPECT_EQ(ControlText(general, IDC_LANGUAGE), "한글");
  EXPECT_EQ(ControlText(general, IDC_VOLUME_SIZE), "단일 볼륨");
  EXPECT_TRUE(IsChecked(general, IDC_CONFIRM_OVERWRITE));
  EXPECT_FALSE(IsChecked(general, IDC_NEED_RESTART));

  RECT rect;
  GetWindowRect(builder.Window(), &rect);
  long width = rect.right - rect.left, height = rect.bottom - rect.top;
  EXPECT_EQ(rect.left, GetSystemMetrics(SM_CXSCREEN) / 2 - width / 2);
  EXPECT_EQ(rect.top, GetSystemMetrics(SM_CYSCREEN) / 2 - height / 2);

  // Every folder of the shell gets the command that starts this builder.
  char command[600] = "";
  LONG size = sizeof command;
  ASSERT_EQ(
      RegQueryValueA(HKEY_CLASSES_ROOT, "Folder\\shell\\설치화일 만들기\\command", command, &size),
      ERROR_SUCCESS);
  EXPECT_EQ(std::string(command), "\"" + folder.Program() + "\" %1");

  // Tab walks the project controls, the tabs, then the shown page's fields.
  ASSERT_TRUE(builder.WaitForFocus(IDC_PROJECT_LIST));
  for (int next : {IDC_NEW_PROJECT, IDC_RENAME_PROJECT, IDC_DELETE_PROJECT, IDC_PAGE_TABS,
                   IDC_TITLE, IDC_SOURCE_FOLDER}) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(builder.Window(), nullptr), &info));
    PostMessageA(info.hwndFocus, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_TRUE(builder.WaitForFocus(next)) << next << " " << builder.FocusedControl();
  }
  // Enter and Escape do nothing in the main window.
  for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(builder.Window(), nullptr), &info));
    PostMessageA(info.hwndFocus, WM_KEYDOWN, key, 0);
    EXPECT_TRUE(builder.NoBoxWithin(300));
    EXPECT_TRUE(IsWindowVisible(builder.Window()));
  }

  EXPECT_EQ(builder.Close(), 0);
  EXPECT_EQ(StoreValue(folder.Store(), "WindowPos", "XPos"), std::to_string(rect.left));
  EXPECT_EQ(StoreValue(folder.Store(), "WindowPos", "YPos"), std::to_string(rect.top));
}

TEST(BuilderProjects, CreateRenameSwitchAndDeleteAsTheStoreSays) {
  BuilderFolder folder("projects");
  ASSERT_TRUE(folder.Ready());
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());

  NewProject(builder, "Alpha");
  EXPECT_EQ(builder.Projects(), (std::vector<std::string>{"Alpha"}));
  EXPECT_EQ(builder.ShownPage(), 0);
  EXPECT_TRUE(builder.WaitForFocus(IDC_TITLE));
  EXPECT_EQ(StoreValue(folder.Store(), "Project", "Project1"), "Alpha");
  EXPECT_EQ(StoreValue(folder.Store(), "Project", "ActiveProject"), "Project1");
  ASSERT_TRUE(TypeText(builder.Page(0), IDC_TITLE, "알파 제품"));

  NewProject(builder, "  Beta\\ ");
  EXPECT_EQ(builder.Projects(), (std::vector<std::string>{"Beta", "Alpha"}));
  EXPECT_EQ(ControlText(builder.Page(0), IDC_TITLE), "");
  // Creating saved the project left behind.
  EXPECT_EQ(StoreValue(folder.Store(), "Project1", "Title"), "알파 제품");

  Rename(builder, "ALPHA", kRenameNameTakenText);
  Rename(builder, "BETA", kRenameNameTakenText);
  Rename(builder, "   ", kRenameEmptyNameText);
  Rename(builder, "Gamma", nullptr);
  EXPECT_EQ(builder.Projects(), (std::vector<std::string>{"Gamma", "Alpha"}));
  EXPECT_EQ(StoreValue(folder.Store(), "Project", "Project2"), "Gamma");

  ASSERT_TRUE(TypeText(builder.Page(0), IDC_TITLE, "감마 제품"));
  ASSERT_TRUE(builder.ChooseProject("Alpha"));
  EXPECT_EQ(ControlText(builder.Page(0), IDC_TITLE), "알파 제품");
  ASSERT_TRUE(builder.ChooseProject("Gamma"));
  EXPECT_EQ(ControlText(builder.Page(0), IDC_TITLE), "감마 제품");

  // The delete question defaults to No; No keeps the project.
  for (int answer : {IDNO, IDYES}) {
    ASSERT_TRUE(ClickButton(builder.Window(), IDC_DELETE_PROJECT));
    SeenBox box;
    ASSERT_TRUE(builder.WaitForBox(&box));
    EXPECT_EQ(box.caption, kDeleteProjectCaption);
    EXPECT_EQ(box.text, "'Gamma' 프로젝트를 삭제하시겠습니까?");
    EXPECT_EQ(DefaultButton(box.window), IDNO);
    AnswerBox(box.window, answer);
    ASSERT_TRUE(WaitForBoxClosed(box.window));
  }
  EXPECT_EQ(builder.Projects(), (std::vector<std::string>{"Alpha"}));
  EXPECT_EQ(builder.SelectedProject(), "Alpha");
  EXPECT_EQ(ControlText(builder.Page(0), IDC_TITLE), "알파 제품");
  EXPECT_EQ(StoreValue(folder.Store(), "Project", "Project2"), "");
  EXPECT_TRUE(SectionLines(folder.Store(), "Project2").empty());

  // The last project gone, the pages show defaults and the project commands
  // that need one do nothing.
  ASSERT_TRUE(ClickButton(builder.Window(), IDC_DELETE_PROJECT));
  SeenBox box;
  ASSERT_TRUE(builder.WaitForBox(&box));
  AnswerBox(box.window, IDYES);
  ASSERT_TRUE(WaitForBoxClosed(box.window));
  EXPECT_TRUE(builder.Projects().empty());
  EXPECT_EQ(ControlText(builder.Page(0), IDC_TITLE), "");
  EXPECT_EQ(StoreValue(folder.Store(), "Project", "ActiveProject"), "");
  for (int command : {IDC_RENAME_PROJECT, IDC_DELETE_PROJECT, IDC_BUILD}) {
    ASSERT_TRUE(ClickButton(builder.Window(), command));
    EXPECT_TRUE(builder.NoBoxWithin(kQuietMs));
    EXPECT_EQ(builder.WaitForDialog("프로젝트 이름 바꾸기", 0), nullptr);
  }
  EXPECT_EQ(builder.Close(), 0);
}

TEST(BuilderProjects, TheThirtyFirstProjectIsRefusedAndItsDialogStays) {
  BuilderFolder folder("thirty");
  ASSERT_TRUE(folder.Ready());
  std::string store = "[Project]\r\nActiveProject=Project1\r\n";
  for (int i = 1; i <= 30; ++i)
    store += "Project" + std::to_string(i) + "=P" + std::to_string(i) + "\r\n";
  WriteStore(folder, store);
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());
  EXPECT_EQ(builder.Projects().size(), 30u);
  EXPECT_EQ(builder.Projects().front(), "P30");

  ASSERT_TRUE(ClickButton(builder.Window(), IDC_NEW_PROJECT));
  HWND dialog = builder.WaitForDialog("새 프로젝트 만들기");
  ASSERT_NE(dialog, nullptr);
  // The dialog opens centred on the main window.
  RECT main, popup;
  GetWindowRect(builder.Window(), &main);
  GetWindowRect(dialog, &popup);
  EXPECT_EQ(popup.left, main.left + (main.right - main.left) / 2 - (popup.right - popup.left) / 2);
  EXPECT_EQ(popup.top, main.top + (main.bottom - main.top) / 2 - (popup.bottom - popup.top) / 2);
  // Confirming an untouched field only selects it.
  ASSERT_TRUE(ClickButton(dialog, IDC_PROJECT_NAME_OK));
  EXPECT_TRUE(builder.NoBoxWithin(kQuietMs));
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_TRUE(builder.WaitForFocus(IDC_PROJECT_NAME));

  TypeAndPress(dialog, IDC_PROJECT_NAME, "서른한째", IDC_PROJECT_NAME_OK);
  SeenBox box;
  ASSERT_TRUE(builder.WaitForBox(&box));
  EXPECT_EQ(box.caption, kCreateProjectCaption);
  EXPECT_EQ(box.text, kCreateProjectFailedText);
  AnswerBox(box.window, IDOK);
  ASSERT_TRUE(WaitForBoxClosed(box.window));
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_EQ(ControlText(dialog, IDC_PROJECT_NAME), "서른한째");
  EXPECT_EQ(builder.Projects().size(), 30u);
  ASSERT_TRUE(PostCloseCommand(dialog));
  ASSERT_TRUE(WaitForBoxClosed(dialog));
  EXPECT_EQ(builder.Close(), 0);
}

TEST(BuilderProjects, TheWindowStaysOnTheScreenAndItsPlaceIsKept) {
  BuilderFolder folder("place");
  ASSERT_TRUE(folder.Ready());
  WriteStore(folder, "[WindowPos]\r\nXPos=5000\r\nYPos=-300\r\n[Project]\r\nActiveProject=\r\n");
  // An atom left behind by a builder that is gone does not keep a new one
  // from starting, and is left as it is.
  ATOM leftOver = GlobalAddAtomA("Cargomaker");
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());
  RECT rect;
  GetWindowRect(builder.Window(), &rect);
  long width = rect.right - rect.left;
  EXPECT_EQ(rect.left, GetSystemMetrics(SM_CXSCREEN) - width);
  EXPECT_EQ(rect.top, 0);

  // A smaller display pulls the window back onto it.
  SendMessageA(builder.Window(), WM_DISPLAYCHANGE, 24, MAKELPARAM(400, 300));
  GetWindowRect(builder.Window(), &rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);

  SetWindowPos(builder.Window(), nullptr, 100, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(builder.Close(), 0);
  EXPECT_EQ(GlobalFindAtomA("Cargomaker"), leftOver);
  GlobalDeleteAtom(leftOver);
  EXPECT_EQ(StoreValue(folder.Store(), "WindowPos", "XPos"), "100");
  EXPECT_EQ(StoreValue(folder.Store(), "WindowPos", "YPos"), "120");
}

TEST(BuilderProjects, FoldersFromTheCommandLineAndASecondStartBecomeTheTemporaryProject) {
  BuilderFolder folder("folders");
  ASSERT_TRUE(folder.Ready());
  WriteStore(folder, "[Project]\r\nActiveProject=Project1\r\nProject1=Kept\r\n");
  std::string first = folder.Path() + "\\My App";
  Builder builder(folder, "\"" + first + "\"");
  ASSERT_TRUE(builder.Started());
  HWND general = builder.Page(0);
  ASSERT_TRUE(WaitForControlText(general, IDC_TITLE, "My App"));
  EXPECT_EQ(builder.Projects(), (std::vector<std::string>{kTemporaryProjectName, "Kept"}));
  EXPECT_EQ(builder.SelectedProject(), kTemporaryProjectName);
  EXPECT_EQ(ControlText(general, IDC_SOURCE_FOLDER), first);
  EXPECT_EQ(ControlText(general, IDC_INSTALL_FOLDER), "My App");
  EXPECT_EQ(ControlText(general, IDC_OUTPUT_FOLDER), folder.Path());
  EXPECT_EQ(ControlText(general, IDC_FILE_NAME), "My App.exe");
  EXPECT_TRUE(builder.WaitForFocus(IDC_TITLE));

  // A second start hands its folder over and ends; the temporary project is
  // replaced, not added.
  std::string second = folder.Path() + "\\Other Tool";
  {
    StartedProcess start("\"" + folder.Program() + "\" " + second);
    DWORD code = 1;
    ASSERT_TRUE(start.WaitForExit(&code));
    EXPECT_EQ(code, 0u);
  }
  ASSERT_TRUE(WaitForControlText(general, IDC_TITLE, "Other Tool"));
  EXPECT_EQ(builder.Projects(), (std::vector<std::string>{kTemporaryProjectName, "Kept"}));
  EXPECT_EQ(ControlText(general, IDC_SOURCE_FOLDER), second);

  // A command line too long for an atom's name only brings the builder to
  // the front.
  {
    StartedProcess start("\"" + folder.Program() + "\" C:\\" + std::string(300, 'x'));
    DWORD code = 1;
    ASSERT_TRUE(start.WaitForExit(&code));
    EXPECT_EQ(code, 0u);
  }
  EXPECT_EQ(ControlText(general, IDC_TITLE), "Other Tool");

  // A second start without a folder only brings the builder back.
  ShowWindow(builder.Window(), SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(builder.Window()));
  {
    StartedProcess start("\"" + folder.Program() + "\"");
    DWORD code = 1;
    ASSERT_TRUE(start.WaitForExit(&code));
    EXPECT_EQ(code, 0u);
  }
  EXPECT_FALSE(IsIconic(builder.Window()));
  EXPECT_EQ(ControlText(general, IDC_TITLE), "Other Tool");
  EXPECT_EQ(builder.Close(), 0);
  EXPECT_EQ(StoreValue(folder.Store(), "Project2", "SourceFolder"), second);
}

}  // namespace
}  // namespace cg::test
