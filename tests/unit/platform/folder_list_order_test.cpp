// Native listings come in the order NTFS keeps a folder, so a build made
// here writes its blocks in a reproducible order; attributes follow what
// Wine shows for host files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/folder_list.h"
#include "platform/host_path.h"
#include "tests/support/fake_prefix.h"
#include "tests/support/scratch_folder.h"

namespace cg {
namespace {

std::string Host(const std::string& windows) {
  char out[1024];
  return HostPathFromWindows(windows.c_str(), out, sizeof out) ? out : "";
}

TEST(FolderListOrder, SortedByUpperCasedBytes) {
  test::ScratchFolder folder;
  // Made in an order unlike the expected one; host names are UTF-8.
  const char* made[] = {"\xEC\x84\xA4\xEC\xB9\x98", "_x", "b", "Z", "a1", "A", "[x]", "1"};
  for (const char* name : made) test::MakeHostFile(Host(folder.Path()) + "/" + name, "");
  // Upper-cased: "1" 0x31 < "A" < "A1" < "B" < "Z" < "[" 0x5B < "_" 0x5F <
  // the code page 949 bytes of "설치" (0xBC...).
  std::vector<std::string> expected = {"1", "A", "a1", "b", "Z", "[x]", "_x", "설치"};
  FolderListing listing = FolderListOpen(folder.Path().c_str());
  ASSERT_NE(listing, kNoListing);
  std::vector<std::string> names;
  FolderEntry entry;
  while (FolderListNext(listing, &entry)) names.push_back(entry.name);
  FolderListClose(listing);
  EXPECT_EQ(names, expected);
}

TEST(FolderListOrder, AttributesOfHostFiles) {
  test::ScratchFolder folder;
  std::string host = Host(folder.Path());
  test::MakeHostFile(host + "/.hidden", "h");
  test::MakeHostFile(host + "/locked", "r");
  ASSERT_EQ(chmod((host + "/locked").c_str(), 0444), 0);
  test::MakeHostFolders(host + "/dir");
  FolderListing listing = FolderListOpen(folder.Path().c_str());
  ASSERT_NE(listing, kNoListing);
  FolderEntry entry;
  std::vector<std::pair<std::string, uint32_t>> seen;
  while (FolderListNext(listing, &entry)) seen.push_back({entry.name, entry.attributes});
  FolderListClose(listing);
  std::vector<std::pair<std::string, uint32_t>> expected = {
      {".hidden", kAttributeArchive | kAttributeHidden},
      {"dir", kAttributeFolder},
      {"locked", kAttributeArchive | kAttributeReadOnly},
  };
  EXPECT_EQ(seen, expected);
}

TEST(FolderListOrder, NamesWithoutCodePage949FormMakeTheListingFail) {
  test::ScratchFolder folder;
  std::string host = Host(folder.Path());
  test::MakeHostFile(host + "/ok.txt", "");
  // Not UTF-8 at all, and a character code page 949 does not have.
  const char* bad[] = {"bad\xFF", "\xF0\x9F\x98\x80.txt"};
  for (const char* name : bad) {
    test::MakeHostFile(host + "/" + name, "");
    EXPECT_EQ(FolderListOpen(folder.Path().c_str()), kNoListing) << name;
    ASSERT_EQ(unlink((host + "/" + name).c_str()), 0);
  }
  FolderListing listing = FolderListOpen(folder.Path().c_str());
  EXPECT_NE(listing, kNoListing);
  FolderListClose(listing);
}

}  // namespace
}  // namespace cg
