// The page frame's services in the builder's own process: the image lists
// made at start-up, the file chooser with its remembered folder (the system's
// open dialog answered from a second thread), and the reserved-word lists
// and menus typed into a field.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>

#include <atomic>
#include <string>
#include <thread>

#include "builder/ui/app/builder_images.h"
#include "builder/ui/frame/choose_file.h"
#include "builder/ui/frame/word_lists.h"
#include "tests/support/win32/remove_tree.h"

namespace cg::ui {
namespace {

// Checks the frame's helpers on real windows made in the test process. The chooser and the word
// menu block the thread that opens them, so a helper thread started beforehand finds the window by
// its class, drives it with messages and is joined before results are read. WaitForWindowOfClass
// does the finding for both, polling FindOfClass through EnumWindows until a match or this many
// milliseconds have passed. The folder remembered by one choice carries over into the next, so the
// order of steps in the chooser test matters.
constexpr DWORD kWaitMs = 20000;

std::string ClassOf(HWND window) {
  char name[32] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

// Carries the wanted class in and the match out through the single LPARAM that EnumWindows hands
// to its callback.
struct ClassSearch {
  const char* name;
  HWND found;
};

BOOL CALLBACK FindOfClass(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ClassSearch*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // Other programs' dialogs and menus have the same system class names, so the process must match
  // too; a hidden window is passed over until it is shown.
  if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
      ClassOf(window) == search->name) {
    search->found = window;
    // FALSE ends the enumeration, so the first match is kept.
    return FALSE;
  }
  return TRUE;
}

// A visible top-level window of this process of class name, waited for.
HWND WaitForWindowOfClass(const char* name) {
  ClassSearch search = {name, nullptr};
  DWORD start = GetTickCount();
  // The unsigned difference stays right even when the tick count wraps to zero during the wait.
  while (!search.found && GetTickCount() - start < kWaitMs) {
    EnumWindows(FindOfClass, reinterpret_cast<LPARAM>(&search));
    if (!search.found) Sleep(20);
  }
  return search.found;
}

TEST(BuilderFrame, TheImageListsHoldTheTabsAndTheItemKinds) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  ImageLists lists;
  ASSERT_EQ(MakeImageLists(&lists), StartFault::kNone);
  EXPECT_NE(lists.systemSmall, nullptr);
  EXPECT_EQ(ImageList_GetImageCount(lists.tabs), 9);
  EXPECT_EQ(ImageList_GetImageCount(lists.registryKinds), 4);
  EXPECT_EQ(ImageList_GetImageCount(lists.iniItems), 1);
  int width = 0, height = 0;
  ImageList_GetIconSize(lists.tabs, &width, &height);
  EXPECT_EQ(width, 18);
  DestroyImageLists(&lists);
  EXPECT_EQ(lists.tabs, nullptr);
}

class ChooseFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string* folder : {&first_, &second_}) {
      // Clears what an interrupted run may have left, so both folders start empty.
      test::RemoveTree(*folder);
      CreateDirectoryA(folder->c_str(), nullptr);
    }
    // The chooser is opened with OFN_FILEMUSTEXIST, so the file has to be there. It is opened
    // without sharing, hence closed at once.
    HANDLE file = CreateFileA((first_ + "\\a.txt").c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_ALWAYS, 0, nullptr);
    CloseHandle(file);
  }
  void TearDown() override {
    test::RemoveTree(first_);
    test::RemoveTree(second_);
  }

  // Runs the chooser while a second thread notes the folder the dialog
  // starts in and then chooses name (empty: cancels).
  bool Choose(FileChoice* choice, const std::string& name, std::string* startedIn) {
    std::atomic<bool> answered{false};
    std::thread answer([&] {
      HWND dialog = WaitForWindowOfClass("#32770");
      // With no dialog in time, answered stays false and the check after the join fails.
      if (!dialog) return;
      char folder[MAX_PATH] = "";
      SendMessageA(dialog, CDM_GETFOLDERPATH, sizeof folder, reinterpret_cast<LPARAM>(folder));
      *startedIn = folder;
      if (name.empty()) {
        // Posted, not sent, so this thread doesn't wait while the dialog closes.
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      } else {
        // The name field is cmb13 or edt1 depending on the dialog's style, so both are set.
        SendMessageA(dialog, CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(name.c_str()));
        SendMessageA(dialog, CDM_SETCONTROLTEXT, edt1, reinterpret_cast<LPARAM>(name.c_str()));
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
      }
      answered = true;
    });
    bool chosen = ChooseFile(nullptr, choice);
    // The thread writes to locals of this call and to startedIn, so it must end before they are
    // read or go out of scope.
    answer.join();
    EXPECT_TRUE(answered);
    return chosen;
  }

  std::string first_ = "C:\\cg_choose_first";
  std::string second_ = "C:\\cg_choose_second";
};

TEST_F(ChooseFileTest, ABlankStartFolderIsTheFolderOfTheFileChosenLast) {
  FileChoice choice;
  choice.title = "화일 찾아보기";
  choice.startFolder = first_;
  choice.options = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  std::string startedIn;
  ASSERT_TRUE(Choose(&choice, "a.txt", &startedIn));
  EXPECT_EQ(startedIn, first_);
  EXPECT_EQ(choice.fileName, first_ + "\\a.txt");
  EXPECT_EQ(RememberedFolder(), first_);

  FileChoice again;
  // Spaces alone count as blank. The cancelled choice leaves the remembered folder as it was.
  again.startFolder = "  ";
  EXPECT_FALSE(Choose(&again, "", &startedIn));
  EXPECT_EQ(startedIn, first_);
  EXPECT_EQ(RememberedFolder(), first_);

  // A path that names a folder is remembered itself.
  RememberFolderOf(second_);
  EXPECT_EQ(RememberedFolder(), second_);
  // No such file exists, so the path is not a folder and its parent is remembered.
  RememberFolderOf(second_ + "\\later.txt");
  EXPECT_EQ(RememberedFolder(), second_);
}

TEST(BuilderFrame, WordListsOfferTheirWordsAndTypingReplacesTheSelection) {
  HWND list = CreateWindowA("ComboBox", "", WS_POPUP | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0, 0, 200,
                            200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(list, nullptr);
  FillWordList(list, WordPicker::kDefInstallFolder);
  const char* const words[] = {"{WinDrive}",     "{WinDir}",      "{WinSysDir}",
                               "{ProgramFiles}", "{CommonFiles}", "{Reg}"};
  ASSERT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 6);
  for (int i = 0; i < 6; ++i) {
    char text[64] = "";
    SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, words[i]);
  }
  SetWindowTextA(list, "C:\\Old\\Place");
  // Selects the six characters of "C:\Old"; typing over them leaves "\Place" behind the word.
  SendMessageA(list, CB_SETEDITSEL, 0, MAKELPARAM(0, 6));
  TypeIntoField(list, "{WinDir}");
  char text[64] = "";
  GetWindowTextA(list, text, sizeof text);
  EXPECT_STREQ(text, "{WinDir}\\Place");
  PutCaretAtEnd(list);
  DWORD selection = DWORD(SendMessageA(list, CB_GETEDITSEL, 0, 0));
  // The 8 characters of "{WinDir}" and the 6 of "\Place" put the end at 14; equal start and end
  // mean a bare caret.
  EXPECT_EQ(LOWORD(selection), 14);
  EXPECT_EQ(HIWORD(selection), 14);
  DestroyWindow(list);
}

TEST(BuilderFrame, TheWordMenuTypesTheChosenWordAtTheCaret) {
  HWND owner = CreateWindowA("Static", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  HWND button = CreateWindowA("Button", "<", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, owner, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  HWND field = CreateWindowA("Edit", "", WS_CHILD | WS_VISIBLE, 30, 0, 250, 20, owner, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  SetWindowTextA(field, "-dir ");
  // Puts the caret after the five characters of "-dir ", where the word has to land.
  SendMessageA(field, EM_SETSEL, 5, 5);
  // The second entry of the arguments' menu of a shortcut: {WinDrive}.
  std::thread choose([] {
    HWND menu = WaitForWindowOfClass("#32768");
    if (!menu) return;
    // A menu opens with nothing highlighted: the first Down reaches entry one, the second entry
    // two, and Return picks it.
    for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN}) {
      PostMessageA(menu, WM_KEYDOWN, key, 0);
      Sleep(50);
    }
  });
  // Returns once the menu is gone, so the key-sending thread has to be running already.
  OpenWordMenu(owner, button, field, WordPicker::kShortcutArguments);
  choose.join();
  char text[64] = "";
  GetWindowTextA(field, text, sizeof text);
  EXPECT_STREQ(text, "-dir {WinDrive}");
  EXPECT_EQ(GetFocus(), field);
  // Takes the button and the field with it, as they are its children.
  DestroyWindow(owner);
}

}  // namespace
}  // namespace cg::ui
