// The Other files page and its item dialog: wildcards and several entries
// at once, refused entries selected in the field, the install folder's
// questions asked once in a run, and the records with their codes.
#include "builder/ui/pages/other_files_page.h"
#include "builder/ui/resource_ids.h"
#include "tests/win/builder/ui/item_pages_fixture.h"

namespace cg::test {
namespace {

constexpr char kAddCaption[] = "기타 화일 추가";

// The characters of a code page text, as an edit field counts them.
int Characters(const std::string& text) {
  // With no output buffer the call only counts. The length is passed, so no terminator is
  // included; in a double-byte Korean code page "자료" is four bytes but two characters.
  return MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0);
}

class OtherFilesPageTest : public ItemPagesTest {
 protected:
  void StartOtherFiles() {
    // Has to be in the store before StartPage, which loads the project at once.
    WriteKey("MiscFile", "1");
    StartPage([](ui::PageHost& host) { return std::make_unique<ui::OtherFilesPage>(host); });
  }
};

TEST_F(OtherFilesPageTest, AWildcardAndASecondFileAddOneRowPerMatchingFile) {
  StartOtherFiles();
  HWND dialog = OpenDialog(IDC_OTHER_FILES_ADD, kAddCaption);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ControlText(dialog, IDC_OTHER_FILE_OVERWRITE), "겹쳐쓸지 물어보기");
  EXPECT_EQ(ControlText(dialog, IDC_OTHER_FILE_UNINSTALL), "삭제할지 물어보기");
  // The folder sub.dll matches the wildcard too, and is left out.
  ASSERT_TRUE(TypeInto(dialog, IDC_OTHER_FILE_FILES, dist_ + "\\*.dll; " + dist_ + "\\readme.txt"));
  // Typed with a closing backslash; the rows and the saved record below carry the folder without
  // it.
  ASSERT_TRUE(TypeInto(dialog, IDC_OTHER_FILE_FOLDER, "{WinSysDir}\\"));
  // Entries are counted from 0. The choices 1 here and 2 in the next field come back as the third
  // and fourth values of the saved record.
  ASSERT_TRUE(ChooseEntry(dialog, IDC_OTHER_FILE_OVERWRITE, 1));
  ASSERT_TRUE(ChooseEntry(dialog, IDC_OTHER_FILE_UNINSTALL, 2));
  ASSERT_TRUE(SetChecked(dialog, IDC_OTHER_FILE_SHARED, true));
  Press(dialog, IDC_ITEM_OK);
  EXPECT_TRUE(rig_->NoBoxWithin(200));
  ASSERT_TRUE(rig_->WaitForClosed(dialog));

  HWND list = List();
  ASSERT_EQ(RowCount(list), 3);
  std::vector<std::string> files;
  for (int row = 0; row < 3; ++row) {
    files.push_back(RowText(list, row, ui::kOtherFileColumn));
    EXPECT_EQ(RowText(list, row, ui::kOtherFileFolderColumn), "{WinSysDir}");
    EXPECT_EQ(RowText(list, row, ui::kOtherFileSharedColumn), "V");
    EXPECT_EQ(RowText(list, row, ui::kOtherFileServerColumn), "");
    // The rows just added are left selected, all three of them.
    EXPECT_TRUE(RowSelected(list, row));
  }
  // Only the wildcard's two matches are sorted, as the order in which a folder lists its files is
  // not fixed. readme.txt was typed as the second entry and has to stay third.
  std::sort(files.begin(), files.begin() + 2);
  EXPECT_EQ(files[0], dist_ + "\\a.dll");
  EXPECT_EQ(files[1], dist_ + "\\b.dll");
  EXPECT_EQ(files[2], dist_ + "\\readme.txt");
  SaveProject();
  // The third record is the one whose file is known whatever order the libraries came in. After
  // file and folder stand overwrite 1, uninstall 2 and shared 1; the boxes left alone give 0.
  EXPECT_EQ(StoreKey("MiscFile3"), dist_ + "\\readme.txt,{WinSysDir},1,2,1,0,0");
  EXPECT_FALSE(StoreHasKey("MiscFile4"));
}

TEST_F(OtherFilesPageTest, RefusedEntriesAreSelectedInTheField) {
  StartOtherFiles();
  HWND dialog = OpenDialog(IDC_OTHER_FILES_ADD, kAddCaption);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(TypeInto(dialog, IDC_OTHER_FILE_FOLDER, "{InstallDir}"));
  // A wildcard that matches nothing is refused like a missing file, and the message quotes it as
  // typed.
  std::string missing = dist_ + "\\none.*";
  // Texts before the entry that are not single bytes: the field counts
  // characters.
  std::string korean = dist_ + "\\자료.dll";
  // The file must exist, or the first entry would be refused instead of the relative one after it.
  // An empty file is enough.
  CloseHandle(CreateFileA(korean.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  // What is typed, the part of it that must end up selected, and the message shown for it.
  struct Case {
    std::string field;
    std::string entry;
    std::string text;
  } cases[] = {
      {dist_ + "\\a.dll; Dist\\a.dll", "Dist\\a.dll",
       "설치할 기타 화일은 절대경로로 지정하셔야 합니다."},
      {dist_ + "\\a.dll;" + missing, missing, "'" + missing + "' 화일을 찾을 수 없습니다."},
      {dist_ + "\\sub.dll", dist_ + "\\sub.dll",
       "'" + dist_ + "\\sub.dll' 화일을 찾을 수 없습니다."},
      {korean + "; 자료\\b.dll", "자료\\b.dll", "설치할 기타 화일은 절대경로로 지정하셔야 합니다."},
  };
  // All cases use the one dialog, since a refusal leaves it open; each TypeInto replaces the text
  // of the case before.
  for (const Case& c : cases) {
    ASSERT_TRUE(TypeInto(dialog, IDC_OTHER_FILE_FILES, c.field));
    EXPECT_TRUE(ClickButton(dialog, IDC_ITEM_OK));
    SeenBox box;
    ASSERT_TRUE(rig_->WaitForBox(&box)) << c.entry;
    EXPECT_EQ(box.caption, "기타 화일 추가/수정");
    EXPECT_EQ(box.text, c.text);
    AnswerBox(box.window, IDOK);
    // The selection is read only after the box is answered and the focus is back in the field.
    EXPECT_TRUE(rig_->WaitForFocus(IDC_OTHER_FILE_FILES));
    rig_->Settle();
    // The last occurrence is wanted: in the first case "Dist\a.dll" is also the tail of the full
    // path before it, and a search from the front would stop there. The prefix is cut in bytes and
    // then counted in characters, to match the field's positions.
    int start = Characters(c.field.substr(0, c.field.rfind(c.entry)));
    EXPECT_EQ(rig_->Selection(dialog, IDC_OTHER_FILE_FILES),
              std::make_pair(start, start + Characters(c.entry)))
        << c.entry;
  }
  // One bad entry refuses the whole input: the valid a.dll typed before it in the first two cases
  // added no row either.
  EXPECT_EQ(RowCount(List()), 0);
  Press(dialog, IDC_ITEM_CANCEL);
}

TEST_F(OtherFilesPageTest, TheAbsoluteFolderQuestionIsAskedOnceInARunAcrossProjects) {
  // StartOtherFiles writes this key for Project1 only.
  WriteKey("MiscFile", "1", "Project2");
  StartOtherFiles();
  for (const char* project : {"Project1", "Project2"}) {
    // Both projects are loaded into the same page on the same rig, so what was asked under
    // Project1 is still remembered under Project2.
    rig_->Load(store_, project);
    HWND dialog = OpenDialog(IDC_OTHER_FILES_ADD, kAddCaption);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(TypeInto(dialog, IDC_OTHER_FILE_FILES, dist_ + "\\a.dll"));
    ASSERT_TRUE(TypeInto(dialog, IDC_OTHER_FILE_FOLDER, "C:\\Shared"));
    EXPECT_TRUE(ClickButton(dialog, IDC_ITEM_OK));
    if (std::string(project) == "Project1") {
      SeenBox box;
      ASSERT_TRUE(rig_->WaitForBox(&box));
      EXPECT_NE(box.text.find("기타 화일의 설치 폴더를 절대경로로 지정하셨습니다."),
                std::string::npos);
      EXPECT_EQ(BoxButtons(box.window), (std::vector<int>{IDYES, IDNO}));
      // No keeps the dialog open on the folder; the question is not asked again.
      AnswerBox(box.window, IDNO);
      EXPECT_TRUE(rig_->WaitForFocus(IDC_OTHER_FILE_FOLDER));
      // The same absolute folder is accepted this time without a box, although the first answer
      // was No.
      EXPECT_TRUE(ClickButton(dialog, IDC_ITEM_OK));
    }
    EXPECT_TRUE(rig_->NoBoxWithin(300)) << project;
    ASSERT_TRUE(rig_->WaitForClosed(dialog)) << project;
    // Row 0 in both rounds: loading Project2, which has no records yet, replaces the list of
    // Project1.
    EXPECT_EQ(RowText(List(), 0, ui::kOtherFileFolderColumn), "C:\\Shared");
  }
}

TEST_F(OtherFilesPageTest, ModifyTakesTheFirstEntryAndTheRelativeWarningComesOnce) {
  // The overwrite code 7 is the one outside its table; the uninstall code 1 is valid and shows its
  // own text.
  WriteKey("MiscFile1", dist_ + "\\a.dll,{WinDir},7,1,1,1,1");
  StartOtherFiles();
  // A code outside its table shows as the first text.
  EXPECT_EQ(RowText(List(), 0, ui::kOtherFileOverwriteColumn), "겹쳐쓸지 물어보기");
  EXPECT_EQ(RowText(List(), 0, ui::kOtherFileUninstallColumn), "삭제하기");
  SelectRows(List(), {0});
  HWND dialog = OpenDialog(IDC_OTHER_FILES_EDIT, "기타 화일 수정");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(IsChecked(dialog, IDC_OTHER_FILE_TYPE_LIBRARY));
  // The blank entry before the first semicolon is skipped, b.* then yields b.dll, and a.dll after
  // it is ignored because a modified row stays one row.
  ASSERT_TRUE(TypeInto(dialog, IDC_OTHER_FILE_FILES, " ; " + dist_ + "\\b.*;" + dist_ + "\\a.dll"));
  ASSERT_TRUE(TypeInto(dialog, IDC_OTHER_FILE_FOLDER, "Data"));
  EXPECT_TRUE(ClickButton(dialog, IDC_ITEM_OK));
  SeenBox box;
  ASSERT_TRUE(rig_->WaitForBox(&box));
  EXPECT_NE(box.text.find("상대경로로 지정하셨습니다"), std::string::npos);
  // A relative folder brings a notice with OK alone, not a question, so the dialog closes once it
  // is answered.
  EXPECT_EQ(BoxButtons(box.window), std::vector<int>{IDOK});
  AnswerBox(box.window, IDOK);
  ASSERT_TRUE(rig_->WaitForClosed(dialog));
  EXPECT_EQ(RowCount(List()), 1);
  EXPECT_EQ(RowText(List(), 0, ui::kOtherFileColumn), dist_ + "\\b.dll");
  EXPECT_EQ(RowText(List(), 0, ui::kOtherFileFolderColumn), "Data");

  // The row is still selected after the first change, so the dialog opens again without
  // SelectRows. Its folder is still the relative "Data", yet no second notice may come.
  dialog = OpenDialog(IDC_OTHER_FILES_EDIT, "기타 화일 수정");
  ASSERT_NE(dialog, nullptr);
  Press(dialog, IDC_ITEM_OK);
  EXPECT_TRUE(rig_->NoBoxWithin(300));
  EXPECT_TRUE(rig_->WaitForClosed(dialog));
  SaveProject();
  // The overwrite code was 7 and is now 0: the dialog showed the first entry for it and gave back
  // that entry's code. The other four codes pass through unchanged.
  EXPECT_EQ(StoreKey("MiscFile1"), dist_ + "\\b.dll,Data,0,1,1,1,1");
}

}  // namespace
}  // namespace cg::test
