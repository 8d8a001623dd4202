// The Info page and its text editor on the rig, driven through their
// controls by number: the switches and their groups, loading and saving the
// keys, the editor's files (relative paths, the size limit, unnamed texts,
// failed writes), its close questions, the buttons while it is open, and the
// post-install document opened by the browser or its associated program.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder/ui/pages/info_page.h"
#include "builder/ui/resource_ids.h"
#include "tests/support/win32/wizard_driver.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/win32/package_maker.h"
#include "tests/support/win32/text_files.h"
#include "tests/win/builder/ui/page_checks.h"
#include "tests/win/builder/ui/page_rig.h"

namespace cg::test {
namespace {

const char kProject[] = "Project1";
const char kOpenedMarker[] = "C:\\cg_opened_by_shell.txt";

// The open and save dialogs' file name field and folder.
std::string DialogFileName(HWND dialog) {
  char name[MAX_PATH] = "";
  SendMessageA(dialog, CDM_GETSPEC, sizeof name, LPARAM(name));
  return name;
}

std::string DialogFolder(HWND dialog) {
  char folder[MAX_PATH] = "";
  SendMessageA(dialog, CDM_GETFOLDERPATH, sizeof folder, LPARAM(folder));
  return folder;
}

// Types text over the editor's whole text as the keyboard would: a
// multi-line field tells its owner of changes made by typing, not of texts
// set whole.
bool TypeIntoEditor(HWND editor, const std::string& text) {
  HWND field = GetDlgItem(editor, IDC_EDITOR_TEXT);
  if (!field || !IsWindowEnabled(field)) return false;
  SendMessageA(field, EM_SETSEL, 0, -1);
  SendMessageA(field, EM_REPLACESEL, TRUE, LPARAM(text.c_str()));
  return true;
}

// No file of the scratch folder beginning with the temporary prefix.
bool NoTemporaryLeft(const ScratchFolder& folder) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(folder.Child("_cg*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return true;
  FindClose(search);
  return false;
}

class InfoPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DeleteFileA(kOpenedMarker);
    rig_ = std::make_unique<PageRig>(
        [](ui::PageHost& host) { return std::make_unique<ui::InfoPage>(host); });
    ASSERT_TRUE(rig_->Ready());
    page_ = rig_->Page();
    rig_->SetGeneralField(IDC_SOURCE_FOLDER, " " + folder_.Path() + "\\ ");
  }
  void TearDown() override {
    rig_.reset();

    DeleteFileA(kOpenedMarker);
  }

  std::string Store() const { return folder_.Child("CargoMkr.prj"); }
  // Loads a project whose section holds lines.
  void LoadProject(const std::string& lines) {
    ASSERT_TRUE(WriteTextFile(Store(), "[Project1]\r\n" + lines));
    rig_->Load(Store(), kProject);
  }
  // Presses a button of the page and waits for the box it shows.
  SeenBox PressForBox(int button) {
    SeenBox seen;
    EXPECT_TRUE(WaitFor([&] { return ControlEnabled(page_, button); })) << button;
    EXPECT_TRUE(ClickButton(page_, button)) << button;
    EXPECT_TRUE(rig_->WaitForBox(&seen)) << "no box after " << button;
    return seen;
  }
  // Answers a box and waits for it to go.
  void Answer(const SeenBox& box, int answer) {
    ASSERT_TRUE(AnswerBox(box.window, answer));
    ASSERT_TRUE(WaitForBoxClosed(box.window));
  }
  // The editor with this caption, opened by the page's edit button.
  HWND OpenEditor(int editButton, const std::string& caption) {
    // A closing editor gives the buttons back as its window goes.
    EXPECT_TRUE(WaitFor([&] { return ControlEnabled(page_, editButton); }));
    EXPECT_TRUE(ClickButton(page_, editButton));
    return rig_->WaitForDialog(caption);
  }
  bool NothingOpensWithin(DWORD ms) {
    SeenBox seen;
    Sleep(ms);
    return FindPage(GetCurrentProcessId()) == nullptr && !rig_->WaitForBox(&seen, 0);
  }

  ScratchFolder folder_{"정보 페이지"};
  std::unique_ptr<PageRig> rig_;
  HWND page_ = nullptr;
};

TEST_F(InfoPageTest, SwitchesEnableTheirGroupsAndKeysAreSavedInOrder) {
  // No project: the defaults, every group off.
  rig_->Load(Store(), "");
  EXPECT_FALSE(IsChecked(page_, IDC_INFO_LICENSE));
  EXPECT_TRUE(IsChecked(page_, IDC_INFO_ALLOW_CANCEL_POST_INFO));
  for (int id : {IDC_INFO_LICENSE_LABEL, IDC_INFO_LICENSE_FILE, IDC_INFO_LICENSE_BROWSE,
                 IDC_INFO_LICENSE_EDIT, IDC_INFO_POST_INFO_FILE, IDC_INFO_ALLOW_CANCEL_POST_INFO})
    EXPECT_FALSE(ControlEnabled(page_, id)) << id;

  LoadProject(
      "LicenseInfo=1\r\nLicenseInfoPath=license.txt\r\nPreInfo=0\r\nPreInfoPath=C:\\pre.txt\r\n"
      "PostInfo=1\r\nPostInfoPath=http://www.example.org/\r\nAllowCancelPostInfo=0\r\n");
  EXPECT_TRUE(IsChecked(page_, IDC_INFO_LICENSE));
  EXPECT_EQ(ControlText(page_, IDC_INFO_LICENSE_FILE), "license.txt");
  EXPECT_TRUE(ControlEnabled(page_, IDC_INFO_LICENSE_EDIT));
  EXPECT_EQ(ControlText(page_, IDC_INFO_PRE_INFO_FILE), "C:\\pre.txt");
  EXPECT_FALSE(ControlEnabled(page_, IDC_INFO_PRE_INFO_BROWSE));
  EXPECT_FALSE(IsChecked(page_, IDC_INFO_ALLOW_CANCEL_POST_INFO));
  EXPECT_TRUE(ControlEnabled(page_, IDC_INFO_ALLOW_CANCEL_POST_INFO));

  // Turning the post-install switch off also disables its second switch.
  ASSERT_TRUE(ClickButton(page_, IDC_INFO_POST_INFO));
  ASSERT_TRUE(WaitFor([&] { return !ControlEnabled(page_, IDC_INFO_ALLOW_CANCEL_POST_INFO); }));
  EXPECT_FALSE(ControlEnabled(page_, IDC_INFO_POST_INFO_EDIT));
  ASSERT_TRUE(ClickButton(page_, IDC_INFO_PRE_INFO));
  ASSERT_TRUE(WaitFor([&] { return ControlEnabled(page_, IDC_INFO_PRE_INFO_EDIT); }));
  ASSERT_TRUE(TypeText(page_, IDC_INFO_PRE_INFO_FILE, "pre, edited.txt"));

  rig_->Save(Store(), kProject);
  EXPECT_EQ(
      SectionLines(Store(), kProject),
      (std::vector<std::string>{"LicenseInfo=1", "LicenseInfoPath=license.txt", "PreInfo=1",
                                "PreInfoPath=pre, edited.txt", "PostInfo=0",
                                "PostInfoPath=http://www.example.org/", "AllowCancelPostInfo=0"}));
}

TEST_F(InfoPageTest, RelativePathOpensTheSourceFolderFileAndSavingGivesTheFullPath) {
  std::string file = folder_.Child("license.txt");
  ASSERT_TRUE(WriteTextFile(file, "first line\r\nsecond line\r\n"));
  LoadProject("LicenseInfo=1\r\nLicenseInfoPath=  license.txt\r\n");
  HWND editor = OpenEditor(IDC_INFO_LICENSE_EDIT, "라이센스 정보화일 편집 - " + file);
  ASSERT_NE(editor, nullptr) << DescribeWindows(GetCurrentProcessId());
  EXPECT_EQ(ControlText(editor, IDC_EDITOR_TEXT), "first line\r\nsecond line\r\n");
  EXPECT_FALSE(ControlEnabled(editor, IDC_EDITOR_SAVE)) << "nothing to save yet";

  ASSERT_TRUE(TypeIntoEditor(editor, "changed\r\n"));
  ASSERT_TRUE(WaitFor([&] { return ControlEnabled(editor, IDC_EDITOR_SAVE); }));
  ASSERT_TRUE(ClickButton(editor, IDC_EDITOR_SAVE));
  ASSERT_TRUE(WaitFor([&] { return !ControlEnabled(editor, IDC_EDITOR_SAVE); }));
  EXPECT_EQ(ReadTextFile(file), "changed\r\n");
  EXPECT_EQ(ControlText(page_, IDC_INFO_LICENSE_FILE), file);
  EXPECT_EQ(WindowCaption(editor), "라이센스 정보화일 편집 - " + file);
  EXPECT_TRUE(NoTemporaryLeft(folder_)) << "nothing is left beside the file";

  // Unchanged: closing asks nothing.
  ASSERT_TRUE(ClickButton(editor, IDC_EDITOR_CLOSE));
  EXPECT_TRUE(WaitForBoxClosed(editor));
}

TEST_F(InfoPageTest, TextsUpTo65535BytesOpenLargerOnesAreRefused) {
  std::string largest(65535, 'a');
  for (size_t i = 80; i < largest.size(); i += 81) largest[i] = '\n';
  ASSERT_TRUE(WriteTextFile(folder_.Child("largest.txt"), largest));
  ASSERT_TRUE(WriteTextFile(folder_.Child("larger.txt"), largest + "b"));
  LoadProject("PreInfo=1\r\nPreInfoPath=largest.txt\r\n");
  HWND editor = OpenEditor(IDC_INFO_PRE_INFO_EDIT,
                           "설치 전 보일 정보화일 편집 - " + folder_.Child("largest.txt"));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(SendMessageA(GetDlgItem(editor, IDC_EDITOR_TEXT), WM_GETTEXTLENGTH, 0, 0), 65535);
  ASSERT_TRUE(ClickButton(editor, IDC_EDITOR_CLOSE));
  ASSERT_TRUE(WaitForBoxClosed(editor));

  ASSERT_TRUE(TypeText(page_, IDC_INFO_PRE_INFO_FILE, "larger.txt"));
  SeenBox box = PressForBox(IDC_INFO_PRE_INFO_EDIT);
  EXPECT_EQ(box.text, "화일이 너무 큽니다.");
  EXPECT_EQ(box.caption, "설치 전 보일 정보화일 편집");
  Answer(box, IDOK);
  EXPECT_TRUE(NothingOpensWithin(300)) << "no editor";
  EXPECT_TRUE(ControlEnabled(page_, IDC_INFO_PRE_INFO_EDIT));
}

TEST_F(InfoPageTest, UnnamedTextIsProposedAsUnnamedAndStoredWithTxt) {
  LoadProject("LicenseInfo=1\r\nLicenseInfoPath=\r\n");
  SeenBox box = PressForBox(IDC_INFO_LICENSE_EDIT);
  EXPECT_EQ(box.text, "아직 화일을 지정하지 않았습니다.\n\n지금 새 화일을 작성하시겠습니까?");
  EXPECT_EQ(box.caption, "라이센스 정보화일 편집");
  Answer(box, IDYES);
  HWND editor = rig_->WaitForDialog("라이센스 정보화일 편집 - 이름 없음");
  ASSERT_NE(editor, nullptr) << DescribeWindows(GetCurrentProcessId());
  EXPECT_EQ(ControlText(editor, IDC_EDITOR_TEXT), "");
  ASSERT_TRUE(TypeIntoEditor(editor, "사용 허가 조건"));
  ASSERT_TRUE(WaitFor([&] { return ControlEnabled(editor, IDC_EDITOR_SAVE); }));

  ASSERT_TRUE(ClickButton(editor, IDC_EDITOR_SAVE));
  HWND save = rig_->WaitForDialog("라이센스 정보화일 저장하기");
  ASSERT_NE(save, nullptr) << DescribeWindows(GetCurrentProcessId());
  ASSERT_TRUE(WaitFor([&] { return !DialogFolder(save).empty(); }));
  EXPECT_EQ(DialogFileName(save), "이름 없음");
  EXPECT_EQ(DialogFolder(save), folder_.Path());
  PostMessageA(save, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(rig_->WaitForClosed(save));

  std::string stored = folder_.Child("이름 없음.txt");
  // The page's field shows the path once the text is in place. The file is
  // not read before that: the save makes the file first and then renames
  // the written text over it, and a reader holding it open at that moment
  // makes the rename fail.
  ASSERT_TRUE(WaitFor([&] { return ControlText(page_, IDC_INFO_LICENSE_FILE) == stored; }))
      << DescribeWindows(GetCurrentProcessId());
  EXPECT_EQ(ReadTextFile(stored), "사용 허가 조건");
  EXPECT_EQ(WindowCaption(editor), "라이센스 정보화일 편집 - " + stored);
}

TEST_F(InfoPageTest, ClosingWithChangesAsksAndEachAnswerDoesWhatItSays) {
  std::string file = folder_.Child("pre.txt");
  ASSERT_TRUE(WriteTextFile(file, "kept"));
  LoadProject("PreInfo=1\r\nPreInfoPath=" + file + "\r\n");
  const std::string caption = "설치 전 보일 정보화일 편집 - " + file;

  // No: closes without saving.
  HWND editor = OpenEditor(IDC_INFO_PRE_INFO_EDIT, caption);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(TypeIntoEditor(editor, "thrown away"));
  ASSERT_TRUE(ClickButton(editor, IDC_EDITOR_CLOSE));
  SeenBox box;
  ASSERT_TRUE(rig_->WaitForBox(&box));
  EXPECT_EQ(box.text, "화일을 저장하시겠습니까?");
  EXPECT_EQ(box.caption, "설치 전 보일 정보화일 편집");
  Answer(box, IDNO);
  EXPECT_TRUE(WaitForBoxClosed(editor));
  EXPECT_EQ(ReadTextFile(file), "kept");

  // Yes, then cancelling the save dialog: the editor stays with its text.
  editor = OpenEditor(IDC_INFO_PRE_INFO_EDIT, caption);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(TypeIntoEditor(editor, "saved at last"));
  PostCloseCommand(editor);
  ASSERT_TRUE(rig_->WaitForBox(&box));
  Answer(box, IDYES);
  HWND save = rig_->WaitForDialog("설치 전 보일 정보화일 저장하기");
  ASSERT_NE(save, nullptr);
  ASSERT_TRUE(WaitFor([&] { return !DialogFolder(save).empty(); }));
  EXPECT_EQ(DialogFileName(save), "pre.txt") << "a named text is proposed under its name";
  EXPECT_EQ(DialogFolder(save), folder_.Path());
  PostMessageA(save, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(rig_->WaitForClosed(save));
  EXPECT_TRUE(IsWindowVisible(editor));
  EXPECT_EQ(ControlText(editor, IDC_EDITOR_TEXT), "saved at last");
  EXPECT_TRUE(ControlEnabled(editor, IDC_EDITOR_SAVE)) << "still modified";

  // Yes and a path: written, and the editor closes.
  PostCloseCommand(editor);
  ASSERT_TRUE(rig_->WaitForBox(&box));
  Answer(box, IDYES);
  save = rig_->WaitForDialog("설치 전 보일 정보화일 저장하기");
  ASSERT_NE(save, nullptr);
  std::string other = folder_.Child("other.txt");
  SendMessageA(save, CDM_SETCONTROLTEXT, 0x480, LPARAM(other.c_str()));  // edt1
  SendMessageA(save, CDM_SETCONTROLTEXT, 0x47c, LPARAM(other.c_str()));  // cmb13
  PostMessageA(save, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitForBoxClosed(editor));
  EXPECT_EQ(ReadTextFile(other), "saved at last");
  EXPECT_EQ(ReadTextFile(file), "kept");
  EXPECT_EQ(ControlText(page_, IDC_INFO_PRE_INFO_FILE), other);
}

TEST_F(InfoPageTest, ClosingTheBuilderClosesAModifiedEditorWithoutAQuestion) {
  std::string file = folder_.Child("kept.txt");
  ASSERT_TRUE(WriteTextFile(file, "kept"));
  LoadProject("LicenseInfo=1\r\nLicenseInfoPath=" + file + "\r\n");
  HWND editor = OpenEditor(IDC_INFO_LICENSE_EDIT, "라이센스 정보화일 편집 - " + file);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(TypeIntoEditor(editor, "unsaved"));
  // The main window goes, and its page and the editor with it.
  PostMessageA(rig_->Window(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(editor); }));
  EXPECT_TRUE(rig_->NoBoxWithin(300));
  EXPECT_EQ(ReadTextFile(file), "kept");
}

TEST_F(InfoPageTest, FailedWritesKeepTheEditorTheTextAndTheOldFile) {
  std::string file = folder_.Child("held.txt");
  ASSERT_TRUE(WriteTextFile(file, "old"));
  LoadProject("LicenseInfo=1\r\nLicenseInfoPath=" + file + "\r\n");
  HWND editor = OpenEditor(IDC_INFO_LICENSE_EDIT, "라이센스 정보화일 편집 - " + file);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(TypeIntoEditor(editor, "new"));
  ASSERT_TRUE(WaitFor([&] { return ControlEnabled(editor, IDC_EDITOR_SAVE); }));

  struct Case {
    const char* name;
    DWORD share;  // of another program's handle on the file
    const char* text;
  } cases[] = {
      // Nobody may write it: it cannot be opened for writing.
      {"held whole", 0, "화일을 쓰기 전용으로 열 수 없습니다."},
      // It may be written but not replaced: the write fails after the new
      // bytes were put beside it.
      {"held from replacing", FILE_SHARE_READ | FILE_SHARE_WRITE,
       "화일을 저장하는 중 오류가 발생했습니다."},
  };
  for (const Case& c : cases) {
    HANDLE held = CreateFileA(file.c_str(), GENERIC_READ, c.share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE) << c.name;
    ASSERT_TRUE(ClickButton(editor, IDC_EDITOR_SAVE)) << c.name;
    SeenBox box;
    EXPECT_TRUE(rig_->WaitForBox(&box)) << c.name;
    EXPECT_EQ(box.text, c.text) << c.name;
    EXPECT_EQ(box.caption, "라이센스 정보화일 저장") << c.name;
    if (box.window) Answer(box, IDOK);
    CloseHandle(held);
    EXPECT_TRUE(IsWindowVisible(editor)) << c.name;
    EXPECT_EQ(ControlText(editor, IDC_EDITOR_TEXT), "new") << c.name;
    EXPECT_TRUE(ControlEnabled(editor, IDC_EDITOR_SAVE)) << c.name << ": still modified";
    EXPECT_EQ(ReadTextFile(file), "old") << c.name;
    EXPECT_TRUE(NoTemporaryLeft(folder_)) << c.name;
  }
}

TEST_F(InfoPageTest, ButtonsWaitWhileAnEditorIsOpen) {
  ASSERT_TRUE(WriteTextFile(folder_.Child("a.txt"), "a"));
  LoadProject(
      "LicenseInfo=1\r\nLicenseInfoPath=a.txt\r\nPreInfo=1\r\nPreInfoPath=a.txt\r\n"
      "PostInfo=1\r\nPostInfoPath=a.txt\r\n");
  HWND editor =
      OpenEditor(IDC_INFO_LICENSE_EDIT, "라이센스 정보화일 편집 - " + folder_.Child("a.txt"));
  ASSERT_NE(editor, nullptr);
  const int buttons[] = {IDC_INFO_LICENSE_BROWSE,   IDC_INFO_LICENSE_EDIT,
                         IDC_INFO_PRE_INFO_BROWSE,  IDC_INFO_PRE_INFO_EDIT,
                         IDC_INFO_POST_INFO_BROWSE, IDC_INFO_POST_INFO_EDIT};
  for (int id : buttons) {
    EXPECT_FALSE(ControlEnabled(page_, id)) << id;
    // A press that reaches the page all the same does nothing.
    PostMessageA(page_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(page_, id)));
  }
  Sleep(300);
  SeenBox box;
  EXPECT_FALSE(rig_->WaitForBox(&box, 0));
  EXPECT_EQ(FindPage(GetCurrentProcessId()), editor) << "no second editor, no chooser";
  // The switches still work, and turning a group on again keeps its buttons
  // waiting.
  ASSERT_TRUE(ClickButton(page_, IDC_INFO_PRE_INFO));
  ASSERT_TRUE(ClickButton(page_, IDC_INFO_PRE_INFO));
  Sleep(100);
  EXPECT_FALSE(ControlEnabled(page_, IDC_INFO_PRE_INFO_EDIT));

  ASSERT_TRUE(ClickButton(editor, IDC_EDITOR_CLOSE));
  ASSERT_TRUE(WaitForBoxClosed(editor));
  for (int id : buttons) EXPECT_TRUE(WaitFor([&] { return ControlEnabled(page_, id); })) << id;
}

// The stand-in program registered for a while as the opener of web
// addresses and of one document type; the old registrations come back.
class Openers {
 public:
  Openers() {
    std::string command = "\"" + HostProgram(CG_OPEN_MARKER_EXE) + "\" \"%1\"";
    Keep("http\\shell\\open\\command");
    Set("http\\shell\\open\\command", command);
    Set(".cgshelldoc", "CgShell.Document");
    Set("CgShell.Document\\shell\\open\\command", command);
  }
  ~Openers() {
    RegDeleteKeyA(HKEY_CLASSES_ROOT, "CgShell.Document\\shell\\open\\command");
    RegDeleteKeyA(HKEY_CLASSES_ROOT, "CgShell.Document\\shell\\open");
    RegDeleteKeyA(HKEY_CLASSES_ROOT, "CgShell.Document\\shell");
    RegDeleteKeyA(HKEY_CLASSES_ROOT, "CgShell.Document");
    RegDeleteKeyA(HKEY_CLASSES_ROOT, ".cgshelldoc");
    for (const auto& kept : kept_) Set(kept.first, kept.second);
  }

 private:
  void Keep(const std::string& key) {
    char value[1024] = "";
    LONG size = sizeof value;
    if (RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), value, &size) == ERROR_SUCCESS)
      kept_.push_back({key, value});
  }
  static void Set(const std::string& key, const std::string& value) {
    RegSetValueA(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, value.c_str(), DWORD(value.size()));
  }
  std::vector<std::pair<std::string, std::string>> kept_;
};

TEST_F(InfoPageTest, WebAddressOpensTheBrowserNeverTheEditor) {
  Openers openers;
  LoadProject("PostInfo=1\r\nPostInfoPath= HTTP://www.example.org/도움말 \r\n");
  ASSERT_TRUE(ClickButton(page_, IDC_INFO_POST_INFO_EDIT));
  // The record is complete once it holds the whole address.
  EXPECT_TRUE(
      WaitFor([] { return ReadTextFile(kOpenedMarker) == "HTTP://www.example.org/도움말"; }, 20000))
      << "the browser ran with: " << ReadTextFile(kOpenedMarker);
  EXPECT_TRUE(NothingOpensWithin(300));

  // Browsing for a file starts in the source folder, not at the address.
  ASSERT_TRUE(ClickButton(page_, IDC_INFO_POST_INFO_BROWSE));
  HWND chooser = rig_->WaitForDialog("설치 완료 후 보일 정보화일 찾아보기");
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(WaitFor([&] { return !DialogFolder(chooser).empty(); }));
  EXPECT_EQ(DialogFolder(chooser), folder_.Path());
  EXPECT_EQ(DialogFileName(chooser), "");
  PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(rig_->WaitForClosed(chooser));
}

TEST_F(InfoPageTest, DocumentOpensInItsProgramOrElseTheEditorIsOffered) {
  Openers openers;
  std::string known = folder_.Child("manual.cgshelldoc");
  std::string unknown = folder_.Child("manual.cgnoprogram");
  ASSERT_TRUE(WriteTextFile(known, "doc"));
  ASSERT_TRUE(WriteTextFile(unknown, "doc"));
  LoadProject("PostInfo=1\r\nPostInfoPath=manual.cgshelldoc\r\n");
  ASSERT_TRUE(ClickButton(page_, IDC_INFO_POST_INFO_EDIT));
  EXPECT_TRUE(WaitFor([&] { return ReadTextFile(kOpenedMarker) == known; }, 20000))
      << "the program ran with: " << ReadTextFile(kOpenedMarker);
  EXPECT_TRUE(NothingOpensWithin(300));

  ASSERT_TRUE(TypeText(page_, IDC_INFO_POST_INFO_FILE, "manual.cgnoprogram"));
  SeenBox box = PressForBox(IDC_INFO_POST_INFO_EDIT);
  EXPECT_EQ(box.text,
            "화일과 연결된 프로그램이 없거나, 실행하려는 중 오류가 발생했습니다.\n\n"
            "내장 편집기로 편집하시겠습니까?");
  EXPECT_EQ(box.caption, "설치 완료 후 보일 정보화일 편집");
  Answer(box, IDYES);
  HWND editor = rig_->WaitForDialog("설치 완료 후 보일 정보화일 편집 - " + unknown);
  ASSERT_NE(editor, nullptr) << DescribeWindows(GetCurrentProcessId());
  EXPECT_EQ(ControlText(editor, IDC_EDITOR_TEXT), "doc");
}

TEST_F(InfoPageTest, MissingFileOffersANewText) {
  LoadProject("PostInfo=1\r\nPostInfoPath=gone.txt\r\n");
  SeenBox box = PressForBox(IDC_INFO_POST_INFO_EDIT);
  EXPECT_EQ(box.text, "화일을 찾을 수 없습니다.\n\n지금 새 화일을 텍스트 화일로 작성하시겠습니까?");
  Answer(box, IDNO);
  EXPECT_TRUE(NothingOpensWithin(300));
  box = PressForBox(IDC_INFO_POST_INFO_EDIT);
  Answer(box, IDYES);
  EXPECT_NE(rig_->WaitForDialog("설치 완료 후 보일 정보화일 편집 - 이름 없음"), nullptr);
}

}  // namespace
}  // namespace cg::test
