// Store files that no program of ours wrote: binary bytes, very long lines,
// lines without "=", duplicate and broken section headers. Reading them must
// not crash, must give defaults where a key cannot be read, and must leave
// the file as it was; a write changes only its own line.
#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host_path.h"
#include "settings/profile.h"
#include "tests/support/profile_cases.h"
#include "tests/support/scratch_folder.h"

namespace cg {
namespace test {
namespace {

// Puts damaged, oversized and hand-edited store files in a scratch folder and checks what the
// profile functions read from them and which bytes they change. GarbageCases pairs file contents
// with expected reads; its test reads first, then adds a key and removes it, comparing the whole
// file after each stage. The ProfileReplace tests look at the folder around the file: leftovers,
// permissions, and targets that must not be replaced. The layout table at the end compares whole
// files before and after a single write or removal.
std::string BinaryBytes(size_t size) {
  std::string bytes;
  // A fixed start value gives the same bytes on every run, so a failure can be repeated.
  unsigned state = 12345;
  for (size_t i = 0; i < size; ++i) {
    // Unsigned arithmetic wraps modulo 2 to the 32nd, which the generator relies on; a signed
    // state would overflow.
    state = state * 1103515245u + 12345u;
    // Bits 16 to 23 are used because the lowest bits of such a generator repeat after very few
    // steps.
    bytes += static_cast<char>(state >> 16);
  }
  return bytes;
}

struct Read {
  const char* section;
  const char* key;
  const char* value;  // null: absent, the default comes back
};

struct GarbageCase {
  const char* name;
  std::string bytes;
  std::vector<Read> reads;
  const char* writeSection;  // where a new key is added and removed again
};

// The expected reads fix how odd lines count. Only the first of several sections with one name is
// searched, so b in the second [D] is absent. "[S" without its bracket is no header, so k3 still
// belongs to the [S] above it, while "[Ok] trailing junk" is one. Where line feeds occur, a lone
// carriage return ends no line, so a=1 stays part of the [M] line and is not found.
std::vector<GarbageCase> GarbageCases() {
  // The lengths are given because building a string from a bare literal would stop at the first
  // zero byte. The second piece is 16 bytes long, and its value "w\0x" is read as "w".
  std::string nul("[N]\r\nk", 6);
  nul += std::string("\0ey=v\r\nkey=w\0x\r\n", 16);
  return {
      {"BinaryBytes",
       "[G]\r\nok=yes\r\n" + BinaryBytes(65536) + "\r\n[Tail]\r\nt=1\r\n",
       {{"G", "ok", "yes"}, {"G", "nothere", nullptr}, {"Tail", "t", "1"}, {"Tail", "x", nullptr}},
       "G"},
      {"VeryLongLines",
       "[L]\r\nlong=" + std::string(300000, 'x') + "\r\ndigits=" + std::string(5000, '9') + "\r\n" +
           std::string(200000, 'w') + "\r\nafter=ok\r\n",
       {{"L", "long", nullptr /* checked below */}, {"L", "after", "ok"}, {"L", "www", nullptr}},
       "L"},
      {"LinesWithoutEqualsAndBrokenHeaders",
       "just words before any section\r\n[S]\r\njust words\r\n[S\r\nk3=3\r\n=orphan\r\n"
       "[S]\r\nk=2\r\n[]\r\nz=1\r\n[Ok] trailing junk\r\nfine=yes\r\n",
       {{"S", "k", nullptr},
        {"S", "just words", nullptr},
        {"S", "k3", "3"},
        {"S", "[S", nullptr},
        {"", "z", nullptr},
        {"Ok", "fine", "yes"}},
       "S"},
      {"ZeroBytesAndLoneLineEnds",
       nul + "[M]\ra=1\rb=2\n[Q]\r\n\x1a\x1a\r\nq=\"\r\n",
       {{"N", "key", "w"}, {"N", "k", nullptr}, {"M", "a", nullptr}, {"Q", "q", "\""}},
       "Q"},
      {"DuplicateSections",
       "[D]\r\na=1\r\n\r\n\r\n[D]\r\nb=2\r\n[d]\r\na=3\r\n",
       {{"D", "a", "1"}, {"D", "b", nullptr}},
       "D"},
  };
}

// Without this, GoogleTest would print the raw bytes of the struct for a parameter.
void PrintTo(const GarbageCase& c, std::ostream* os) { *os << c.name; }

class ProfileGarbageTest : public ::testing::TestWithParam<GarbageCase> {};

TEST_P(ProfileGarbageTest, ReadsGiveDefaultsAndWritesKeepEveryOtherByte) {
  const GarbageCase& c = GetParam();
  ScratchFolder scratch;
  ASSERT_TRUE(scratch.Write("store.prj", c.bytes));
  const std::string file = scratch.Child("store.prj");
  for (const Read& read : c.reads) {
    SCOPED_TRACE(std::string("[") + read.section + "] " + read.key);
    char out[260];
    int found = ReadText(read.section, read.key, "default", out, sizeof out, file.c_str());
    // A null value expects the default, except for "long": that key is present but does not fit
    // out, and LongValuesAndNumbersAreCut checks its cut.
    if (read.value != nullptr) {
      EXPECT_EQ(found, 1);
      EXPECT_STREQ(out, read.value);
    } else if (std::string(read.key) != "long") {
      EXPECT_EQ(found, 0);
      EXPECT_STREQ(out, "default");
    }
    // Values such as "yes" do not start with a digit and must give the default. -9999 occurs in
    // none of the files, so it cannot be mistaken for a number read.
    bool number = read.value != nullptr && read.value[0] >= '0' && read.value[0] <= '9';
    EXPECT_EQ(ReadInteger(read.section, read.key, -9999, file.c_str()),
              number ? atol(read.value) : -9999);
  }
  char list[7800];
  // Only the ending of the lists is checked, not the names. VeryLongLines has a line of 200000
  // bytes in this section, far longer than the buffer, and the list must still end properly.
  ReadKeyNames(c.writeSection, list, sizeof list, file.c_str());
  EXPECT_NE(NameList(list, sizeof list), "<unterminated>");
  ReadSectionNames(list, sizeof list, file.c_str());
  EXPECT_NE(NameList(list, sizeof list), "<unterminated>");
  // Compared before the first write, so a change found here can only come from reading.
  EXPECT_EQ(scratch.Read("store.prj"), c.bytes) << "a read changed the file";

  WriteText(c.writeSection, "Added", "new value", file.c_str());
  char out[260];
  EXPECT_EQ(ReadText(c.writeSection, "Added", "", out, sizeof out, file.c_str()), 1);
  EXPECT_STREQ(out, "new value");
  std::string written = scratch.Read("store.prj");
  size_t at = written.find("Added=new value\r\n");
  // Stops the test before npos could be used as an offset below.
  ASSERT_NE(at, std::string::npos);
  // The added line is 17 bytes long: 15 for "Added=new value" and 2 for its line end. With it cut
  // out, the rest must equal the original file.
  EXPECT_EQ(written.substr(0, at) + written.substr(at + 17), c.bytes)
      << "the write changed more than its own line";
  // Adding and removing must cancel out exactly, so the write may not leave an extra blank line or
  // line end behind.
  DeleteKey(c.writeSection, "Added", file.c_str());
  EXPECT_EQ(scratch.Read("store.prj"), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, ProfileGarbageTest, ::testing::ValuesIn(GarbageCases()),
                         [](const ::testing::TestParamInfo<GarbageCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ProfileGarbage, LongValuesAndNumbersAreCut) {
  ScratchFolder scratch;
  ASSERT_TRUE(scratch.Write("long.ini", "[L]\r\nlong=" + std::string(300000, 'x') +
                                            "\r\ndigits=" + std::string(5000, '9') + "\r\n"));
  const std::string file = scratch.Child("long.ini");
  char out[260];
  EXPECT_EQ(ReadText("L", "long", "", out, sizeof out, file.c_str()), 1);
  // 259 is the size of out less the terminator.
  EXPECT_EQ(std::string(out), std::string(259, 'x'));
  // A number too large stops at the greatest 32-bit signed value instead of wrapping.
  EXPECT_EQ(ReadInteger("L", "digits", 0, file.c_str()), 2147483647L);
}

// Host entries of the scratch folder: a replaced file leaves nothing beside.
std::vector<std::string> FolderEntries(const ScratchFolder& scratch) {
  std::vector<std::string> names;
  char host[1024];
  // A path that cannot be mapped or a folder that cannot be opened gives an empty list, the same
  // as an empty folder.
  if (!HostPathFromWindows(scratch.Path().c_str(), host, sizeof host)) return names;
  DIR* dir = opendir(host);
  if (dir == nullptr) return names;
  // readdir returns names in no fixed order. The callers expect one name at most, so the list is
  // not sorted.
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  return names;
}

TEST(ProfileReplace, WritesLeaveNoTemporaryFileBeside) {
  ScratchFolder scratch;
  const std::string file = scratch.Child("store.prj");
  // The file does not exist yet; the first write creates it and the others replace it.
  for (int i = 0; i < 20; ++i)
    WriteInteger("S", ("k" + std::to_string(i)).c_str(), i, file.c_str());
  DeleteKey("S", "k3", file.c_str());
  DeleteSection("S", file.c_str());
  EXPECT_EQ(FolderEntries(scratch), std::vector<std::string>{"store.prj"});
  // Removing the only section leaves an empty file, not a missing one.
  EXPECT_EQ(scratch.Read("store.prj"), "");
}

TEST(ProfileReplace, AFolderInPlaceOfTheFileIsLeftAlone) {
  ScratchFolder scratch;
  char host[1024];
  ASSERT_TRUE(HostPathFromWindows(scratch.Child("store.prj").c_str(), host, sizeof host));
  // The folder takes the very path the store file would have, so the write finds something there
  // it cannot replace.
  ASSERT_EQ(mkdir(host, 0755), 0);
  const std::string file = scratch.Child("store.prj");
  WriteText("S", "k", "v", file.c_str());
  EXPECT_EQ(KeyExists("S", "k", file.c_str()), 0);
  // The struct keyword is needed because the function stat hides the type of the same name.
  struct stat info;
  ASSERT_EQ(stat(host, &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(FolderEntries(scratch), std::vector<std::string>{"store.prj"});
}

TEST(ProfileReplace, AHugeFileIsNeitherLoadedNorReplaced) {
  ScratchFolder scratch;
  ASSERT_TRUE(scratch.Write("huge.prj", "[S]\r\nk=1\r\n"));
  char host[1024];
  ASSERT_TRUE(HostPathFromWindows(scratch.Child("huge.prj").c_str(), host, sizeof host));
  // 40 times 2 to the 20th, or 41943040 bytes. The growth is filled with zero bytes, and [S] with
  // k=1 still stands at the front, so KeyExists giving 0 shows that the file was refused for its
  // size.
  const off_t kSize = 40L << 20;
  ASSERT_EQ(truncate(host, kSize), 0);  // sparse: cheap to make
  const std::string file = scratch.Child("huge.prj");
  EXPECT_EQ(KeyExists("S", "k", file.c_str()), 0);
  WriteText("S", "k", "2", file.c_str());
  struct stat info;
  ASSERT_EQ(stat(host, &info), 0);
  EXPECT_EQ(info.st_size, kSize);
  EXPECT_EQ(FolderEntries(scratch), std::vector<std::string>{"huge.prj"});
}

TEST(ProfileReplace, AMissingFolderIsNotCreated) {
  ScratchFolder scratch;
  const std::string file = scratch.Child("nofolder\\store.prj");
  WriteText("S", "k", "v", file.c_str());
  EXPECT_EQ(KeyExists("S", "k", file.c_str()), 0);
  // Neither the folder nor a temporary file may appear in the scratch folder.
  EXPECT_TRUE(FolderEntries(scratch).empty());
}

TEST(ProfileReplace, ThePermissionsOfAReplacedFileStay) {
  ScratchFolder scratch;
  ASSERT_TRUE(scratch.Write("store.prj", "[S]\r\nk=1\r\n"));
  char host[1024];
  ASSERT_TRUE(HostPathFromWindows(scratch.Child("store.prj").c_str(), host, sizeof host));
  // chmod sets the mode exactly, whatever the umask. 0640 also differs from the 0644 a new file
  // commonly gets, so a replacement that kept its own mode would show.
  ASSERT_EQ(chmod(host, 0640), 0);
  WriteText("S", "k", "2", scratch.Child("store.prj").c_str());
  struct stat info;
  ASSERT_EQ(stat(host, &info), 0);
  // The mask drops the file type bits, which st_mode holds as well.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(scratch.Read("store.prj"), "[S]\r\nk=2\r\n");
}

// Hand-edited files keep their layout: the engine changes only the lines it
// writes, where the system would rewrite the whole file.
struct LayoutCase {
  const char* name;
  const char* before;
  const char* section;
  const char* key;
  const char* value;  // null removes the key
  const char* after;
};

class ProfileLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

TEST_P(ProfileLayoutTest, OnlyTheWrittenLineChanges) {
  const LayoutCase& c = GetParam();
  ScratchFolder scratch;
  ASSERT_TRUE(scratch.Write("hand.ini", c.before));
  const std::string file = scratch.Child("hand.ini");
  if (c.value != nullptr) {
    WriteText(c.section, c.key, c.value, file.c_str());
  } else {
    DeleteKey(c.section, c.key, file.c_str());
  }
  EXPECT_EQ(scratch.Read("hand.ini"), c.after);
  char out[260];
  // The result must be 1 after a write and 0 after a removal; the comparison turns the bool into
  // the same numbers.
  EXPECT_EQ(ReadText(c.section, c.key, "", out, sizeof out, file.c_str()), c.value != nullptr);
  // An absent key copies the default, here the empty string.
  EXPECT_STREQ(out, c.value != nullptr ? c.value : "");
}

// Sections and keys match without regard to case, so "KEY" in "a" finds "Key". A replaced line
// loses the blanks around its equals sign but keeps its own line end; an unchanged value is not
// written at all. A line added to a file with line feeds ends in "\r\n", even after "[A]\na=1",
// while a file with carriage returns alone gets only those.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ProfileLayoutTest,
    ::testing::Values(
        LayoutCase{"NewKeyBeforeTheBlankLinesEndingItsSection",
                   "; top\r\n\r\n[A]\r\na=1\r\n\r\n\r\n[B]\r\nb=2\r\n", "A", "n", "x",
                   "; top\r\n\r\n[A]\r\na=1\r\nn=x\r\n\r\n\r\n[B]\r\nb=2\r\n"},
        LayoutCase{"NewKeyIntoASectionWithOnlyItsHeader", "[A]\r\n\r\n[B]\r\n", "A", "n", "x",
                   "[A]\r\nn=x\r\n\r\n[B]\r\n"},
        LayoutCase{"ReplacedValueKeepsTheKeySpellingAndLineEnd", "[A]\n  Key  =  old  \nz=1\n", "a",
                   "KEY", "new", "[A]\nKey=new\nz=1\n"},
        LayoutCase{"SameValueLeavesOddSpacingAlone", "[A]\r\n  k  =  same  \r\n", "A", "k", "same",
                   "[A]\r\n  k  =  same  \r\n"},
        LayoutCase{"RemovedKeyTakesOnlyItsLine", "[A]\r\n;note\r\nk=1\r\n\r\nj=2\r\n", "A", "k",
                   nullptr, "[A]\r\n;note\r\n\r\nj=2\r\n"},
        LayoutCase{"KeyWithoutEqualsTakesAValue", "[A]\r\nbare\r\n", "A", "bare", "v",
                   "[A]\r\nbare=v\r\n"},
        // Where no line feed follows, a line feed written would join the
        // lines parted by carriage returns alone into one.
        LayoutCase{"NewSectionAfterCarriageReturnLines", "junk\r[A]\ra=1\r", "B", "k", "v",
                   "junk\r[A]\ra=1\r[B]\rk=v\r"},
        LayoutCase{"NewKeyAfterCarriageReturnLines", "[A]\ra=1", "A", "n", "x", "[A]\ra=1\rn=x\r"},
        LayoutCase{"ReplacedLastLineAfterCarriageReturnLines", "[A]\ra=1", "A", "a", "2",
                   "[A]\ra=2\r"},
        LayoutCase{"NewKeyAfterALastLineWithoutBreak", "[A]\na=1", "A", "n", "x",
                   "[A]\na=1\r\nn=x\r\n"}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
}  // namespace cg
