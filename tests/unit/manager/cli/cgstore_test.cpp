// cgstore run as a program on real store files: its output in UTF-8, its
// exit codes, and the stores it leaves.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/manager_store_fixture.h"

namespace cg {
namespace {

using Lines = std::vector<std::string>;
using Entries = std::vector<std::pair<std::string, std::string>>;

// The status is the exit code, or -1 when the shell did not end normally. Both streams are held as
// whole text, so an Outcome stays valid after the next run overwrites the files it was read from.
struct Outcome {
  int status;
  std::string out, err;
};

class CgstoreTest : public testing::StoreFixture {
 protected:
  // The arguments go into the shell line as they are, so a path or name with a space must already
  // carry its quotes. Each call writes the same out.txt and err.txt in the test's folder, and only
  // the latest run is on disk.
  Outcome Cgstore(const std::string& arguments) {
    std::string out = HostPath(Path("out.txt")), err = HostPath(Path("err.txt"));
    std::string command =
        std::string("'") + CG_CGSTORE + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
    int raw = std::system(command.c_str());
    // The value from std::system is a wait status, not an exit code: on Linux an exit with 2
    // arrives as 512. The -1 for anything but a normal exit equals none of the codes the tests
    // expect, so a crash of the shell cannot pass for a refusal.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Bytes(Path("out.txt")), Bytes(Path("err.txt"))};
  }
  // cgstore takes host paths on the command line.
  std::string Quoted(const std::string& path) { return "'" + HostPath(path) + "'"; }
  // Two projects; the names are code page 949 in the file.
  std::string TwoProjects(const std::string& name) {
    // Ids 2 and 5 leave 1 free and a gap between them, so a copy into another store can land on a
    // different id. The first name holds a space and Korean letters, which tests quoting and
    // conversion together.
    return WriteStore(name, {"[Project]", "ActiveProject=Project2", "Project2=한글 프로젝트",
                             "Project5=Demo", "[Project2]", "Title=제목", "SourceFolder=C:\\Src",
                             "OutputFilename=setup.exe", "[Project5]", "Title=D"});
  }
};

TEST_F(CgstoreTest, ListPrintsTheNamesInUtf8InIdOrder) {
  std::string store = TwoProjects("a.prj");
  Outcome run = Cgstore("list " + Quoted(store));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, u8"한글 프로젝트\nDemo\n");
}

TEST_F(CgstoreTest, InfoShowsTitleSourceFolderAndSetupFileOfANameGivenInUtf8) {
  std::string store = TwoProjects("a.prj");
  // The u8 prefix gives UTF-8 bytes whatever the compiler's own character set. Building a
  // std::string from such a literal needs a standard before C++20, where the literal's type
  // becomes char8_t.
  Outcome run = Cgstore("info " + Quoted(store) + std::string(u8" '한글 프로젝트'"));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, u8"Title: 제목\nSource folder: C:\\Src\nSetup file name: setup.exe\n");
  Outcome unknown = Cgstore("info " + Quoted(store) + " Nobody");
  // A name that is not in an existing store exits with 1; 2 is kept for bad usage and missing
  // stores.
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.err.find("'Nobody' is not in"), std::string::npos) << unknown.err;
}

// Three names meet three outcomes in one run: the first is copied, demo collides with DEMO because
// case is ignored, and Ghost is not in the source. A single refusal makes the exit code 1 without
// undoing the copy that worked.
TEST_F(CgstoreTest, CopyReportsEveryRefusalAndRepairsTheTargetsActiveProject) {
  std::string source = TwoProjects("src.prj");
  std::string target =
      WriteStore("dst.prj", {"[Project]", "ActiveProject=Project9", "Project1=DEMO"});
  std::string before = Bytes(source);
  Outcome run = Cgstore("copy " + Quoted(source) + " " + Quoted(target) +
                        std::string(u8" '한글 프로젝트' demo Ghost"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("'demo' not copied: already in the target"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("'Ghost' not copied: not in the source"), std::string::npos) << run.err;
  // Id 1 is held by DEMO, so the copy takes 2, the lowest free id.
  EXPECT_EQ(Value(target, "Project", "Project2"), "한글 프로젝트");
  EXPECT_EQ(Value(target, "Project2", "Title"), "제목");
  // Project9 never existed in the target, so the repair moves ActiveProject to the lowest id
  // there, Project1.
  EXPECT_EQ(Value(target, "Project", "ActiveProject"), "Project1");
  EXPECT_EQ(Bytes(source), before);
}

TEST_F(CgstoreTest, CopyOfEveryNameExitsZeroAndAFullTargetIsNamedAsTheReason) {
  std::string source = TwoProjects("src.prj");
  // The target does not exist yet; the copy creates it.
  std::string target = Path("new.prj");
  Outcome run = Cgstore("copy " + Quoted(source) + " " + Quoted(target) +
                        std::string(u8" Demo '한글 프로젝트'"));
  EXPECT_EQ(run.status, 0) << run.err;
  // Ids follow the order of the names on the command line: Demo is Project5 in the source but is
  // named first, so it becomes Project1.
  EXPECT_EQ(Value(target, "Project", "Project1"), "Demo");
  EXPECT_EQ(Value(target, "Project", "ActiveProject"), "Project1");

  Lines full = {"[Project]"};
  // Ids 1 to 30 are all taken, which leaves no free id for a copy.
  for (int n = 1; n <= 30; ++n)
    full.push_back("Project" + std::to_string(n) + "=N" + std::to_string(n));
  std::string fullTarget = WriteStore("full.prj", full);
  std::string fullBefore = Bytes(fullTarget);
  Outcome refused = Cgstore("copy " + Quoted(source) + " " + Quoted(fullTarget) + " Demo");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("the target holds 30 projects"), std::string::npos) << refused.err;
  EXPECT_EQ(Bytes(fullTarget), fullBefore);
}

TEST_F(CgstoreTest, DeleteRemovesNamedProjectsAndRepairs) {
  std::string store = TwoProjects("a.prj");
  Outcome run = Cgstore("delete " + Quoted(store) + std::string(u8" '한글 프로젝트' Nobody"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("'Nobody' not deleted: not in the store"), std::string::npos) << run.err;
  // The kAbsent value means the key itself is gone, unlike an empty string, which means the key is
  // there without a value.
  EXPECT_EQ(Value(store, "Project", "Project2"), testing::kAbsent);
  EXPECT_TRUE(Section(store, "Project2").empty());
  // Deleting Project2 left ActiveProject pointing at nothing, so it moves to the one project left,
  // Project5.
  EXPECT_EQ(Value(store, "Project", "ActiveProject"), "Project5");
  EXPECT_EQ(Cgstore("delete " + Quoted(store) + " demo").status, 0);
  // With no project left the key stays in the file and its value becomes empty.
  EXPECT_EQ(Value(store, "Project", "ActiveProject"), "");
}

TEST_F(CgstoreTest, ResetEmptiesTheStore) {
  std::string store = TwoProjects("a.prj");
  EXPECT_EQ(Cgstore("reset " + Quoted(store)).status, 0);
  EXPECT_EQ(Section(store, "Project"), (Entries{{"ActiveProject", ""}}));
  // The store had no WindowPos section before; reset writes it with both keys empty.
  EXPECT_EQ(Section(store, "WindowPos"), (Entries{{"XPos", ""}, {"YPos", ""}}));
}

// Exit code 2 means that the command could not start its work. A copy without a project name gets
// the usage text, and a copy from a missing source must not create its target t.prj.
TEST_F(CgstoreTest, BadCommandsAndMissingStoresExitTwoAndCreateNothing) {
  const struct {
    std::string arguments, message;
  } cases[] = {
      {"", "usage:"},
      {"list", "usage:"},
      {"frobnicate x", "usage:"},
      {"copy a b", "usage:"},
      {"list " + Quoted(Path("none.prj")), "no such store"},
      {"delete " + Quoted(Path("none.prj")) + " X", "no such store"},
      {"copy " + Quoted(Path("none.prj")) + " " + Quoted(Path("t.prj")) + " X", "no such store"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    Outcome run = Cgstore(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  EXPECT_FALSE(Exists(Path("none.prj")));
  EXPECT_FALSE(Exists(Path("t.prj")));
}

// Every write is checked: a store that could not be written, or one larger
// than a store can be, is an error with its reason and the store is left.
TEST_F(CgstoreTest, WritesThatDidNotHappenAreErrorsAndStoresStayAsTheyWere) {
  std::string source = TwoProjects("source.prj");
  std::string readOnly = WriteStore("readonly.prj", {"[Project]", "ActiveProject="});
  // The locked store holds projects, so reset and delete have something to lose, while
  // readonly.prj is an empty target for a copy.
  std::string locked = TwoProjects("locked.prj");
  chmod(HostPath(readOnly).c_str(), 0444);
  chmod(HostPath(locked).c_str(), 0444);
  // One line of 33 MiB (34,603,008 semicolons) puts the file just over the 32 MiB limit.
  std::string huge =
      WriteStore("huge.prj", {"[Project]", "ActiveProject=", std::string(33u << 20, ';')});
  const std::string readOnlyBytes = Bytes(readOnly), lockedBytes = Bytes(locked),
                    hugeBytes = Bytes(huge);
  // A missing store gives 2, but a store that exists and cannot be read or written gives 1. A copy
  // into a missing folder also gives 1, because a target need not exist beforehand.
  const struct {
    std::string arguments;
    int status;
    std::string message;
  } cases[] = {
      {"reset " + Quoted(Path("missing.prj")), 2, "no such store"},
      {"reset '/nonexistent/dir/x.prj'", 2, "no such store"},
      {"reset " + Quoted(locked), 1, "not reset: the file is read-only"},
      {"copy " + Quoted(source) + " " + Quoted(readOnly) + " Demo", 1,
       "'Demo' not copied: the file is read-only"},
      {"copy " + Quoted(source) + " '/nonexistent/dir/t.prj' Demo", 1,
       "'Demo' not copied: its folder does not exist"},
      {"delete " + Quoted(locked) + " Demo", 1, "'Demo' not deleted: the file is read-only"},
      {"copy " + Quoted(source) + " " + Quoted(huge) + " Demo", 1, "is larger than 32 MiB"},
      {"list " + Quoted(huge), 1, "is larger than 32 MiB"},
      {"info " + Quoted(huge) + " Demo", 1, "is larger than 32 MiB"},
      {"reset " + Quoted(huge), 1, "is larger than 32 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    Outcome run = Cgstore(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // A refused copy must not also report success on standard output.
    EXPECT_EQ(run.out.find("copied"), std::string::npos) << run.out;
  }
  EXPECT_FALSE(Exists(Path("missing.prj")));
  // Comparing inside EXPECT_TRUE keeps the contents out of a failure message; EXPECT_EQ would
  // print both operands, over 33 MiB each for the huge store.
  EXPECT_TRUE(Bytes(readOnly) == readOnlyBytes);
  EXPECT_TRUE(Bytes(locked) == lockedBytes);
  EXPECT_TRUE(Bytes(huge) == hugeBytes);
}

}  // namespace
}  // namespace cg
