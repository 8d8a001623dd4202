// The store operations on real store files: what a copied project holds, how
// older keys and records arrive, and that refused copies leave the target
// untouched.
#include <gtest/gtest.h>

#include "manager/transfer/project_transfer.h"
#include "tests/support/manager_store_fixture.h"

namespace cg {
namespace {

using testing::kAbsent;
using transfer::CopyProject;
using transfer::CopyProjectChecked;
using transfer::CopyResult;
using Lines = std::vector<std::string>;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Source writes a store with one project and CopyInto carries it into a new one. The project is
// Project4 in the source and Project1 in the new target, so a test that reads Project1 there sees
// what the copy wrote.
class TransferTest : public testing::StoreFixture {
 protected:
  // A source store holding one project "P" as Project4 with the given keys.
  std::string Source(const Lines& keys, const std::string& name = "src.prj") {
    Lines lines = {"[WindowPos]", "XPos=10",   "YPos=20", "[Project]", "ActiveProject=Project4",
                   "Project4=P",  "[Project4]"};
    // The keys land in Project4 because its header is the last line so far.
    lines.insert(lines.end(), keys.begin(), keys.end());
    return WriteStore(name, lines);
  }
  // Copies "P" from a source with the given keys into a new target; the
  // target path.
  std::string CopyInto(const Lines& keys, int index = 0) {
    // The index gives each case its own pair of files. With a shared target, the second copy of P
    // would be refused as already there.
    std::string source = Source(keys, "src" + std::to_string(index) + ".prj");
    std::string target = Path("dst" + std::to_string(index) + ".prj");
    EXPECT_TRUE(CopyProject("P", source, target));
    return target;
  }
};

// The comparison is between ordered lists, so the order of the rows is tested as well as their
// values. Switches that are on when their key is missing, such as Shadow and CPLUninstall, stand
// here as 1. No numbered record appears, since an empty list writes none.
const Entries kKeylessProject = {
    {"Title", ""},
    {"SourceFolder", ""},
    {"DefInstallFolder", ""},
    {"ForceInstallFolder", "0"},
    {"OutputFolder", ""},
    {"OutputFilename", ""},
    {"Language", "0"},
    {"VolumeSize", "단일 볼륨"},
    {"ConfirmOverwriteSourceFolderFile", "1"},
    {"NeedRestart", "0"},
    {"WizardBitmapPath", ""},
    {"WizardStamp", ""},
    {"Background", "0"},
    {"Header", ""},
    {"HeaderFont", "ffffff,ffffffd0,0,0,0,2bc,ff,0,0,0,3,2,1,12,Times New Roman"},
    {"Shadow", "1"},
    {"Footer", ""},
    {"FooterFont", "ffffff,fffffff3,0,0,0,190,0,0,0,0,1,2,1,22,MS Sans Serif"},
    {"BackgroundColor1", "ff8000"},
    {"BackgroundColor2", "000000"},
    {"LicenseInfo", "0"},
    {"LicenseInfoPath", ""},
    {"PreInfo", "0"},
    {"PreInfoPath", ""},
    {"PostInfo", "0"},
    {"PostInfoPath", ""},
    {"AllowCancelPostInfo", "1"},
    {"Shortcut", "0"},
    {"ProgramGroupName", ""},
    {"OpenProgramGroupFolder", "1"},
    {"MiscFile", "0"},
    {"Registry", "0"},
    {"Ini", "0"},
    {"SilentTool", "0"},
    {"SilentToolPath", ""},
    {"SilentToolArg", ""},
    {"HideWizardWindow", "0"},
    {"DeleteSilentTool", "0"},
    {"RunApp", "0"},
    {"RunAppPath", ""},
    {"RunAppArg", ""},
    {"AllowCancelRunApp", "1"},
    {"Uninstall", "0"},
    {"UninstallType", "0"},
    {"CPLUninstall", "1"},
    {"CPLUninstallName", ""},
    {"ShortcutUninstall", "1"},
    {"UninstallShortcutName", ""},
    {"UninstallSilentTool", "0"},
    {"UninstallSilentToolPath", ""},
    {"UninstallSilentToolArg", ""},
};

TEST_F(TransferTest, KeylessProjectArrivesWithEveryKeyAtItsMissingValueInPageOrder) {
  // The source names the project but has no Project2 section at all, so every value in the copy
  // comes from the defaults.
  std::string source = WriteStore("src.prj", {"[Project]", "Project2=P"});
  std::string target = Path("dst.prj");
  ASSERT_TRUE(CopyProject("P", source, target));
  EXPECT_EQ(Value(target, "Project", "Project1"), "P");
  EXPECT_EQ(Section(target, "Project1"), kKeylessProject);
}

TEST_F(TransferTest, UnknownSourceKeysAreNotCopiedAndTheSourceIsNeverChanged) {
  // The shortcut holds an old drive word, so an upgrade written back to the source would change
  // its bytes.
  std::string source = Source({"Title=T", "Unknown=1", "Shortcut1=a,b,{WinDisk}x,,,"});
  std::string before = Bytes(source);
  std::string target = Path("dst.prj");
  ASSERT_TRUE(CopyProject("P", source, target));
  EXPECT_EQ(Bytes(source), before);
  EXPECT_EQ(Value(target, "Project1", "Title"), "T");
  EXPECT_EQ(Value(target, "Project1", "Unknown"), kAbsent);
}

// The lines go into the source project, and the one key named here is then read from the copy.
struct KeyCase {
  Lines source;
  const char* key;
  const char* expected;
};

// A key under its current name wins even when it is empty, and older names count only when it is
// missing. A switch that is off by default turns on for a nonzero number, so 7 gives 1 and yes
// gives 0. One that is on by default goes off for 0, while an empty value or no leaves it on. The
// old single colour fills only the first of the two colours. An empty VolumeSize stays empty,
// although a missing one gets the default.
TEST_F(TransferTest, SwitchesLanguageColoursAndTextsOfOlderStoresArriveInTheCurrentForm) {
  const KeyCase cases[] = {
      // switches that are off by default
      {{"EnableBackground=1"}, "Background", "1"},
      {{"Background=yes"}, "Background", "0"},
      {{"Background=1", "EnableBackground=0"}, "Background", "1"},
      {{"Background=", "EnableBackground=1"}, "Background", "0"},
      {{"EnablePreInfo=7"}, "PreInfo", "1"},
      {{"License=1"}, "LicenseInfo", "1"},
      {{"License=0", "EnableLicense=1"}, "LicenseInfo", "0"},
      {{"EnableLicense=1"}, "LicenseInfo", "1"},
      {{"LicenseInfo=0", "License=1"}, "LicenseInfo", "0"},
      {{"EnableShortcuts=1"}, "Shortcut", "1"},
      {{"EnableUninstallSilentTool=1"}, "UninstallSilentTool", "1"},
      // switches that are on by default
      {{"CPLUninstall="}, "CPLUninstall", "1"},
      {{"CPLUninstall=0"}, "CPLUninstall", "0"},
      {{"CPLUninstall=no"}, "CPLUninstall", "1"},
      {{"EnableCPLUninstall=0"}, "CPLUninstall", "0"},
      {{"EnableUninstallShortcut=0"}, "ShortcutUninstall", "0"},
      {{"ShortcutUninstall=0", "EnableUninstallShortcut=1"}, "ShortcutUninstall", "0"},
      // plain flags and integers
      {{"Shadow=0"}, "Shadow", "0"},
      {{"NeedRestart=5"}, "NeedRestart", "1"},
      {{"NeedRestart="}, "NeedRestart", "0"},
      {{"UninstallType=2"}, "UninstallType", "2"},
      {{"UninstallType=x"}, "UninstallType", "0"},
      // language words of older stores
      {{"Language=영어"}, "Language", "1"},
      {{"Language=1"}, "Language", "1"},
      {{"Language=한글"}, "Language", "0"},
      {{}, "Language", "0"},
      {{"Language=English"}, "Language", "0"},
      // colours
      {{"BackgroundColor=0000ff"}, "BackgroundColor1", "0000ff"},
      {{"BackgroundColor=0000ff"}, "BackgroundColor2", "000000"},
      {{"BackgroundColor1=112233"}, "BackgroundColor2", "000000"},
      {{"BackgroundColor1=112233", "BackgroundColor2=445566"}, "BackgroundColor2", "445566"},
      {{"BackgroundColor1=112233", "BackgroundColor=0000ff"}, "BackgroundColor1", "112233"},
      // texts
      {{"LicensePath=C:\\lic.txt"}, "LicenseInfoPath", "C:\\lic.txt"},
      {{"LicenseInfoPath=C:\\new.txt", "LicensePath=C:\\old.txt"},
       "LicenseInfoPath",
       "C:\\new.txt"},
      {{"VolumeSize="}, "VolumeSize", ""},
      {{"VolumeSize=1.44M"}, "VolumeSize", "1.44M"},
      {{"Title=\"'abc'\""}, "Title", "\"'abc'\""},
      // the old drive word in folders and programs, not in other texts
      {{"DefInstallFolder={WinDisk}Program Files"},
       "DefInstallFolder",
       "{WinDrive}\\Program Files"},
      {{"RunAppPath={WinDisk}\\Temp\\a.exe"}, "RunAppPath", "{WinDrive}\\Temp\\a.exe"},
      {{"UninstallSilentToolArg={WinDisk}"}, "UninstallSilentToolArg", "{WinDrive}\\"},
      {{"Title={WinDisk}x"}, "Title", "{WinDisk}x"},
  };
  int index = 0;
  for (const KeyCase& c : cases) {
    // One case has no source lines, so the first line may be used as a label only after the check
    // for an empty list.
    SCOPED_TRACE(std::string(c.key) + " from " +
                 (c.source.empty() ? std::string("nothing") : c.source[0]));
    std::string target = CopyInto(c.source, index++);
    EXPECT_EQ(Value(target, "Project1", c.key), c.expected);
  }
}

TEST_F(TransferTest, QuotedTextKeepsItsQuotesThroughTheCopy) {
  // The builder stores "%1" inside an extra pair, since the reader strips one.
  std::string target = CopyInto({"SilentToolArg=\"\"%1\"\"", "Header=\"plain\""});
  // Reading takes off the outer pair and leaves text that is itself quoted, so the copy must write
  // an extra pair again. Without it the next reader would strip the quotes that belong to the
  // argument.
  EXPECT_EQ(Value(target, "Project1", "SilentToolArg"), "\"\"%1\"\"");
  // Nothing quoted is left once the single pair is gone, so the text is stored bare.
  EXPECT_EQ(Value(target, "Project1", "Header"), "plain");
}

// The records are compared as a whole list, so an extra record fails a case just as a missing one
// does.
struct RecordCase {
  Lines source;
  Entries expected;  // every record key of the section, in file order
};

// The numbered list records of a section.
Entries RecordsOf(const Entries& section) {
  Entries records;
  for (const auto& entry : section) {
    // No prefix begins another, so a key matches at most one of them and is added once.
    for (const char* prefix : {"Shortcut", "MiscFile", "Registry", "Ini"}) {
      std::string stem = prefix;
      const std::string& key = entry.first;
      // The length check keeps out the bare switch: for Shortcut the search for a non-digit starts
      // at the end, finds nothing and would accept it. ShortcutUninstall fails on its letters,
      // while Shortcut1 passes.
      if (key.size() > stem.size() && key.compare(0, stem.size(), stem) == 0 &&
          key.find_first_not_of("0123456789", stem.size()) == std::string::npos)
        records.push_back(entry);
    }
  }
  return records;
}

TEST_F(TransferTest, RecordsArriveUpgradedUpToTheFirstGap) {
  // Reading a list stops at the first number that has no key, so Shortcut4 is lost when Shortcut3
  // is missing, and Ini3 when Ini2 is. An empty record is no gap: Shortcut1 arrives empty and
  // Shortcut2 still follows. The drive word and the field changes both apply to one record, as in
  // the first MiscFile case, which gains a backslash, swaps two fields and ends in a new 0.
  const RecordCase cases[] = {
      {{"Shortcut1=a,C:\\a.exe,{ProgramGroup},,,", "Shortcut2=b,C:\\b.exe,{DeskTop},,,",
        "Shortcut4=d,C:\\d.exe,{DeskTop},,,"},
       {{"Shortcut1", "a,C:\\a.exe,{ProgramGroup},,,"}, {"Shortcut2", "b,C:\\b.exe,{DeskTop},,,"}}},
      {{"Shortcut1=", "Shortcut2=b,{WinDisk}b.exe,{DeskTop},{WinDisk},,-x,y"},
       {{"Shortcut1", ""}, {"Shortcut2", "b,{WinDrive}\\b.exe,{DeskTop},{WinDrive}\\,,-x,y"}}},
      {{"MiscFile1=a.dll,{WinDisk}Sys,1,2,1,0"},
       {{"MiscFile1", "a.dll,{WinDrive}\\Sys,1,2,0,1,0"}}},
      {{"MiscFile1=a.dll,{InstallDir},1,2,1,0, "}, {{"MiscFile1", "a.dll,{InstallDir},1,2,0,1,0"}}},
      {{"MiscFile1=a.dll,{InstallDir},0,1,1,0,1,extra"},
       {{"MiscFile1", "a.dll,{InstallDir},0,1,1,0,1"}}},
      {{"MiscFile1=a.dll"}, {{"MiscFile1", "a.dll,,,,,,0"}}},
      {{"Registry1=0,0,2,Software\\X,Name,0,Data"},
       {{"Registry1", "0,0,2,Software\\X,Name,1,Data"}}},
      {{"Registry1=0,0,2,Software\\X,,0,"}, {{"Registry1", "0,0,2,Software\\X,,0,"}}},
      {{"Registry1=0,0,2,Software\\X,,0,a,b,c"}, {{"Registry1", "0,0,2,Software\\X,,1,a,b,c"}}},
      {{"Registry1=1,0,1,Software\\X,N,2,5"}, {{"Registry1", "1,0,1,Software\\X,N,2,5"}}},
      {{"Registry1=0,0,2,Software\\X,Name,junk,v"}, {{"Registry1", "0,0,2,Software\\X,Name,1,v"}}},
      {{"Registry1=0,0,2,Software\\X"}, {{"Registry1", "0,0,2,Software\\X,,,"}}},
      {{"Registry1=0,0,2,Software\\X,{WinDisk}p,1,{WinDisk}\\v"},
       {{"Registry1", "0,0,2,Software\\X,{WinDrive}\\p,1,{WinDrive}\\v"}}},
      {{"Ini1=0,0,{WinDisk}a.ini,S,K,v,w", "Ini3=0,0,b.ini,S,K,v"},
       {{"Ini1", "0,0,{WinDrive}\\a.ini,S,K,v,w"}}},
  };
  int index = 0;
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.source[0]);
    std::string target = CopyInto(c.source, index++);
    EXPECT_EQ(RecordsOf(Section(target, "Project1")), c.expected);
  }
}

TEST_F(TransferTest, RecordsAreCutAtTheirReadLimits) {
  std::string longValue(400, 'v');
  // Two limits are at work. The registry line has 412 characters, below the 1,559 of a whole
  // record, so only its value is cut, to 259. The shortcut is one long field and is cut at the
  // record limit instead.
  std::string target =
      CopyInto({"Registry1=0,0,2,K,N,1," + longValue, "Shortcut1=" + std::string(2000, 's')});
  EXPECT_EQ(Value(target, "Project1", "Registry1"), "0,0,2,K,N,1," + std::string(259, 'v'));
  EXPECT_EQ(Value(target, "Project1", "Shortcut1"), std::string(1559, 's'));
}

TEST_F(TransferTest, CopyTakesTheLowestFreeIdAndDropsALeftoverSectionOfIt) {
  std::string source = Source({"Title=New"});
  // Project2 has a section but no entry in the project list, so id 2 counts as free. The copy must
  // clear that section first, or the stale Shortcut3 would become part of the new project.
  std::string target = WriteStore(
      "dst.prj", {"[Project]", "ActiveProject=Project1", "Project1=One", "Project3=Three",
                  "[Project2]", "Shortcut3=stale,,,,,", "Title=stale"});
  ASSERT_TRUE(CopyProject("p", source, target));
  // The new entry takes the name as the caller spelled it, p, and not the P of the source.
  EXPECT_EQ(Value(target, "Project", "Project2"), "p");
  EXPECT_EQ(Value(target, "Project2", "Title"), "New");
  EXPECT_EQ(Value(target, "Project2", "Shortcut3"), kAbsent);
  // ActiveProject already points at an existing project, and the copy leaves it alone.
  EXPECT_EQ(Value(target, "Project", "ActiveProject"), "Project1");
  EXPECT_EQ(transfer::ListProjects(target), (std::vector<std::string>{"One", "p", "Three"}));
}

// Each refusal has its own result and must come before the first write. The target is compared
// byte for byte, so even a rewrite that kept its values but changed its layout would fail.
TEST_F(TransferTest, RefusedCopiesWriteNothingToTheTarget) {
  Lines full = {"[Project]"};
  // Thirty entries use up every id a copy may take.
  for (int n = 1; n <= 30; ++n)
    full.push_back("Project" + std::to_string(n) + "=N" + std::to_string(n));
  struct RefusalCase {
    const char* why;
    Lines target;
    const char* name;
    CopyResult expected;
  } cases[] = {
      {"name held in other case",
       {"[Project]", "Project1=p", "[Project1]", "Title=x"},
       "P",
       CopyResult::kAlreadyInTarget},
      {"name not in the source", {"[Project]", "Project1=Q"}, "Missing", CopyResult::kNotInSource},
      {"target full", full, "P", CopyResult::kTargetFull},
  };
  // One source serves all the cases, since a copy never changes it. It holds only P, so the name
  // Missing cannot be found there.
  std::string source = Source({"Title=T"});
  int index = 0;
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.why);
    std::string target = WriteStore("dst" + std::to_string(index++) + ".prj", c.target);
    std::string before = Bytes(target);
    EXPECT_EQ(CopyProjectChecked(c.name, source, target), c.expected);
    EXPECT_EQ(Bytes(target), before);
  }
  // A refused copy must not leave an empty store behind where there was none.
  std::string missingTarget = Path("never.prj");
  EXPECT_FALSE(CopyProject("Missing", source, missingTarget));
  EXPECT_FALSE(Exists(missingTarget));
}

TEST_F(TransferTest, NamesAreFoundWithoutRegardToCaseAndListedInIdOrder) {
  // The entries are out of order on purpose of the check: the file has 31, 7, 2, 5 and the list
  // must give 2, 5, 7. Project31 lies beyond the last id and ProjectX has no number, so neither is
  // a project.
  std::string store = WriteStore("s.prj", {"[Project]", "Project31=Beyond", "Project7=한글 Alpha",
                                           "Project2=beta", "ProjectX=odd", "Project5=Beta"});
  EXPECT_EQ(transfer::ListProjects(store),
            (std::vector<std::string>{"beta", "Beta", "한글 Alpha"}));
  // Both beta and Beta match, and the lower id is returned.
  EXPECT_EQ(transfer::FindProjectByName("BETA", store), 2);
  EXPECT_EQ(transfer::FindProjectByName("한글 alpha", store), 7);
  // An id of 0 means not found, which no project can have since ids start at 1.
  EXPECT_EQ(transfer::FindProjectByName("Beyond", store), 0);
  EXPECT_EQ(transfer::FindProjectByName("none", store), 0);
  EXPECT_TRUE(transfer::ListProjects(Path("missing.prj")).empty());
  // Two different characters whose second bytes look like 'A' and 'a'.
  std::string doubleByte = WriteStore("d.prj", {"[Project]", "Project3=\x81\x41"});
  // The trail bytes 0x41 and 0x61 would be equal if case were folded byte by byte. They belong to
  // whole characters, so the names differ.
  EXPECT_EQ(transfer::FindProjectByName("\x81\x61", doubleByte), 0);
  EXPECT_EQ(transfer::FindProjectByName("\x81\x41", doubleByte), 3);
  std::string target = WriteStore("t.prj", {"[Project]", "Project1=\x81\x61"});
  WriteStore("s2.prj", {"[Project]", "Project1=\x81\x41"});
  // The target already holds the other character. Folding its trail byte would make this copy a
  // refusal for a name already there.
  EXPECT_TRUE(CopyProject("\x81\x41", Path("s2.prj"), target));
}

// Deleting and repairing are separate steps: DeleteProject removes the entry and its section but
// leaves ActiveProject as it was. A caller that deletes must repair afterwards, or the store keeps
// pointing at a project that is gone.
TEST_F(TransferTest, DeletingAndRepairingKeepActiveProjectPointingAtAProject) {
  std::string store = WriteStore(
      "s.prj", {"[Project]", "ActiveProject=Project2", "Project2=B", "Project3=C", "Project9=I",
                "[Project2]", "Title=b", "[Project3]", "Title=c", "[Other]", "Keep=1"});
  // An unknown name deletes nothing, and a repair leaves a valid ActiveProject as it is.
  transfer::DeleteProject("nothing", store);
  transfer::RepairActiveProject(store);
  EXPECT_EQ(Value(store, "Project", "ActiveProject"), "Project2");

  transfer::DeleteProject("b", store);
  EXPECT_EQ(Value(store, "Project", "Project2"), kAbsent);
  EXPECT_TRUE(Section(store, "Project2").empty());
  // This is the state between the two steps: ActiveProject still names the deleted Project2.
  EXPECT_EQ(Value(store, "Project", "ActiveProject"), "Project2");
  transfer::RepairActiveProject(store);
  // Ids 3 and 9 remain, and the repair takes the lower.
  EXPECT_EQ(Value(store, "Project", "ActiveProject"), "Project3");

  transfer::DeleteProject("C", store);
  transfer::DeleteProject("I", store);
  transfer::RepairActiveProject(store);
  EXPECT_EQ(Value(store, "Project", "ActiveProject"), "");
  // Sections that belong to no project survive every delete and repair.
  EXPECT_EQ(Value(store, "Other", "Keep"), "1");
}

TEST_F(TransferTest, RepairChoosesTheLowestIdOnlyWhenTheActiveOneIsMissing) {
  // An empty, dangling or missing ActiveProject is replaced, and the choice goes by id: Project2
  // wins although Project4 comes first in the file. A valid one stays even when a lower id exists.
  // With no project at all the value becomes empty.
  const struct {
    Lines project;
    const char* expected;
  } cases[] = {
      {{"ActiveProject=", "Project4=D", "Project2=B"}, "Project2"},
      {{"ActiveProject=Project8", "Project4=D"}, "Project4"},
      {{"Project4=D"}, "Project4"},
      {{"ActiveProject=Project4", "Project2=B", "Project4=D"}, "Project4"},
      {{"ActiveProject=Project4"}, ""},
  };
  int index = 0;
  for (const auto& c : cases) {
    // Every case has at least one line, so the first can serve as its label.
    SCOPED_TRACE(c.project[0]);
    Lines lines = {"[Project]"};
    lines.insert(lines.end(), c.project.begin(), c.project.end());
    std::string store = WriteStore("r" + std::to_string(index++) + ".prj", lines);
    transfer::RepairActiveProject(store);
    EXPECT_EQ(Value(store, "Project", "ActiveProject"), c.expected);
  }
}

TEST_F(TransferTest, CopyingIntoAStoreWithoutActiveProjectMakesTheCopyActiveAfterRepair) {
  std::string source = Source({});
  std::string target = Path("new.prj");
  // ResetStore creates the file with an empty ActiveProject, so the copy starts from a store that
  // has no active project.
  transfer::ResetStore(target);
  ASSERT_TRUE(CopyProject("P", source, target));
  // The copy took id 1 in the empty store, which makes it the only project the repair can choose.
  transfer::RepairActiveProject(target);
  EXPECT_EQ(Value(target, "Project", "ActiveProject"), "Project1");
}

// Reset covers ids 1 to 30, so Project31 stays in the list even though it is no project by the
// store's rules. ActiveProject and the two position keys are emptied rather than removed, and the
// Tools section is left alone.
TEST_F(TransferTest, ResetEmptiesProjectsAndPositionAndKeepsEverythingElse) {
  std::string store = WriteStore(
      "s.prj", {"[WindowPos]", "XPos=10", "YPos=20", "[Project]", "ActiveProject=Project1",
                "Project1=A", "Project30=Z", "Project31=Beyond", "[Project1]", "Title=a",
                "[Project30]", "Title=z", "[Tools]", "Path=x"});
  transfer::ResetStore(store);
  EXPECT_EQ(Section(store, "WindowPos"), (Entries{{"XPos", ""}, {"YPos", ""}}));
  EXPECT_EQ(Section(store, "Project"), (Entries{{"ActiveProject", ""}, {"Project31", "Beyond"}}));
  EXPECT_TRUE(Section(store, "Project1").empty());
  EXPECT_TRUE(Section(store, "Project30").empty());
  EXPECT_EQ(Value(store, "Tools", "Path"), "x");

  std::string fresh = Path("fresh.prj");
  // Here a missing file is created with the same empty keys. The reset command of cgstore differs:
  // it refuses a missing store and creates nothing.
  transfer::ResetStore(fresh);
  EXPECT_EQ(Section(fresh, "WindowPos"), (Entries{{"XPos", ""}, {"YPos", ""}}));
  EXPECT_EQ(Section(fresh, "Project"), (Entries{{"ActiveProject", ""}}));
}

TEST_F(TransferTest, SummaryReadsTheThreeValuesOfTheNamedProject) {
  std::string store = WriteStore("s.prj", {"[Project]", "Project3=Demo", "[Project3]", "Title=데모",
                                           "SourceFolder=C:\\Src", "OutputFilename=setup.exe"});
  // The lookup ignores case, so demo finds Demo and the values come from its section, Project3.
  transfer::ProjectSummary summary = transfer::ReadProjectSummary("demo", store);
  EXPECT_EQ(summary.title, "데모");
  EXPECT_EQ(summary.sourceFolder, "C:\\Src");
  EXPECT_EQ(summary.outputFilename, "setup.exe");
  // An unknown name is no error here: the title comes back empty, so a caller that must tell it
  // from an untitled project has to look the name up first.
  EXPECT_EQ(transfer::ReadProjectSummary("other", store).title, "");
}

}  // namespace
}  // namespace cg
