// The text engine against the system's private-profile functions, both
// under Wine on real files: the same writes give byte-identical files (the
// system's file is the reference), and the engine reads hand-written files
// as the system does.
#include <stdio.h>
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/profile_backend.h"
#include "settings/profile_engine.h"
#include "tests/support/profile_cases.h"
#include "tests/support/scratch_folder.h"

namespace cg {
namespace test {
namespace {

// The arguments of one write, handed alike to the system and to the engine.
struct RawWrite {
  const char* section;
  const char* key;    // null removes the section
  const char* value;  // null removes the key
};

// A store's life: skeleton, projects made, renamed, saved, deleted.
const RawWrite kScript[] = {
    {"WindowPos", "XPos", ""},
    {"WindowPos", "YPos", ""},
    {"Project", "ActiveProject", ""},
    {"Project", "Project1", "첫 프로젝트"},
    {"Project", "ActiveProject", "Project1"},
    {"Project1", "Title", "Demo"},
    {"Project1", "SourceFolder", "C:\\Src\\앱"},
    {"Project1", "DefInstallFolder", "{ProgramFiles}\\Demo"},
    {"Project1", "HeaderFont", "ffffff,ffffffd0,0,0,0,2bc,ff,0,0,0,3,2,1,12,Times New Roman"},
    {"project1", "TITLE", "Demo 2"},
    {"Project1", "Quoted", "\"'quoted'\""},
    {"Project1", "Padded", "  spaced out  "},
    {"Project1", "Tabs", "\tx\t"},
    {"Project1", "Equals", "a=b;c"},
    {"Project1", "Empty", ""},
    {"Project2", "Name", "x"},
    {"Project", "Project2", "Two"},
    {"Project2", "Name", nullptr},
    {"Project2", "Other", "y"},
    {"Project1", "SourceFolder", nullptr},
    {"WindowPos", nullptr, nullptr},
    {"WindowPos", "XPos", "10"},
    {"Project2", nullptr, nullptr},
    {"Missing", nullptr, nullptr},
    {"Missing", "k", nullptr},
    {"Project1", "Missing", nullptr},
    {"한글", "키", "값"},
    {"한글", "키", "새 값"},
    {"Project1", "Empty", "now set"},
    {"Project1", "Title", "Demo 2"},
    {"Project", "ActiveProject", ""},
    {"Project1", " Spaced Key ", "v"},
    {" Project1 ", "k2", "v2"},
    {"Project1", nullptr, nullptr},
    {"Project", nullptr, nullptr},
    {"한글", nullptr, nullptr},
    {"WindowPos", nullptr, nullptr},
    {"Again", "k", "v"},
};

// Labels a write for failure messages. Nulls are replaced by words because a null char pointer
// cannot be added to a string: removing the section WindowPos reads as [WindowPos] (section) =
// (removed).
std::string Describe(const RawWrite& write) {
  return std::string("[") + write.section + "] " + (write.key ? write.key : "(section)") + " = " +
         (write.value ? write.value : "(removed)");
}

// Null and empty text have no trailing blank; testing for them first also keeps strlen(text) - 1
// from wrapping around. Both "  spaced out  " and "\tx\t" give true.
bool HasTrailingBlank(const char* text) {
  if (text == nullptr || text[0] == 0) return false;
  char last = text[strlen(text) - 1];
  return last == ' ' || last == '\t';
}

// Each writer has a file of its own and gets the same script. Comparing after single steps, not
// just at the end, lets the trace name the first write that differs.
TEST(ProfileCompare, ScriptedWritesGiveByteIdenticalFiles) {
  ScratchFolder scratch;
  const std::string system = scratch.Child("system.prj");
  const std::string engine = scratch.Child("engine.prj");
  for (const RawWrite& write : kScript) {
    SCOPED_TRACE(Describe(write));
    // Removals of names that are not there, such as the section Missing, must report success too.
    EXPECT_TRUE(WritePrivateProfileStringA(write.section, write.key, write.value, system.c_str()));
    EXPECT_EQ(EnginePutString(write.section, write.key, write.value, engine.c_str()), 1);
    // The system keeps the trailing blanks of a name or value it has just
    // written until it next rereads and rewrites the file; the engine drops
    // them at once, as every read does. Such a step is compared after the
    // next one, which the script makes a real change.
    if (HasTrailingBlank(write.key) || HasTrailingBlank(write.value)) continue;
    // Stops at the first difference, since later steps build on the same two files and would only
    // repeat it.
    ASSERT_EQ(scratch.Read("engine.prj"), scratch.Read("system.prj"));
  }
  // By now the script has removed every section but the last one written, so the exact text also
  // shows that no blank line or empty header stays behind.
  EXPECT_EQ(scratch.Read("system.prj"), "[Again]\r\nk=v\r\n");
}

TEST(ProfileCompare, TheEngineReadsTheSystemsFileAsTheSystemDoes) {
  ScratchFolder scratch;
  const std::string file = scratch.Child("system.prj");
  const size_t stop = 30;  // before the script removes everything
  // Only the system writes this file, so a difference below comes from the engine's reading and
  // not from its writing.
  for (size_t i = 0; i < stop; ++i) {
    WritePrivateProfileStringA(kScript[i].section, kScript[i].key, kScript[i].value, file.c_str());
  }
  // The script serves here as a list of names to look up, not of expected values. A key that a
  // later step changed or removed is compared in its final state: Name in Project2 is gone by
  // then, so both sides should give <absent>.
  for (size_t i = 0; i < stop; ++i) {
    // A null key would ask for the list of key names instead of a value.
    if (kScript[i].key == nullptr) continue;
    SCOPED_TRACE(Describe(kScript[i]));
    char expected[260] = {};
    char actual[260] = {};
    DWORD count = GetPrivateProfileStringA(kScript[i].section, kScript[i].key, "<absent>", expected,
                                           sizeof expected, file.c_str());
    EXPECT_EQ(EngineGetString(kScript[i].section, kScript[i].key, "<absent>", actual, sizeof actual,
                              file.c_str()),
              count);
    EXPECT_STREQ(actual, expected);
  }
}

// Many writes in a fixed pseudo-random order over a few names that differ
// in letter case, with values of every kind the store holds.
TEST(ProfileCompare, RandomWritesGiveByteIdenticalFiles) {
  // Profile names ignore letter case, so Project and PROJECT must reach the same section and Title
  // and TITLE the same key. Project1 is both a section and a key, which would show up a search
  // that mixes the two.
  const char* const sections[] = {"Project", "PROJECT", "Project1", "project1", "한글", "W"};
  const char* const keys[] = {"Title", "TITLE", "Project1", "ActiveProject", "키", "x", "Empty"};
  const char* const values[] = {"",
                                "0",
                                "1",
                                "Demo",
                                "C:\\Src\\앱",
                                "a=b;c",
                                "\"\"q\"\"",
                                "\"'single'\"",
                                "한글 값",
                                "-12345",
                                "{InstallDir}",
                                "ffffff,0,Times New Roman"};
  ScratchFolder scratch;
  const std::string system = scratch.Child("system.prj");
  const std::string engine = scratch.Child("engine.prj");
  // The fixed seed replays the same steps on every run, so the step number in a failure is enough
  // to find it again.
  unsigned state = 20261222;
  // A linear congruential generator that relies on unsigned arithmetic wrapping around. The result
  // is taken from the upper half because the low bits of such a generator repeat after short
  // periods.
  auto next = [&state](unsigned count) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % count;
  };
  size_t largest = 0;
  for (int step = 0; step < 400; ++step) {
    // Four numbers are drawn in each step, even when the key or value is dropped below. Adding a
    // draw or changing the order gives a different script from there on.
    const char* section = sections[next(6)];
    const char* key = keys[next(7)];
    const char* value = values[next(12)];
    unsigned kind = next(10);
    // Of ten kinds, 0 removes the section, 1 and 2 remove a key and 3 to 9 write a value. Kind 0
    // passes both tests, so the value is null as well.
    if (kind == 0) key = nullptr;
    if (kind <= 2) value = nullptr;
    RawWrite write = {section, key, value};
    SCOPED_TRACE("step " + std::to_string(step) + ": " + Describe(write));
    WritePrivateProfileStringA(section, key, value, system.c_str());
    EnginePutString(section, key, value, engine.c_str());
    std::string bytes = scratch.Read("system.prj");
    // None of the names and values above ends in a blank, so each step can be compared at once,
    // unlike in the scripted test.
    ASSERT_EQ(scratch.Read("engine.prj"), bytes);
    // Keeps the largest size seen, because a section removal near the end can leave a small file.
    if (bytes.size() > largest) largest = bytes.size();
  }
  // Guards the test itself: if removals kept the file almost empty, the comparisons would prove
  // little.
  EXPECT_GT(largest, 300u) << "the script should grow the file to several sections";
}

// Hand-written files with the usual oddities of edited INI files. Values are
// read through the Windows backend, which mends Wine's loss of the last
// character of a quoted value that just fills the buffer.
const char* const kFixtures[] = {
    "; comment\r\n  [ Sec ]  \r\n  key1  =  val1  \r\nkey2='sq'\r\nkey3=\"dq\"\r\nkey4=\"unbal\r\n"
    "noequals\r\n;k=v\r\nkey5 = a \"b\" \r\nkey1=dup\r\n[Sec]\r\nkey6=x\r\n[Two]\r\nz=1\r\n"
    "k==x\r\n#h=2\r\n",
    "\r\n\r\n[A]\r\na=1\r\n\r\n[B]\r\n;c\r\nb=2\r\n   \r\n\x1a\r\n[b]\r\nb=3\r\n",
    "[A]\na=1\n[B]\rb=2\rc=3",
    "[S]\r\nk1=\"x\"y\"\r\nk2='a\"\r\nk3=\"\"\r\nk4=\"\r\nk6=\" a \"\r\nk7=\t tab\t \r\n"
    "k 8 = sp in key\r\n[abc\r\nk9=after bad header\r\n[T] junk\r\nt=1\r\nLongerKeyName=1\r\n",
    "[한글]\r\n키=값\r\n이름=\"따옴표\"\r\n[영어]\r\nName=Value\r\n",
};

// Keys looked up in every section besides the listed ones.
const char* const kProbeKeys[] = {"missing", "noequals", ";k",  "[abc",
                                  " key1 ",  "KEY1",     "k 8", "b"};

// Splits the joined text at each bar and ignores whatever follows the last one: "A|B|" gives A and
// B, and text without a bar gives no names.
std::vector<std::string> Names(const char* list, unsigned size) {
  std::vector<std::string> names;
  std::string joined = NameList(list, size);
  size_t start = 0;
  for (size_t bar = joined.find('|'); bar != std::string::npos; bar = joined.find('|', start)) {
    names.push_back(joined.substr(start, bar - start));
    start = bar + 1;
  }
  return names;
}

bool IsAscii(const char* text) {
  for (; *text; ++text) {
    // Where char is signed a byte such as 0xC7 is negative and would pass for ASCII without the
    // cast.
    if (static_cast<unsigned char>(*text) >= 0x80) return false;
  }
  return true;
}

TEST(ProfileCompare, TheEngineReadsHandWrittenFilesAsTheSystemDoes) {
  ScratchFolder scratch;
  int index = 0;
  for (const char* fixture : kFixtures) {
    SCOPED_TRACE("fixture " + std::to_string(index));
    std::string name = "hand" + std::to_string(index++) + ".ini";
    ASSERT_TRUE(scratch.Write(name, fixture));
    const std::string file = scratch.Child(name);
    // The system's cut lists and values are compared on plain ASCII only:
    // Wine counts a cut double-byte character in bytes it did not copy.
    const std::vector<unsigned> sizes = IsAscii(fixture)
                                            ? std::vector<unsigned>{1024, 9, 7, 5, 4, 3, 2}
                                            : std::vector<unsigned>{1024};

    std::vector<std::string> sections;
    for (unsigned size : sizes) {
      SCOPED_TRACE("section list of " + std::to_string(size));
      char expected[1024] = {};
      char actual[1024];
      // The engine's buffer starts full of '#', so a terminator it fails to write is not hidden by
      // zeros that were already there.
      memset(actual, '#', sizeof actual);
      // The count is compared as well as the names, since it is how a caller learns of a cut: a
      // list that does not fit gives size - 2, such as 7 for 9 bytes.
      DWORD count = GetPrivateProfileSectionNamesA(expected, size, file.c_str());
      EXPECT_EQ(EngineSectionList(actual, size, file.c_str()), count);
      EXPECT_EQ(NameList(actual, size), NameList(expected, size));
      // The names to look up come from the system's uncut list. A section the engine misses is
      // therefore still tried, and no shortened name gets in.
      if (size == 1024) sections = Names(expected, size);
    }
    // With no sections the loops below would compare nothing and the test would pass.
    ASSERT_FALSE(sections.empty());

    for (const std::string& section : sections) {
      std::vector<std::string> keys;
      for (unsigned size : sizes) {
        SCOPED_TRACE("key list of [" + section + "] in " + std::to_string(size));
        char expected[1024] = {};
        char actual[1024];
        memset(actual, '#', sizeof actual);
        // A null key makes the system return the section's key names as a list, the counterpart of
        // EngineKeyList.
        DWORD count =
            GetPrivateProfileStringA(section.c_str(), nullptr, "", expected, size, file.c_str());
        EXPECT_EQ(EngineKeyList(section.c_str(), actual, size, file.c_str()), count);
        EXPECT_EQ(NameList(actual, size), NameList(expected, size));
        if (size == 1024) keys = Names(expected, size);
      }
      // These add misses, which should give the default, and names that differ from a real key in
      // letter case or outer blanks.
      for (const char* probe : kProbeKeys) keys.push_back(probe);
      for (const std::string& key : keys) {
        // The small sizes lie around the point where a text stops fitting: the four letters of
        // val1 or dflt need 5 bytes with the terminator and are cut to three letters in 4.
        for (unsigned size : sizes) {
          SCOPED_TRACE("[" + section + "] " + key + " in " + std::to_string(size));
          char expected[1024] = {};
          char actual[1024] = {};
          unsigned count =
              ProfileGetString(section.c_str(), key.c_str(), "dflt", expected, size, file.c_str());
          EXPECT_EQ(
              EngineGetString(section.c_str(), key.c_str(), "dflt", actual, size, file.c_str()),
              count);
          EXPECT_STREQ(actual, expected);
        }
      }
    }
  }
}

// Cut double-byte texts: Wine's own results here count bytes it did not
// copy, so the backend's finished results are what the engine must match,
// and neither may hold half a character or run past the buffer.
bool WholeCharacters(const std::string& text) {
  // A byte from 0x81 up is taken as the first of a pair, and the inner ++i steps over its partner.
  // C7 D1 is one whole character; C7 D1 B1 ends in a first byte without a second and gives false.
  for (size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x81 && ++i >= text.size()) return false;
  }
  return true;
}

// The value of k is three characters of two bytes each, so it fits from size 7 on. Size 4 has room
// for three bytes before the terminator but may hold only the first character, as the third byte
// would be half of the next.
TEST(ProfileCompare, CutDoubleByteTextsKeepWholeCharacters) {
  ScratchFolder scratch;
  ASSERT_TRUE(scratch.Write("korean.ini",
                            "[K]\r\nk=한글한\r\n한=1\r\n한글한글=2\r\n[한국]\r\n[가나다라]\r\n"));
  const std::string file = scratch.Child("korean.ini");
  for (unsigned size = 1; size <= 12; ++size) {
    SCOPED_TRACE("size " + std::to_string(size));
    char expected[32];
    char actual[32];
    memset(expected, '#', sizeof expected);
    memset(actual, '#', sizeof actual);
    unsigned count = ProfileGetString("K", "k", "", expected, size, file.c_str());
    EXPECT_EQ(EngineGetString("K", "k", "", actual, size, file.c_str()), count);
    EXPECT_STREQ(actual, expected);
    EXPECT_TRUE(WholeCharacters(expected));
    // The byte just past the given size must be untouched. The arrays hold 32 bytes, so this index
    // stays inside them even at size 12.
    EXPECT_EQ(expected[size], '#');
    // A name list ends in two nulls, so it needs at least 2 bytes; with size 1 the unsigned size -
    // 2 below would wrap to a huge limit.
    if (size < 2) continue;
    memset(expected, '#', sizeof expected);
    // The lists are held to rules instead of to the engine: a count within the limit, a proper
    // end, whole characters and nothing written past the size.
    count = ProfileKeyList("K", expected, size, file.c_str());
    EXPECT_LE(count, size - 2);
    std::vector<std::string> names = Names(expected, size);
    EXPECT_NE(NameList(expected, size), "<unterminated>");
    for (const std::string& name : names) {
      EXPECT_TRUE(WholeCharacters(name)) << name;
      // Looking for the name inside the joined text accepts a name cut between characters, such as
      // 한글 from 한글한글, but not one made of other bytes.
      EXPECT_TRUE(std::string("k|한|한글한글|").find(name) != std::string::npos) << name;
    }
    EXPECT_EQ(expected[size], '#');
    memset(expected, '#', sizeof expected);
    count = ProfileSectionList(expected, size, file.c_str());
    EXPECT_LE(count, size - 2);
    EXPECT_NE(NameList(expected, size), "<unterminated>");
    for (const std::string& name : Names(expected, size))
      EXPECT_TRUE(WholeCharacters(name)) << name;
    EXPECT_EQ(expected[size], '#');
  }
}

TEST(ProfileCompare, AFileInUseIsLeftAsItWasByBoth) {
  ScratchFolder scratch;
  const char kBefore[] = "[L]\r\nk=old\r\n";
  for (const char* name : {"system.ini", "engine.ini"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(scratch.Write(name, kBefore));
    const std::string file = scratch.Child(name);
    // Share mode 0 refuses every further open while this handle lives, even from the same process,
    // so both writers meet a file they cannot open.
    HANDLE lock = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    if (std::string(name) == "system.ini") {
      EXPECT_FALSE(WritePrivateProfileStringA("L", "k", "new", file.c_str()));
    } else {
      EXPECT_EQ(EnginePutString("L", "k", "new", file.c_str()), 0);
    }
    // The lock has to go before the read below, which it would refuse as well.
    CloseHandle(lock);
    EXPECT_EQ(scratch.Read(name), kBefore);
  }
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(scratch.Child("*").c_str(), &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  int files = 0;
  do {
    // Counts plain files only, as the search also returns the . and .. entries. The two files
    // written above are the 2 expected; a leftover from a refused write would make it 3.
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++files;
  } while (FindNextFileA(find, &data));
  FindClose(find);
  EXPECT_EQ(files, 2) << "a temporary file was left beside";
}

}  // namespace
}  // namespace test
}  // namespace cg
