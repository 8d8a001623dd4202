// File and folder operations behave the same on both systems: built
// natively (fake prefix) and for Windows (run under Wine).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "tests/support/scratch_folder.h"

namespace cg {
namespace {

using test::ScratchFolder;

// Exercises queries, creation, deletion and moves of files and folders, checking both the return
// value and what is left on disk. The calls answer 1 for success or yes and 0 for failure or no.
// Collect is the callback given to CreateFolders: its context pointer must be a vector of strings,
// to which it appends the reported folder, so a test can compare the levels made and their order.
// Vectors are cleared between calls because Collect just appends.
void Collect(const char* folder, void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back(folder);
}

TEST(FileSystem, ExistenceOfFilesAndFolders) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.Write("file.txt", "x"));
  ASSERT_TRUE(FolderCreate(folder.Child("sub").c_str()));
  struct Case {
    std::string path;
    int file, isFolder;
  } cases[] = {
      {folder.Child("file.txt"), 1, 0},
      {folder.Child("FILE.TXT"), 1, 0},  // case is ignored
      {folder.Child("sub"), 0, 1},
      {folder.Child("sub\\"), 0, 1},
      {folder.Path(), 0, 1},
      {folder.Child("missing"), 0, 0},
      {folder.Child("missing\\file.txt"), 0, 0},
      {"", 0, 0},
  };
  // Both queries run on the same path, so a folder must not pass as a file, nor a file as a
  // folder. Missing and empty paths answer 0 to both.
  for (const Case& c : cases) {
    EXPECT_EQ(FileExists(c.path.c_str()), c.file) << c.path;
    EXPECT_EQ(FolderExists(c.path.c_str()), c.isFolder) << c.path;
  }
}

TEST(FileSystem, CreateFoldersMakesEachMissingLevelAndReportsIt) {
  ScratchFolder folder;
  ASSERT_TRUE(FolderCreate(folder.Child("a").c_str()));
  std::vector<std::string> made;
  std::string deep = folder.Child("a\\b\\c\\d");
  ASSERT_EQ(CreateFolders(deep.c_str(), Collect, &made), 1);
  // "a" exists already and is not reported. The other three levels come outermost first, since a
  // folder can be made only once its parent exists.
  std::vector<std::string> expected = {folder.Child("a\\b"), folder.Child("a\\b\\c"), deep};
  EXPECT_EQ(made, expected);
  EXPECT_TRUE(FolderExists(deep.c_str()));

  // Nothing is missing any more: nothing is reported, and a trailing
  // backslash changes nothing.
  made.clear();
  EXPECT_EQ(CreateFolders((deep + "\\").c_str(), Collect, &made), 1);
  EXPECT_TRUE(made.empty());
  // The callback is optional: with nullptr the folders are still handled, but nothing is reported.
  EXPECT_EQ(CreateFolders(deep.c_str(), nullptr, nullptr), 1);
}

TEST(FileSystem, CreateFoldersStopsAtTheFirstLevelItCannotMake) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.Write("blocker", "a file where a folder should go"));
  std::vector<std::string> made;
  std::string path = folder.Child("new\\blocker2");
  // First a level that works, then one in the way of a file.
  ASSERT_EQ(CreateFolders(folder.Child("made\\blocker\\x").c_str(), Collect, &made), 1);
  made.clear();
  // "blocker" is a file, so "blocker\x" cannot be made. The call returns 0, reports no level and
  // leaves the file's contents as they were.
  EXPECT_EQ(CreateFolders(folder.Child("blocker\\x\\y").c_str(), Collect, &made), 0);
  EXPECT_TRUE(made.empty());
  EXPECT_FALSE(FolderExists(folder.Child("blocker\\x").c_str()));
  EXPECT_EQ(folder.Read("blocker"), "a file where a folder should go");
  EXPECT_EQ(CreateFolders("", Collect, &made), 0);
}

TEST(FileSystem, DeleteFilesFoldersAndTrees) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.Write("f.txt", "x"));
  ASSERT_TRUE(FolderCreate(folder.Child("empty").c_str()));
  EXPECT_EQ(FolderDelete(folder.Child("f.txt").c_str()), 0);  // not a folder
  EXPECT_EQ(FileDelete(folder.Child("empty").c_str()), 0);    // not a file
  EXPECT_EQ(FileDelete(folder.Child("f.txt").c_str()), 1);
  EXPECT_EQ(FileExists(folder.Child("f.txt").c_str()), 0);
  EXPECT_EQ(FileDelete(folder.Child("f.txt").c_str()), 0);  // already gone
  EXPECT_EQ(FolderDelete(folder.Child("empty").c_str()), 1);

  ASSERT_EQ(CreateFolders(folder.Child("tree\\a\\b").c_str(), nullptr, nullptr), 1);
  ASSERT_TRUE(folder.Write("tree\\top.txt", "1"));
  ASSERT_TRUE(folder.Write("tree\\a\\mid.txt", "2"));
  ASSERT_TRUE(folder.Write("tree\\a\\b\\low.txt", "3"));
  ASSERT_TRUE(FolderCreate(folder.Child("tree\\empty").c_str()));
  // FolderDelete refuses a folder that still has entries. FolderDeleteTree then removes the same
  // tree, with files at three depths and an empty subfolder.
  EXPECT_EQ(FolderDelete(folder.Child("tree").c_str()), 0);  // not empty
  EXPECT_EQ(FolderDeleteTree(folder.Child("tree").c_str()), 1);
  EXPECT_EQ(FolderExists(folder.Child("tree").c_str()), 0);
  // A tree that is already gone counts as a failure, so a caller cannot take 1 to mean merely that
  // the folder is absent.
  EXPECT_EQ(FolderDeleteTree(folder.Child("tree").c_str()), 0);
  EXPECT_EQ(FolderExists(folder.Path().c_str()), 1);  // the parent stays
}

TEST(FileSystem, MoveRenamesAndReplacesOnlyWhenAsked) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.Write("a.txt", "A"));
  ASSERT_TRUE(folder.Write("b.txt", "B"));
  // The last argument allows replacing. With 0 and an existing target the move fails, and both
  // files must keep their contents.
  EXPECT_EQ(FileMove(folder.Child("a.txt").c_str(), folder.Child("b.txt").c_str(), 0), 0);
  EXPECT_EQ(folder.Read("a.txt"), "A");
  EXPECT_EQ(folder.Read("b.txt"), "B");
  EXPECT_EQ(FileMove(folder.Child("a.txt").c_str(), folder.Child("b.txt").c_str(), 1), 1);
  EXPECT_EQ(folder.Read("a.txt"), "<missing>");
  EXPECT_EQ(folder.Read("b.txt"), "A");
  EXPECT_EQ(FileMove(folder.Child("b.txt").c_str(), folder.Child("c.txt").c_str(), 0), 1);
  EXPECT_EQ(folder.Read("c.txt"), "A");
  // Permission to replace does not help when the source is missing: the move fails and creates no
  // target.
  EXPECT_EQ(FileMove(folder.Child("missing").c_str(), folder.Child("d.txt").c_str(), 1), 0);
  EXPECT_EQ(folder.Read("d.txt"), "<missing>");
}

TEST(FileSystem, MoveToAnotherFolderAndChangeOfCase) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.Write("report.txt", "contents"));
  std::string target = folder.Elsewhere() + "\\Setup.exe.txt";
  ASSERT_EQ(FileMove(folder.Child("report.txt").c_str(), target.c_str(), 1), 1);
  EXPECT_EQ(FileExists(target.c_str()), 1);
  EXPECT_EQ(FileExists(folder.Child("report.txt").c_str()), 0);

  ASSERT_TRUE(folder.Write("name.txt", "n"));
  // Lookups ignore case, so "NAME.txt" already seems to exist, but it is the source itself. A
  // check for an existing target must not refuse this rename, even with replacing turned off.
  ASSERT_EQ(FileMove(folder.Child("name.txt").c_str(), folder.Child("NAME.txt").c_str(), 0), 1);
  EXPECT_EQ(folder.Read("NAME.txt"), "n");
}

}  // namespace
}  // namespace cg
