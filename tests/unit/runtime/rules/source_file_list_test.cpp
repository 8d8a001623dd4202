/*
 * Checks the list of installed files, in which a record is a length byte followed by the path,
 * with a "*" at the end if the file replaced an existing one. Records are made by
 * EncodeSourceFileRecord, kept in a MemoryList and read back through a ByteSource by
 * ReadSourceFileRecord or ListContainsPath. Reading only moves forward and nothing rewinds the
 * list, so a new list is built for each pass.
 */
#include "runtime/rules/source_file_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

// The list as bytes in memory, handed out in pieces of at most chunk bytes
// (a file read may return less than asked); fail makes the next read fail.
struct MemoryList {
  std::vector<unsigned char> bytes;
  size_t position = 0;
  // No request can be larger than this default, so reads are then cut short only by the end of the
  // list.
  uint32_t chunk = 0xFFFFFFFF;
  bool fail = false;

  // Returns the number of bytes delivered, 0 at the end of the list and -1 for a failure. It is
  // static because ByteSource holds a plain function pointer and passes the list as context.
  static int32_t Read(void* context, void* buffer, uint32_t count) {
    MemoryList* list = static_cast<MemoryList*>(context);
    if (list->fail) return -1;
    uint32_t n = count < list->chunk ? count : list->chunk;
    size_t left = list->bytes.size() - list->position;
    if (n > left) n = static_cast<uint32_t>(left);
    // Skipped for zero bytes, since the data pointer of an empty vector may be null.
    if (n > 0) std::memcpy(buffer, list->bytes.data() + list->position, n);
    list->position += n;
    return static_cast<int32_t>(n);
  }
  // The source only points to this list, which has to outlive it. The position stays in the list,
  // so a second call to Source() goes on where the last read stopped.
  ByteSource Source() { return ByteSource{this, &MemoryList::Read}; }

  void Add(const std::string& path, int replaced) {
    unsigned char record[kSourceFileRecordSize];
    unsigned n = EncodeSourceFileRecord(path.c_str(), replaced, record);
    // Leaves only Add when it fails; the calling test goes on with a list that lacks this record.
    ASSERT_GT(n, 0u) << path;
    bytes.insert(bytes.end(), record, record + n);
  }
};

TEST(SourceFileRecord, EncodesLengthAndBytes) {
  unsigned char record[kSourceFileRecordSize];
  // The path has 10 bytes and the length byte makes 11. In the second record the "*" is counted as
  // part of the path: 4 + 1 gives a length of 5 and 6 bytes in all.
  ASSERT_EQ(EncodeSourceFileRecord("C:\\A\\b.exe", 0, record), 11u);
  EXPECT_EQ(std::vector<unsigned char>(record, record + 11),
            std::vector<unsigned char>({10, 'C', ':', '\\', 'A', '\\', 'b', '.', 'e', 'x', 'e'}));
  ASSERT_EQ(EncodeSourceFileRecord("C:\\x", 1, record), 6u);
  EXPECT_EQ(std::vector<unsigned char>(record, record + 6),
            std::vector<unsigned char>({5, 'C', ':', '\\', 'x', '*'}));
}

struct LengthCase {
  size_t length;
  int replaced;
  unsigned encoded;  // 0: not written
};
CG_RULES_CASE_LABEL(LengthCase, std::to_string(c.length) + (c.replaced ? "_replaced" : ""))

class SourceFileLengthTest : public ::testing::TestWithParam<LengthCase> {};

// The worker's check before it writes a file says yes exactly for the
// paths a record holds.
TEST_P(SourceFileLengthTest, PathsThatDoNotFitAreNotWritten) {
  // The length covers "C:\" as well, so a row needs at least 3 or the subtraction wraps around.
  std::string path = "C:\\" + std::string(GetParam().length - 3, 'p');
  unsigned char record[kSourceFileRecordSize];
  EXPECT_EQ(EncodeSourceFileRecord(path.c_str(), GetParam().replaced, record), GetParam().encoded);
  EXPECT_EQ(FitsUninstallLists(path.c_str(), GetParam().replaced) != 0, GetParam().encoded != 0);
}

// The limit counts bytes: a double-byte character takes two of them.
TEST(SourceFileRecord, LimitCountsBytesNotCharacters) {
  std::string hangul;
  while (hangul.size() < 250) hangul += "\xB0\xA1";                 // 125 characters of two bytes
  EXPECT_TRUE(FitsUninstallLists(("C:\\ab" + hangul).c_str(), 0));  // 255 bytes
  EXPECT_FALSE(FitsUninstallLists(("C:\\abc" + hangul).c_str(), 0));
  EXPECT_FALSE(FitsUninstallLists("", 0));
}

// One length byte can count no more than 255, and the "*" uses up one of them. A path of 255 bytes
// therefore fits unmarked and 254 bytes fits marked, both giving 256 bytes with the length byte,
// while 255 marked would need a length of 256.
INSTANTIATE_TEST_SUITE_P(Cases, SourceFileLengthTest,
                         ::testing::Values(LengthCase{255, 0, 256}, LengthCase{254, 1, 256},
                                           LengthCase{255, 1, 0}, LengthCase{256, 0, 0},
                                           LengthCase{259, 0, 0}));

TEST(SourceFileRecord, EmptyPathIsNotWritten) {
  unsigned char record[kSourceFileRecordSize];
  // Refused although the mark is asked for, so no record consisting of a lone "*" is made.
  EXPECT_EQ(EncodeSourceFileRecord("", 1, record), 0u);
}

TEST(SourceFileList, ReadsBackWhatWasWritten) {
  const std::vector<std::pair<std::string, int>> written = {{"C:\\Star\\star.exe", 0},
                                                            {"C:\\Star\\\xB0\xD4\xC0\xD3.dat", 1},
                                                            {"C:\\" + std::string(252, 'l'), 0},
                                                            {"C:\\Star\\_cg12.tmp", 0}};
  // The same list is read whole, byte by byte and in pieces of seven, so that reads break off
  // inside records. A short read has to be continued and not taken for the end.
  for (uint32_t chunk : {0xFFFFFFFFu, 1u, 7u}) {
    MemoryList list;
    list.chunk = chunk;
    for (const auto& w : written) list.Add(w.first, w.second);
    ByteSource source = list.Source();
    SourceFileEntry entry;
    for (const auto& w : written) {
      ASSERT_EQ(ReadSourceFileRecord(source, &entry), SourceFileRead::kEntry);
      EXPECT_EQ(std::string(entry.path), w.first);
      EXPECT_EQ(entry.replacedExisting, w.second);
    }
    EXPECT_EQ(ReadSourceFileRecord(source, &entry), SourceFileRead::kEnd);
  }
}

TEST(SourceFileList, CutRecordIsDamage) {
  MemoryList list;
  list.Add("C:\\Star\\star.exe", 0);
  // The length byte still promises 16 bytes but only 13 follow. Running out inside a record is
  // damage; only running out between records is the end.
  list.bytes.resize(list.bytes.size() - 3);
  SourceFileEntry entry;
  EXPECT_EQ(ReadSourceFileRecord(list.Source(), &entry), SourceFileRead::kDamaged);
}

TEST(SourceFileList, FailingReadIsDamage) {
  MemoryList list;
  list.Add("C:\\a", 0);
  // The very first read fails, at a point where no bytes at all would have meant a normal end.
  list.fail = true;
  SourceFileEntry entry;
  EXPECT_EQ(ReadSourceFileRecord(list.Source(), &entry), SourceFileRead::kDamaged);
}

TEST(SourceFileList, EmptyRecordReadsAsBlankPath) {
  // A record of length 0 reads as a blank path, which the uninstaller skips.
  MemoryList list;
  list.bytes = {0, 3, 'C', ':', '\\'};
  SourceFileEntry entry;
  ASSERT_EQ(ReadSourceFileRecord(list.Source(), &entry), SourceFileRead::kEntry);
  EXPECT_STREQ(entry.path, "");
  ASSERT_EQ(ReadSourceFileRecord(list.Source(), &entry), SourceFileRead::kEntry);
  EXPECT_STREQ(entry.path, "C:\\");
}

struct ContainsCase {
  const char* path;
  int found;
};
CG_RULES_CASE_LABEL(ContainsCase, c.path)

class HandledFilesTest : public ::testing::TestWithParam<ContainsCase> {};

TEST_P(HandledFilesTest, FindsPathsWithoutRegardToCase) {
  MemoryList list;
  list.Add("C:\\Star\\Star.exe", 0);
  // Stored with a "*" behind it. The lookup must compare without the mark, so the plain path is
  // found and the same path with "*" is not.
  list.Add("C:\\Star\\Data\\\xB0\xA1.txt", 1);
  // The second byte has the value of the letter A but belongs to a double-byte character. Folding
  // it to 0x61 would make two different names equal.
  list.Add("C:\\Star\\\x81\x41.txt", 0);
  EXPECT_EQ(ListContainsPath(list.Source(), GetParam().path), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandledFilesTest,
                         ::testing::Values(ContainsCase{"C:\\Star\\Star.exe", 1},
                                           ContainsCase{"c:\\STAR\\star.EXE", 1},
                                           ContainsCase{"C:\\Star\\Data\\\xB0\xA1.TXT", 1},
                                           // The second byte of a double-byte
                                           // character is no letter to fold.
                                           ContainsCase{"C:\\Star\\\x81\x41.TXT", 1},
                                           ContainsCase{"C:\\Star\\\x81\x61.txt", 0},
                                           ContainsCase{"C:\\Star\\Star.ex", 0},
                                           ContainsCase{"C:\\Star\\Data\\\xB0\xA1.txt*", 0}));

}  // namespace
}  // namespace cg
