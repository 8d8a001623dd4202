// The project store on real store files: the skeleton of a first start, the
// project list's order, ids handed out and reused, the limit of thirty, the
// project commands and their save points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/profile.h"
#include "settings/store_layout.h"
#include "tests/support/store_fixture.h"
#include "tests/unit/settings/case_name.h"

namespace cg {
namespace test {
namespace {

using Names = std::vector<std::string>;

// Drives the project commands on a real store file and checks three things that must stay in step:
// the file, the list shown to the user and the settings held by the pages. The pages object of the
// fixture stands in for the dialog pages; it holds the current settings and notes each load and
// save with the project id. A typical test writes a store, calls Open, edits the pages' settings,
// clears the noted calls and runs one command. What follows then compares the order of calls, the
// keys in the file and the list's selection.
class ProjectStoreTest : public StoreTest {
 protected:
  // A store whose Project section lists the given names as Project1, 2, ...
  void WriteProjects(const Names& names, const std::string& active) {
    // The active project is given by its id, such as "Project2", and not by its name; an empty
    // string means none. It is written unchecked, so a test can also name an id that has no entry.
    std::vector<std::string> lines = {"[WindowPos]", "XPos=", "YPos=", "[Project]",
                                      "ActiveProject=" + active};
    for (size_t i = 0; i < names.size(); ++i) {
      // Ids start at 1, so names[0] becomes Project1. The list shows the file's order reversed:
      // {"Alpha", "Beta"} appears as Beta, Alpha.
      lines.push_back("Project" + std::to_string(i + 1) + "=" + names[i]);
    }
    WriteStore(lines);
  }
  // Reads what the pages hold in memory, not the file, so a test can tell an unsaved edit from a
  // stored one.
  std::string Title() const { return pages.Settings().Text("Title"); }
};

// Only empty keys are written, which gives later writes a fixed order of sections. No project is
// created by the opening itself.
TEST_F(ProjectStoreTest, FirstStartWritesTheSkeletonOnly) {
  ProjectStore& s = Open();
  EXPECT_EQ(Sections(), (Names{"WindowPos", "Project"}));
  EXPECT_EQ(Keys("WindowPos"), (Names{"XPos", "YPos"}));
  EXPECT_EQ(Keys("Project"), (Names{"ActiveProject"}));
  EXPECT_EQ(Value("WindowPos", "XPos"), "");
  EXPECT_EQ(Value("WindowPos", "YPos"), "");
  EXPECT_EQ(Value("Project", "ActiveProject"), "");
  EXPECT_TRUE(s.List().Names().empty());
  EXPECT_EQ(s.List().Selection(), -1);
  EXPECT_EQ(s.ActiveId(), "");
  // A load with an empty id still takes place; it is what puts the defaults, such as the
  // VolumeSize text, into the pages.
  EXPECT_EQ(pages.calls, (Names{"load "}));
  EXPECT_EQ(pages.Settings().Text("VolumeSize"), "단일 볼륨");
}

// An existing store is completed and not rewritten. Although Project1 is the only project, it is
// not made active: the added ActiveProject key stays empty and nothing is selected.
TEST_F(ProjectStoreTest, MissingSkeletonKeysAreAddedEmptyAndNothingElseChanges) {
  WriteStore({"[Project]", "Project1=Alpha", "[Other]", "Keep=1"});
  ProjectStore& s = Open();
  EXPECT_EQ(Value("WindowPos", "XPos"), "");
  EXPECT_EQ(Value("WindowPos", "YPos"), "");
  EXPECT_EQ(Value("Project", "ActiveProject"), "");
  EXPECT_EQ(Value("Other", "Keep"), "1");
  EXPECT_EQ(Value("Project", "Project1"), "Alpha");
  EXPECT_EQ(s.ActiveId(), "");
  EXPECT_EQ(s.List().Names(), (Names{"Alpha"}));
  EXPECT_EQ(s.List().Selection(), -1);
}

TEST_F(ProjectStoreTest, ListShowsProjectsInReverseFileOrderUnsorted) {
  // The numbers are out of order on purpose, to show that neither number nor name sorts the list.
  // ActiveProjectX does not begin with "Project", and project4 is left out because the prefix is
  // matched with case.
  WriteStore({"[Project]", "ActiveProject=Project2", "Project1=Beta", "Project3=Alpha",
              "Project2=Gamma", "Project31=Stray", "Projects=Odd", "ActiveProjectX=No",
              "project4=Lower"});
  ProjectStore& s = Open();
  // Every key that begins with "Project" shows, also outside 1 to 30.
  EXPECT_EQ(s.List().Names(), (Names{"Odd", "Stray", "Gamma", "Alpha", "Beta"}));
  EXPECT_EQ(s.ActiveId(), "Project2");
  EXPECT_EQ(s.List().SelectedName(), "Gamma");
  EXPECT_EQ(pages.calls, (Names{"load Project2"}));
}

// The active id is taken from the file even when no entry gives it a name. Its section is loaded,
// so the pages show its settings while the list has nothing to select.
TEST_F(ProjectStoreTest, ActiveIdWithoutNameLoadsItsSectionAndSelectsNothing) {
  WriteStore(
      {"[Project]", "ActiveProject=Project7", "Project1=Alpha", "[Project7]", "Title=Orphan"});
  ProjectStore& s = Open();
  EXPECT_EQ(s.ActiveId(), "Project7");
  EXPECT_EQ(s.List().Selection(), -1);
  EXPECT_EQ(Title(), "Orphan");
  EXPECT_EQ(s.ActiveName(), "");
}

// Covers both how an id is chosen and where the entry appears, since a reused low id must not pull
// the new entry down the list.
TEST_F(ProjectStoreTest, NewProjectsTakeTheLowestFreeIdAndStandOnTop) {
  ProjectStore& s = Open();
  ASSERT_TRUE(s.CreateProject("Alpha"));
  ASSERT_TRUE(s.CreateProject("Beta"));
  ASSERT_TRUE(s.CreateProject("Gamma"));
  EXPECT_EQ(Value("Project", "Project1"), "Alpha");
  EXPECT_EQ(Value("Project", "Project2"), "Beta");
  EXPECT_EQ(Value("Project", "Project3"), "Gamma");
  EXPECT_EQ(Value("Project", "ActiveProject"), "Project3");
  EXPECT_EQ(s.List().Names(), (Names{"Gamma", "Beta", "Alpha"}));
  EXPECT_EQ(s.List().Selection(), 0);

  // Deleting Project2 frees its id for the next project, shown on top.
  ASSERT_TRUE(s.SwitchProject("beta"));
  // Names are matched without regard to case, so "beta" finds Beta.
  EXPECT_EQ(s.ActiveId(), "Project2");
  // The result is true because another project becomes active: the list was Gamma, Beta, Alpha,
  // and Alpha moves up into the freed place.
  EXPECT_TRUE(s.DeleteActiveProject());
  ASSERT_TRUE(s.CreateProject("Delta"));
  EXPECT_EQ(s.ActiveId(), "Project2");
  EXPECT_EQ(Value("Project", "Project2"), "Delta");
  EXPECT_EQ(s.List().Names(), (Names{"Delta", "Gamma", "Alpha"}));

  // A fresh open shows the file's order reversed; Project2 now follows Project3.
  ProjectStore& again = Open();
  // The deleted line is gone and the new Project2 was appended at the end of the section.
  // Reversed, this gives Delta, Gamma, Alpha, the same order the running list showed, which is why
  // new projects are put on top.
  EXPECT_EQ(Keys("Project"), (Names{"ActiveProject", "Project1", "Project3", "Project2"}));
  EXPECT_EQ(again.List().Names(), (Names{"Delta", "Gamma", "Alpha"}));
  EXPECT_EQ(again.List().SelectedName(), "Delta");
}

// Fills all ids from 1 to kMaxProjects. A refusal must come before anything is changed, so the
// active project, the list and the file are compared with their earlier state.
TEST_F(ProjectStoreTest, ThirtyFirstProjectIsRefusedAndChangesNothing) {
  ProjectStore& s = Open();
  for (int i = 1; i <= kMaxProjects; ++i) ASSERT_TRUE(s.CreateProject("P" + std::to_string(i)));
  EXPECT_EQ(s.ActiveId(), "Project30");
  EXPECT_FALSE(s.CreateProject("One too many"));
  EXPECT_EQ(s.ActiveId(), "Project30");
  EXPECT_EQ(Value("Project", "ActiveProject"), "Project30");
  EXPECT_EQ(s.List().Names().size(), 30u);
  EXPECT_EQ(s.FindProjectByName("One too many"), 0);
  // A temporary project needs an id like any other. None by that name exists here whose id could
  // be freed, so it is refused too.
  EXPECT_FALSE(s.CreateTemporaryProject());
  EXPECT_EQ(s.FindProjectByName(kTemporaryProjectName), 0);
  EXPECT_EQ(s.ActiveId(), "Project30");
}

struct RefusedName {
  const char* name;
};
CG_CASE_PRINTS_TEXT(RefusedName, name)

class RefusedNameTest : public ProjectStoreTest,
                        public ::testing::WithParamInterface<RefusedName> {};

// Alpha exists first so that the rows can clash with it; afterwards it must still be the only and
// the active project.
TEST_P(RefusedNameTest, CreateRefusesAndWritesNoProject) {
  ProjectStore& s = Open();
  ASSERT_TRUE(s.CreateProject("Alpha"));
  EXPECT_FALSE(s.CreateProject(GetParam().name));
  EXPECT_EQ(Keys("Project"), (Names{"ActiveProject", "Project1"}));
  EXPECT_EQ(s.ActiveId(), "Project1");
  EXPECT_EQ(s.List().Names(), (Names{"Alpha"}));
}

// Names are trimmed before they are judged, so " alpha\" becomes "alpha" and clashes with Alpha,
// while blanks and backslashes alone leave nothing. A line break would split the entry, which
// takes one line of the store.
INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest,
                         ::testing::Values(RefusedName{"ALPHA"}, RefusedName{" alpha\\"},
                                           RefusedName{""}, RefusedName{" \t\\\\ "},
                                           RefusedName{"Two\nLines"}, RefusedName{"Line\rEnd"}));

// Blanks and backslashes are removed from both ends in whatever mixture they come; the space
// inside the name stays.
TEST_F(ProjectStoreTest, NamesAreTrimmedOfBlanksAndBackslashes) {
  ProjectStore& s = Open();
  ASSERT_TRUE(s.CreateProject(" \t\\My App\\ "));
  EXPECT_EQ(Value("Project", "Project1"), "My App");
  EXPECT_EQ(s.List().Names(), (Names{"My App"}));
}

// A longer name would come back cut to 259 characters and no longer match what was typed, so 260
// is refused both for a new project and for a rename. The first project is active, so the rename
// fails for the name itself.
TEST_F(ProjectStoreTest, NamesLongerThanTheStoreReadsAreRefused) {
  ProjectStore& s = Open();
  EXPECT_TRUE(s.CreateProject(std::string(259, 'n')));
  EXPECT_FALSE(s.CreateProject(std::string(260, 'm')));
  EXPECT_EQ(s.RenameProject(std::string(260, 'm')), RenameResult::kInvalidName);
  EXPECT_EQ(Value("Project", "Project1"), std::string(259, 'n'));
}

TEST_F(ProjectStoreTest, FindComparesNamesWithoutCaseAndDoubleByteCharactersWhole) {
  // The bytes 81 41 form one double-byte character whose second byte equals 'A'. Folding case byte
  // by byte would turn it into 81 61, a different character, and the two names would wrongly
  // match.
  WriteStore({"[Project]", "ActiveProject=", "Project2=Alpha", "Project5=alpha",
              "Project3=\x81\x41", "Project40=Far"});
  ProjectStore& s = Open();
  EXPECT_EQ(s.FindProjectByName("ALPHA"), 2);  // the lowest id of two
  EXPECT_EQ(s.FindProjectByName("\x81\x41"), 3);
  EXPECT_EQ(s.FindProjectByName("\x81\x61"), 0);  // second bytes 'A' and 'a' differ
  EXPECT_EQ(s.FindProjectByName("Far"), 0);       // Project40 is no project id
  // Ids 2, 3 and 5 are taken, so the lowest free one is 1, although it stands before all of them.
  EXPECT_EQ(FindFreeProjectNumber(Store().c_str()), 1);
}

// The save must come first: the pages hold one set of settings, and loading Beta replaces it, so
// Alpha's edits would be lost.
TEST_F(ProjectStoreTest, SwitchSavesTheOldProjectThenLoadsTheNew) {
  WriteProjects({"Alpha", "Beta"}, "Project1");
  ProjectStore& s = Open();
  pages.Settings().SetText("Title", "Edited Alpha");
  // Drops the load noted by Open, so the comparison below sees the calls of the switch alone.
  pages.calls.clear();
  ASSERT_TRUE(s.SwitchProject("BETA"));
  EXPECT_EQ(pages.calls, (Names{"save Project1", "load Project2"}));
  EXPECT_EQ(Value("Project1", "Title"), "Edited Alpha");
  EXPECT_EQ(Value("Project", "ActiveProject"), "Project2");
  EXPECT_EQ(s.List().SelectedName(), "Beta");
  EXPECT_EQ(Title(), "");
}

// Stray is shown in the list but has id 31, which the lookup by name does not cover. The old
// project is saved before the name is looked up, so even a failed switch leaves its edits on disk;
// no load follows.
TEST_F(ProjectStoreTest, SwitchToAnUnknownNameSavesAndStays) {
  WriteStore({"[Project]", "ActiveProject=Project1", "Project1=Alpha", "Project31=Stray"});
  ProjectStore& s = Open();
  pages.calls.clear();
  EXPECT_FALSE(s.SwitchProject("Stray"));
  EXPECT_EQ(pages.calls, (Names{"save Project1"}));
  EXPECT_EQ(s.ActiveId(), "Project1");
  EXPECT_EQ(Value("Project", "ActiveProject"), "Project1");
  EXPECT_EQ(s.List().SelectedName(), "Alpha");
}

// A new project has no section yet, so its load yields defaults: the title typed for Alpha
// disappears from the pages and Shadow is 1 again. Alpha's own title was saved before that.
TEST_F(ProjectStoreTest, CreateSavesTheOldProjectAndShowsDefaults) {
  WriteProjects({"Alpha"}, "Project1");
  ProjectStore& s = Open();
  pages.Settings().SetText("Title", "Kept");
  pages.calls.clear();
  ASSERT_TRUE(s.CreateProject("Beta"));
  EXPECT_EQ(pages.calls, (Names{"save Project1", "load Project2"}));
  EXPECT_EQ(Value("Project1", "Title"), "Kept");
  EXPECT_EQ(Title(), "");
  EXPECT_EQ(pages.Settings().Number("Shadow"), 1);
}

// Only the name under the project's key changes. The id, the section and the place in the list
// stay, so the pages need neither a save nor a load, and the selection keeps its index 1.
TEST_F(ProjectStoreTest, RenameReplacesTheEntryInPlaceWithoutSaving) {
  WriteProjects({"Alpha", "Beta", "Gamma"}, "Project2");
  ProjectStore& s = Open();
  ASSERT_EQ(s.List().Selection(), 1);
  pages.calls.clear();
  EXPECT_EQ(s.RenameProject("Bravo\\"), RenameResult::kRenamed);
  EXPECT_TRUE(pages.calls.empty());
  EXPECT_EQ(Value("Project", "Project2"), "Bravo");
  EXPECT_EQ(s.List().Names(), (Names{"Gamma", "Bravo", "Alpha"}));
  EXPECT_EQ(s.List().Selection(), 1);
  EXPECT_EQ(s.ActiveName(), "Bravo");
}

struct RenameCase {
  const char* name;
  RenameResult result;
};
// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of RenameCase. The result is printed as its number beside the name.
inline void PrintTo(const RenameCase& c, std::ostream* os) {
  *os << testing_names::Identifier(c.name) << "_" << static_cast<int>(c.result);
}

class RenameRefusedTest : public ProjectStoreTest,
                          public ::testing::WithParamInterface<RenameCase> {};

// The active project is Alpha, and a second one exists so that a clash with another name can be
// tried as well.
TEST_P(RenameRefusedTest, LeavesStoreAndListAsTheyWere) {
  WriteProjects({"Alpha", "Beta"}, "Project1");
  ProjectStore& s = Open();
  EXPECT_EQ(s.RenameProject(GetParam().name), GetParam().result);
  EXPECT_EQ(Value("Project", "Project1"), "Alpha");
  EXPECT_EQ(Value("Project", "Project2"), "Beta");
  EXPECT_EQ(s.List().Names(), (Names{"Beta", "Alpha"}));
}

// The active project's own name counts as taken, also when just the case differs, so Alpha cannot
// be renamed to ALPHA. A name that is empty after trimming and one with a line break give
// different results, which lets the caller tell them apart.
INSTANTIATE_TEST_SUITE_P(Names, RenameRefusedTest,
                         ::testing::Values(RenameCase{"ALPHA", RenameResult::kNameTaken},
                                           RenameCase{"alpha", RenameResult::kNameTaken},
                                           RenameCase{"beta", RenameResult::kNameTaken},
                                           RenameCase{" \t", RenameResult::kEmptyName},
                                           RenameCase{" \\\\ ", RenameResult::kEmptyName},
                                           RenameCase{"A\nB", RenameResult::kInvalidName}));

// The name itself would be acceptable, so the result can come only from the missing active
// project.
TEST_F(ProjectStoreTest, RenameWithoutActiveProjectDoesNothing) {
  WriteProjects({"Alpha"}, "");
  ProjectStore& s = Open();
  EXPECT_EQ(s.RenameProject("Beta"), RenameResult::kNoActiveProject);
  EXPECT_EQ(Keys("Project"), (Names{"ActiveProject", "Project1"}));
}

// With index 1 removed from Gamma, Beta, Alpha, the entry below moves up to index 1 and becomes
// active.
TEST_F(ProjectStoreTest, DeleteActivatesTheEntryBelowWithoutSaving) {
  WriteProjects({"Alpha", "Beta", "Gamma"}, "Project2");  // list: Gamma, Beta, Alpha
  WriteText("Project2", "Title", "Gone", Store().c_str());
  ProjectStore& s = Open();
  pages.Settings().SetText("Title", "Unsaved");
  pages.calls.clear();
  EXPECT_TRUE(s.DeleteActiveProject());
  // There is a load but no save. Saving the unsaved title would write the section of the deleted
  // project back into the file.
  EXPECT_EQ(pages.calls, (Names{"load Project1"}));
  EXPECT_EQ(Value("Project", "Project2"), kAbsentValue);
  EXPECT_EQ(Value("Project2", "Title"), kAbsentValue);
  EXPECT_EQ(s.List().Names(), (Names{"Gamma", "Alpha"}));
  EXPECT_EQ(s.List().SelectedName(), "Alpha");
  EXPECT_EQ(s.ActiveId(), "Project1");
  EXPECT_EQ(Value("Project", "ActiveProject"), "Project1");
}

// The removed entry had index 1 and nothing is left below it, so the selection falls back to index
// 0, which is Beta with the id Project2.
TEST_F(ProjectStoreTest, DeletingTheLastEntryActivatesTheOneAbove) {
  WriteProjects({"Alpha", "Beta"}, "Project1");  // list: Beta, Alpha (last)
  ProjectStore& s = Open();
  ASSERT_EQ(s.List().Selection(), 1);
  EXPECT_TRUE(s.DeleteActiveProject());
  EXPECT_EQ(s.List().Names(), (Names{"Beta"}));
  EXPECT_EQ(s.List().Selection(), 0);
  EXPECT_EQ(s.ActiveId(), "Project2");
}

TEST_F(ProjectStoreTest, DeletingTheOnlyProjectLeavesNoneActive) {
  ProjectStore& s = Open();
  ASSERT_TRUE(s.CreateProject("Alone"));
  pages.Settings().SetText("Title", "Unsaved");
  pages.calls.clear();
  // False does not mean that the deletion failed; it says that no project is active afterwards.
  // The checks below show that the entry is gone.
  EXPECT_FALSE(s.DeleteActiveProject());
  EXPECT_EQ(pages.calls, (Names{"load "}));
  EXPECT_EQ(Value("Project", "ActiveProject"), "");
  EXPECT_EQ(Keys("Project"), (Names{"ActiveProject"}));
  EXPECT_EQ(s.ActiveId(), "");
  EXPECT_TRUE(s.List().Names().empty());
  EXPECT_EQ(Title(), "");  // the defaults, not the unsaved text
  // With no project active, saving and deleting do nothing.
  pages.calls.clear();
  s.SavePoint();
  EXPECT_TRUE(pages.calls.empty());
  EXPECT_FALSE(s.DeleteActiveProject());
  // Neither the save point nor the second deletion created a section for an empty id.
  EXPECT_EQ(Sections(), (Names{"WindowPos", "Project"}));
}

// After Alpha is removed, Stray moves up to its place, but its id 31 lies outside the valid range.
// It stays in the list without becoming active, and the result is false as when no project is
// left.
TEST_F(ProjectStoreTest, DeleteWhenTheEntryThatMovesUpIsNoProject) {
  WriteStore({"[Project]", "ActiveProject=Project1", "Project31=Stray", "Project1=Alpha"});
  ProjectStore& s = Open();  // list: Alpha, Stray
  ASSERT_EQ(s.List().Selection(), 0);
  EXPECT_FALSE(s.DeleteActiveProject());
  EXPECT_EQ(s.ActiveId(), "");
  EXPECT_EQ(Value("Project", "ActiveProject"), "");
  EXPECT_EQ(s.List().Names(), (Names{"Stray"}));
}

// The old temporary project is neither selected nor active and must still be found by its name and
// removed with its whole section.
TEST_F(ProjectStoreTest, TemporaryProjectReplacesTheOldOne) {
  WriteProjects({"Alpha", kTemporaryProjectName, "Beta"}, "Project1");
  WriteText("Project2", "Title", "Old temporary", Store().c_str());
  WriteText("Project2", "Shortcut1", "a,b,{DeskTop},,,", Store().c_str());
  ProjectStore& s = Open();  // list: Beta, temporary, Alpha
  pages.calls.clear();
  ASSERT_TRUE(s.CreateTemporaryProject());
  // Alpha is saved because it was active. The temporary project gets Project2 again: its removal
  // freed that id, and 1 and 3 are taken.
  EXPECT_EQ(pages.calls, (Names{"save Project1", "load Project2"}));
  EXPECT_EQ(s.ActiveId(), "Project2");
  EXPECT_EQ(Value("Project2", "Title"), kAbsentValue);
  EXPECT_EQ(Value("Project2", "Shortcut1"), kAbsentValue);
  // The old entry stood in the middle; the new one is placed on top as for any new project, and
  // the name appears once.
  EXPECT_EQ(s.List().Names(), (Names{kTemporaryProjectName, "Beta", "Alpha"}));
  EXPECT_EQ(s.List().Selection(), 0);
  EXPECT_EQ(Title(), "");
  EXPECT_TRUE(pages.Settings().Records(ValueKind::kShortcutList).empty());
}

// Here the project to be replaced is the active one, so its typed title must neither stay in the
// pages nor survive in the file under the reused id.
TEST_F(ProjectStoreTest, ActiveTemporaryProjectIsReplacedByAnEmptyOne) {
  ProjectStore& s = Open();
  ASSERT_TRUE(s.CreateProject("Alpha"));
  ASSERT_TRUE(s.CreateTemporaryProject());
  pages.Settings().SetText("Title", "Typed into the temporary project");
  ASSERT_TRUE(s.CreateTemporaryProject());
  EXPECT_EQ(s.ActiveId(), "Project2");
  EXPECT_EQ(Title(), "");
  EXPECT_EQ(Value("Project2", "Title"), kAbsentValue);
  EXPECT_EQ(s.List().Names(), (Names{kTemporaryProjectName, "Alpha"}));
  EXPECT_EQ(Keys("Project"), (Names{"ActiveProject", "Project1", "Project2"}));
}

// The skeleton's empty XPos and YPos read as the unset value and not as 0, so a window that was
// never placed can be told from one at the corner.
TEST_F(ProjectStoreTest, WindowPositionDefaultsAndSavePoint) {
  ProjectStore& s = Open();
  long x = 0, y = 0;
  s.ReadWindowPosition(&x, &y);
  EXPECT_EQ(x, kUnsetWindowPosition);
  EXPECT_EQ(y, kUnsetWindowPosition);
  ASSERT_TRUE(s.CreateProject("Alpha"));
  pages.Settings().SetText("Title", "Saved at the save point");
  pages.calls.clear();
  // This form of the save point stores the window position together with the active project.
  // Negative coordinates are kept, as they occur on a screen left of the main one.
  s.SavePoint(-20, 340);
  EXPECT_EQ(pages.calls, (Names{"save Project1"}));
  EXPECT_EQ(Value("WindowPos", "XPos"), "-20");
  EXPECT_EQ(Value("WindowPos", "YPos"), "340");
  EXPECT_EQ(Value("Project1", "Title"), "Saved at the save point");
  s.ReadWindowPosition(&x, &y);
  EXPECT_EQ(x, -20);
  EXPECT_EQ(y, 340);
}

TEST_F(ProjectStoreTest, StoreThatCannotBeWrittenLosesTheRunQuietly) {
  // A store in a folder that does not exist: every write fails without a
  // word, nothing is created, and the commands still answer.
  std::string missing = scratch->Child("missing") + "\\CargoMkr.prj";
  // Built directly, since this test needs a path of its own in place of the fixture's store.
  ProjectStore s(&pages);
  s.OpenProjectStore(missing);
  EXPECT_TRUE(s.List().Names().empty());
  s.CreateProject("Alpha");
  // Asks the file and not the object: whatever the command answered, no project was stored.
  EXPECT_EQ(FindProjectByName("Alpha", missing.c_str()), 0);
  s.SavePoint(1, 2);
  EXPECT_EQ(scratch->Read("missing\\CargoMkr.prj"), "<missing>");
}

// The folder of the program is kept and its file name replaced. The cases cover a subfolder, a
// drive root, where the backslash has to stay, and a bare name, which gives a bare store name
// without a folder.
TEST(ProjectStorePath, StoreLivesBesideTheProgram) {
  EXPECT_EQ(ProjectStore::PathBesideProgram("C:\\Tools\\Cargo\\CargoMkr.exe"),
            "C:\\Tools\\Cargo\\CargoMkr.prj");
  EXPECT_EQ(ProjectStore::PathBesideProgram("D:\\CargoMkr.exe"), "D:\\CargoMkr.prj");
  EXPECT_EQ(ProjectStore::PathBesideProgram("CargoMkr.exe"), "CargoMkr.prj");
}

// The range is checked at both ends, with 0 and 31 just outside it.
TEST(ProjectIds, FormatOnlyOneToThirty) {
  char id[kProjectIdSize];
  EXPECT_TRUE(FormatProjectId(1, id));
  EXPECT_STREQ(id, "Project1");
  EXPECT_TRUE(FormatProjectId(30, id));
  EXPECT_STREQ(id, "Project30");
  EXPECT_FALSE(FormatProjectId(0, id));
  // The buffer still held "Project30" from the call before, so a failed call must empty it;
  // otherwise a caller that ignored the result would go on with the wrong project.
  EXPECT_STREQ(id, "");
  EXPECT_FALSE(FormatProjectId(31, id));
}

}  // namespace
}  // namespace test
}  // namespace cg
