// Rosterkeep.exe run under Wine and driven through its controls, with real
// store files in the prefix.
#include <gtest/gtest.h>

#include "manager/window/resource_ids.h"
#include "rosterkeep_driver.h"
#include "tests/support/manager_store_fixture.h"

namespace cg {
namespace {

using testing::OpenStoreInPane;
using testing::RosterkeepDriver;
using Names = std::vector<std::string>;

// Runs the program afresh for each test, lets it work on store files the test has just written,
// and checks both what the window shows and what the files hold afterwards. A typical case writes
// a store, opens it in a pane, selects items, presses a button and answers the dialog that
// follows. Commands that open a dialog are posted with Click, since the test itself has to answer
// the dialog. TearDown closes the program and expects exit code 0, so every test must leave it
// without an open dialog.
class RosterkeepTest : public testing::StoreFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up before the program starts and torn down after the program has
    // closed, so the program runs entirely within the fixture's lifetime.
    StoreFixture::SetUp();
    ASSERT_TRUE(driver.Start()) << "Rosterkeep did not show its window";
  }
  void TearDown() override {
    EXPECT_EQ(driver.Close(), 0);
    StoreFixture::TearDown();
  }
  // A store holding projects with the given names as Project1, Project2, ...
  std::string Store(const std::string& file, const Names& names) {
    // For {"Alpha", "Beta"} the [Project] section gets an empty ActiveProject, Project1=Alpha and
    // Project2=Beta; the sections [Project1] and [Project2] follow, each with a Title. Two loops
    // are needed because a key belongs to the last section header above it, so all the ProjectN
    // keys must come before the first [ProjectN].
    std::vector<std::string> lines = {"[Project]", "ActiveProject="};
    for (size_t i = 0; i < names.size(); ++i)
      lines.push_back("Project" + std::to_string(i + 1) + "=" + names[i]);
    for (size_t i = 0; i < names.size(); ++i) {
      lines.push_back("[Project" + std::to_string(i + 1) + "]");
      lines.push_back("Title=" + names[i] + " 타이틀");
    }
    return WriteStore(file, lines);
  }
  static Names Numbered(const std::string& stem, int count) {
    Names names;
    for (int i = 1; i <= count; ++i) names.push_back(stem + std::to_string(i));
    return names;
  }
  RosterkeepDriver driver;
};

TEST_F(RosterkeepTest, StartsWithEmptyPanesAndOnlyNewAndOpenEnabled) {
  EXPECT_EQ(RosterkeepDriver::WindowText(driver.Window()), "Cargomaker 프로젝트 매니저");
  for (int id : {IDC_NEW_PANE1, IDC_OPEN_PANE1, IDC_NEW_PANE2, IDC_OPEN_PANE2})
    EXPECT_TRUE(driver.Enabled(id)) << id;
  for (int id : {IDC_COPY_TO_PANE2, IDC_COPY_TO_PANE1, IDC_DELETE_PANE1, IDC_DELETE_PANE2})
    EXPECT_FALSE(driver.Enabled(id)) << id;
  for (int id : {IDC_CAPTION_PANE1, IDC_CAPTION_PANE2, IDC_COUNTS_PANE1, IDC_COUNTS_PANE2})
    EXPECT_EQ(driver.Text(id), "") << id;
  EXPECT_TRUE(driver.Items(IDC_LIST_PANE1).empty());
  EXPECT_TRUE(driver.Items(IDC_LIST_PANE2).empty());
  // The texts of the template arrive in code page 949.
  const struct {
    int id;
    const char* text;
  } labels[] = {{IDC_NEW_PANE1, "만들기"}, {IDC_OPEN_PANE1, "열기"}, {IDC_DELETE_PANE1, "삭제"},
                {IDC_NEW_PANE2, "만들기"}, {IDC_OPEN_PANE2, "열기"}, {IDC_DELETE_PANE2, "삭제"},
                {IDC_COPY_TO_PANE2, "->"}, {IDC_COPY_TO_PANE1, "<-"}};
  for (const auto& label : labels) EXPECT_EQ(driver.Text(label.id), label.text) << label.id;
}

// Changes only the letters a to z. Applied to both sides of a comparison it makes the case of a
// path irrelevant.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return text;
}

TEST_F(RosterkeepTest, OpeningTheOtherPanesStoreIsRefusedAndTheDialogComesBack) {
  std::string store = Store("first.prj", {"Alpha", "Beta"});
  ASSERT_TRUE(OpenStoreInPane(driver, 1, store));
  EXPECT_EQ(driver.Items(IDC_LIST_PANE1), (Names{"Alpha", "Beta"}));

  driver.Click(IDC_OPEN_PANE2);
  HWND open = driver.WaitForDialog("프로젝트 화일 열기 (창 2)");
  ASSERT_NE(open, nullptr);
  // The path is given in capitals although pane 1 opened it as written, so the program has to
  // recognise the same file regardless of case.
  driver.ChooseFile(open, Upper(store));
  HWND message = driver.WaitForDialog(testing::kManagerTitle);
  ASSERT_NE(message, nullptr) << "no message for a store open in pane 1";
  std::string texts = RosterkeepDriver::DialogTexts(message);
  EXPECT_NE(texts.find("' 는 이미 창 1에 열려 있습니다."), std::string::npos) << texts;
  // Both sides are raised to capitals because the test does not fix which spelling of the path the
  // message quotes.
  EXPECT_NE(Upper(texts).find("'" + Upper(store) + "'"), std::string::npos) << texts;
  // A message box may hold a button that is hidden, so existing is not enough: the control must
  // also be visible to count as shown.
  auto shown = [message](int button) {
    HWND control = GetDlgItem(message, button);
    return control && IsWindowVisible(control);
  };
  EXPECT_TRUE(shown(IDOK));
  EXPECT_FALSE(shown(IDCANCEL) || shown(IDYES) || shown(IDNO));
  RosterkeepDriver::Answer(message, IDOK);
  driver.WaitUntilGone(message);

  // The first dialog closed when its file was confirmed; this one must be cancelled too, or the
  // program would still be inside it when the pane is checked.
  HWND again = driver.WaitForDialog("프로젝트 화일 열기 (창 2)");
  ASSERT_NE(again, nullptr) << "the open dialog did not come back";
  RosterkeepDriver::Answer(again, IDCANCEL);
  driver.WaitUntilGone(again);
  EXPECT_EQ(driver.Text(IDC_CAPTION_PANE2), "");
  EXPECT_TRUE(driver.Items(IDC_LIST_PANE2).empty());
  EXPECT_FALSE(driver.Enabled(IDC_DELETE_PANE2));
}

TEST_F(RosterkeepTest, CopyButtonNeedsRoomAndNamesNotYetInTheOtherPane) {
  ASSERT_TRUE(
      OpenStoreInPane(driver, 1, Store("one.prj", {"N1", "N2", "N3", "N4", "N5", "N6", "p3"})));
  // With 25 projects here, the cases below fix the limit at 30: five more make 30 and are allowed,
  // six would make 31 and are refused.
  ASSERT_TRUE(OpenStoreInPane(driver, 2, Store("two.prj", Numbered("P", 25))));
  const struct {
    std::vector<int> selected;
    bool copyEnabled;
    const char* counts;
  } cases[] = {
      {{0, 1, 2, 3, 4, 5}, false, "7 Total / 6 Selected"},
      {{0, 1, 2, 3, 4}, true, "7 Total / 5 Selected"},
      {{0}, true, "7 Total / 1 Selected"},
      {{0, 6}, false, "7 Total / 2 Selected"},  // p3 is in pane 2 as P3
      {{}, false, "7 Total / 0 Selected"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counts);
    driver.Select(IDC_LIST_PANE1, c.selected);
    EXPECT_EQ(driver.Enabled(IDC_COPY_TO_PANE2), c.copyEnabled);
    // Deleting needs nothing but a selection, so this button stays enabled even where copying is
    // refused.
    EXPECT_EQ(driver.Enabled(IDC_DELETE_PANE1), !c.selected.empty());
    EXPECT_EQ(driver.Text(IDC_COUNTS_PANE1), c.counts);
  }
}

TEST_F(RosterkeepTest, CopiedNamesArriveAtTheEndSelectedAndTheStoreGetsThem) {
  std::string source = WriteStore(
      "src.prj", {"[Project]", "Project1=Gamma", "Project2=Delta", "Project3=Epsilon", "[Project2]",
                  "Title=델타", "EnableBackground=1", "[Project3]", "Title=E"});
  std::string target = Store("dst.prj", {"Alpha", "Beta"});
  std::string sourceBefore = Bytes(source);
  ASSERT_TRUE(OpenStoreInPane(driver, 1, source));
  ASSERT_TRUE(OpenStoreInPane(driver, 2, target));
  // Pane 2 starts with Alpha selected, so the check for {2, 3} below also shows that the copy
  // replaces the old selection instead of adding to it.
  driver.Select(IDC_LIST_PANE2, {0});
  driver.Select(IDC_LIST_PANE1, {1, 2});
  ASSERT_TRUE(driver.Enabled(IDC_COPY_TO_PANE2));
  // A message sent after a posted click can be answered before the click
  // is taken: the copy is sent, so that it is done when the call returns.
  driver.ClickAndFinish(IDC_COPY_TO_PANE2);

  EXPECT_EQ(driver.Items(IDC_LIST_PANE2), (Names{"Alpha", "Beta", "Delta", "Epsilon"}));
  EXPECT_EQ(driver.Selected(IDC_LIST_PANE2), (std::vector<int>{2, 3}));
  EXPECT_EQ(driver.Selected(IDC_LIST_PANE1), (std::vector<int>{1, 2}));
  // Delta and Epsilon are now in both panes and selected in both, so the name rule blocks copying
  // in either direction.
  EXPECT_FALSE(driver.Enabled(IDC_COPY_TO_PANE2));
  EXPECT_FALSE(driver.Enabled(IDC_COPY_TO_PANE1));
  EXPECT_EQ(driver.Text(IDC_COUNTS_PANE2), "4 Total / 2 Selected");
  // The target already had Project1 and Project2, so source project 2 becomes Project3 and source
  // project 3 becomes Project4: the numbers follow the target, not the source.
  EXPECT_EQ(Value(target, "Project", "Project3"), "Delta");
  EXPECT_EQ(Value(target, "Project3", "Title"), "델타");
  // The source spells this key EnableBackground; the copy stores its value under Background.
  EXPECT_EQ(Value(target, "Project3", "Background"), "1");
  EXPECT_EQ(Value(target, "Project", "Project4"), "Epsilon");
  // Store() left ActiveProject empty, and the copy fills it with the first project of the target,
  // not with one of the copied projects.
  EXPECT_EQ(Value(target, "Project", "ActiveProject"), "Project1");
  EXPECT_EQ(Bytes(source), sourceBefore);
}

TEST_F(RosterkeepTest, DeletingEveryProjectLeavesZeroCountsAndNoActiveProject) {
  std::string store = WriteStore("s.prj", {"[Project]", "ActiveProject=Project2", "Project1=A",
                                           "Project2=B", "Project3=C", "[Project2]", "Title=b"});
  ASSERT_TRUE(OpenStoreInPane(driver, 2, store));
  driver.Select(IDC_LIST_PANE2, {0, 1, 2});
  driver.Click(IDC_DELETE_PANE2);
  HWND question = driver.WaitForDialog(testing::kManagerTitle);
  ASSERT_NE(question, nullptr);
  EXPECT_NE(RosterkeepDriver::DialogTexts(question).find(
                "창 2의 선택된 프로젝트를 삭제합니다.\n\n계속하시겠습니까?"),
            std::string::npos);
  RosterkeepDriver::Answer(question, IDYES);
  driver.WaitUntilGone(question);
  EXPECT_TRUE(driver.Items(IDC_LIST_PANE2).empty());
  EXPECT_EQ(driver.Text(IDC_COUNTS_PANE2), "0 Total / 0 Selected");
  EXPECT_FALSE(driver.Enabled(IDC_DELETE_PANE2));
  // Comparing the whole section shows that no ProjectN key is left over, and that the
  // ActiveProject key itself stays, with an empty value, although it named one of the deleted
  // projects.
  EXPECT_EQ(Section(store, "Project"),
            (std::vector<std::pair<std::string, std::string>>{{"ActiveProject", ""}}));
  EXPECT_TRUE(Section(store, "Project2").empty());
}

TEST_F(RosterkeepTest, DecliningTheDeleteQuestionChangesNothing) {
  std::string store = Store("s.prj", {"A", "B"});
  std::string before = Bytes(store);
  ASSERT_TRUE(OpenStoreInPane(driver, 1, store));
  driver.Select(IDC_LIST_PANE1, {1});
  driver.Click(IDC_DELETE_PANE1);
  HWND question = driver.WaitForDialog(testing::kManagerTitle);
  ASSERT_NE(question, nullptr);
  RosterkeepDriver::Answer(question, IDNO);
  driver.WaitUntilGone(question);
  EXPECT_EQ(driver.Items(IDC_LIST_PANE1), (Names{"A", "B"}));
  // Comparing bytes rather than values also catches a rewrite that would keep the projects but
  // change the order or layout of the file.
  EXPECT_EQ(Bytes(store), before);
}

TEST_F(RosterkeepTest, InfoBoxShowsNameTitleSourceFolderAndSetupFile) {
  std::string store =
      WriteStore("s.prj", {"[Project]", "Project4=데모", "[Project4]", "Title=데모 타이틀",
                           "SourceFolder=C:\\Dist\\App", "OutputFilename=setup.exe"});
  ASSERT_TRUE(OpenStoreInPane(driver, 1, store));
  driver.Select(IDC_LIST_PANE1, {0});
  driver.DoubleClick(IDC_LIST_PANE1);
  HWND info = driver.WaitForDialog("프로젝트 정보");
  ASSERT_NE(info, nullptr);
  const struct {
    int id;
    const char* text;
  } values[] = {{IDC_INFO_NAME, "데모"},
                {IDC_INFO_TITLE, "데모 타이틀"},
                {IDC_INFO_SOURCE_FOLDER, "C:\\Dist\\App"},
                {IDC_INFO_SETUP_FILE, "setup.exe"}};
  // The fields belong to the dialog, so they are looked up in info; driver.Control() would search
  // the main window.
  for (const auto& v : values)
    EXPECT_EQ(RosterkeepDriver::WindowText(GetDlgItem(info, v.id)), v.text) << v.id;
  std::string labels = RosterkeepDriver::DialogTexts(info);
  for (const char* label : {"프로젝트 이름:", "타이틀:", "소스 폴더:", "설치화일 이름:"})
    EXPECT_NE(labels.find(label), std::string::npos) << label;
  RosterkeepDriver::Answer(info, IDCANCEL);
  EXPECT_TRUE(driver.WaitUntilGone(info));
}

TEST_F(RosterkeepTest, NewStoreEmptiesTheChosenFileAndShowsItShortenedInTheCaption) {
  std::string folder = Path("a rather long folder name for the caption");
  CreateDirectoryA(folder.c_str(), nullptr);
  std::string store = folder + "\\new store.prj";
  ASSERT_TRUE(OpenStoreInPane(driver, 1, store, true));
  EXPECT_EQ(Section(store, "Project"),
            (std::vector<std::pair<std::string, std::string>>{{"ActiveProject", ""}}));
  std::string caption = driver.Text(IDC_CAPTION_PANE1);
  EXPECT_EQ(caption.substr(0, 4), "...\\") << caption;
  // 13 is the length of "new store.prj": the shortening drops leading folders but keeps the file
  // name whole.
  EXPECT_EQ(caption.substr(caption.size() - 13), "new store.prj") << caption;
  EXPECT_EQ(driver.Text(IDC_COUNTS_PANE1), "0 Total / 0 Selected");
  // The test made this folder itself, so it removes it again, the file first because only an empty
  // folder can be removed.
  DeleteFileA(store.c_str());
  RemoveDirectoryA(folder.c_str());
}

TEST_F(RosterkeepTest, NewStoreOverTheOtherPanesFileEmptiesItWhileThatPaneKeepsItsList) {
  std::string store = Store("shared.prj", {"Alpha", "Beta"});
  ASSERT_TRUE(OpenStoreInPane(driver, 1, store));
  driver.Click(IDC_NEW_PANE2);
  HWND save = driver.WaitForDialog("새 프로젝트 화일 만들기 (창 2)");
  ASSERT_NE(save, nullptr);
  // Opening a store shown in the other pane is refused, but creating one over it is allowed once
  // the overwrite question is answered with yes. That question has the same title as the save
  // dialog, which is why the wait below passes save as the window to leave out.
  driver.ChooseFile(save, store);
  // The system asks before it lets an existing file be chosen.
  HWND overwrite = driver.WaitForDialog("새 프로젝트 화일 만들기 (창 2)", 10000, save);
  ASSERT_NE(overwrite, nullptr) << "no overwrite question";
  RosterkeepDriver::Answer(overwrite, IDYES);
  ASSERT_TRUE(driver.WaitUntilGone(save));
  EXPECT_TRUE(driver.Items(IDC_LIST_PANE2).empty());
  // Pane 1 goes on showing the names it read earlier, although the two checks below find them gone
  // from the file: a pane does not follow changes made through the other one.
  EXPECT_EQ(driver.Items(IDC_LIST_PANE1), (Names{"Alpha", "Beta"}));
  EXPECT_EQ(Value(store, "Project", "Project1"), testing::kAbsent);
  EXPECT_TRUE(Section(store, "Project1").empty());
}

TEST_F(RosterkeepTest, CancellingAFileDialogLeavesThePaneAsItWas) {
  std::string store = Store("s.prj", {"Alpha"});
  ASSERT_TRUE(OpenStoreInPane(driver, 1, store));
  std::string caption = driver.Text(IDC_CAPTION_PANE1);
  for (int button : {IDC_NEW_PANE1, IDC_OPEN_PANE1}) {
    driver.Click(button);
    HWND dialog = driver.WaitForDialog(button == IDC_NEW_PANE1 ? "새 프로젝트 화일 만들기 (창 1)"
                                                               : "프로젝트 화일 열기 (창 1)");
    ASSERT_NE(dialog, nullptr) << button;
    RosterkeepDriver::Answer(dialog, IDCANCEL);
    ASSERT_TRUE(driver.WaitUntilGone(dialog));
    EXPECT_EQ(driver.Items(IDC_LIST_PANE1), (Names{"Alpha"}));
    EXPECT_EQ(driver.Text(IDC_CAPTION_PANE1), caption);
  }
  // Cancelling the dialog for a new store must not have emptied the file that is open in the pane.
  EXPECT_EQ(Value(store, "Project", "Project1"), "Alpha");
}

TEST_F(RosterkeepTest, EscEndsTheProgram) {
  ASSERT_TRUE(OpenStoreInPane(driver, 1, Store("s.prj", {"Alpha"})));
  // A dialog window receives Esc as an IDCANCEL command, so posting that command stands for the
  // key press without needing the keyboard focus.
  PostMessageA(driver.Window(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  // The elapsed time is an unsigned difference, which stays right even when the tick count wraps
  // to 0 during the wait. The loop gives up after ten seconds, so a program that does not end
  // fails the check instead of hanging the test.
  DWORD start = GetTickCount();
  while (IsWindow(driver.Window()) && GetTickCount() - start < 10000) Sleep(50);
  EXPECT_FALSE(IsWindow(driver.Window()));
}

}  // namespace
}  // namespace cg
