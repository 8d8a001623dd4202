// Listing real folders on both systems (the order is checked where it is
// defined: natively).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/file_system.h"
#include "platform/file_time.h"
#include "platform/folder_list.h"
#include "tests/support/scratch_folder.h"

namespace cg {
namespace {

// Checks folder listings and single-entry lookup against files made in a ScratchFolder. ListAll
// opens a listing, calls FolderListNext until it returns 0, closes the listing and returns the
// entries by name. Keying them by name makes the checks independent of listing order and exposes a
// name delivered twice, since the second emplace fails. Its ok flag tells a folder that could not
// be listed from one that is empty, as both give an empty map.
std::map<std::string, FolderEntry> ListAll(const std::string& folder, bool* ok) {
  std::map<std::string, FolderEntry> entries;
  FolderListing listing = FolderListOpen(folder.c_str());
  *ok = listing != kNoListing;
  if (!*ok) return entries;
  FolderEntry entry;
  while (FolderListNext(listing, &entry)) {
    EXPECT_TRUE(entries.emplace(entry.name, entry).second) << "twice: " << entry.name;
  }
  FolderListClose(listing);
  return entries;
}

TEST(FolderList, EveryEntryWithItsKindSizeAndTime) {
  test::ScratchFolder folder;
  ASSERT_TRUE(folder.Write("small.txt", "12345"));
  ASSERT_TRUE(folder.Write("empty.bin", ""));
  ASSERT_TRUE(folder.Write("설치.txt", "abc"));
  ASSERT_TRUE(FolderCreate(folder.Child("Sub Folder").c_str()));
  ASSERT_TRUE(folder.Write("Sub Folder\\inner.txt", "not listed at the top"));
  bool ok = false;
  std::map<std::string, FolderEntry> entries = ListAll(folder.Path(), &ok);
  ASSERT_TRUE(ok);
  struct Expected {
    const char* name;
    int isFolder;
    uint32_t size;
  } expected[] = {
      {"small.txt", 0, 5}, {"empty.bin", 0, 0}, {"설치.txt", 0, 3}, {"Sub Folder", 1, 0}};
  // Exactly four entries: this rules out the file inside "Sub Folder" as well as any "." or ".."
  // entry.
  EXPECT_EQ(entries.size(), sizeof expected / sizeof *expected);
  for (const Expected& e : expected) {
    auto found = entries.find(e.name);
    ASSERT_NE(found, entries.end()) << e.name;
    const FolderEntry& entry = found->second;
    EXPECT_EQ(entry.isFolder, e.isFolder) << e.name;
    EXPECT_EQ((entry.attributes & kAttributeFolder) != 0, e.isFolder != 0) << e.name;
    // Sizes are compared for files alone, so the 0 given for "Sub Folder" in the table is not a
    // promise about folder sizes.
    if (!e.isFolder) {
      EXPECT_EQ(entry.sizeLow, e.size) << e.name;
      EXPECT_EQ(entry.sizeHigh, 0u);
    }
    FileTime time = 0;
    ASSERT_EQ(FileLastWriteTime(folder.Child(e.name).c_str(), &time), 1);
    // The time in a listing must equal the one FileLastWriteTime gives for the same path exactly,
    // with no rounding allowed, for folders too.
    EXPECT_EQ(entry.lastWriteTime, time) << e.name;
  }
}

TEST(FolderList, EmptyMissingAndFileFolders) {
  test::ScratchFolder folder;
  ASSERT_TRUE(FolderCreate(folder.Child("empty").c_str()));
  ASSERT_TRUE(folder.Write("file.txt", "x"));
  bool ok = false;
  EXPECT_TRUE(ListAll(folder.Child("empty"), &ok).empty());
  EXPECT_TRUE(ok);
  ListAll(folder.Child("missing"), &ok);
  EXPECT_FALSE(ok);
  // A path that names a file fails to open as a listing, instead of yielding that file as an
  // entry.
  ListAll(folder.Child("file.txt"), &ok);
  EXPECT_FALSE(ok);
  ListAll("", &ok);
  EXPECT_FALSE(ok);
}

TEST(FolderList, FindEntryOnAnExactPath) {
  test::ScratchFolder folder;
  ASSERT_TRUE(folder.Write("Data.bin", "0123456789"));
  ASSERT_TRUE(FolderCreate(folder.Child("Sub").c_str()));
  FolderEntry entry;
  // The lookup ignores case, but the entry carries the name on disk, so a caller can learn the
  // real spelling.
  ASSERT_EQ(FindEntry(folder.Child("data.BIN").c_str(), &entry), 1);
  EXPECT_STREQ(entry.name, "Data.bin");  // the name as stored
  EXPECT_EQ(entry.sizeLow, 10u);
  EXPECT_EQ(entry.isFolder, 0);
  ASSERT_EQ(FindEntry(folder.Child("Sub").c_str(), &entry), 1);
  EXPECT_EQ(entry.isFolder, 1);
  EXPECT_EQ(FindEntry(folder.Child("missing").c_str(), &entry), 0);
  // "Data.bin" would match this as a wildcard, so 0 shows that the star is taken literally.
  EXPECT_EQ(FindEntry(folder.Child("*.bin").c_str(), &entry), 0);  // no patterns
}

}  // namespace
}  // namespace cg
