// One table of cases for the profile operations, run natively against the
// text engine and under Wine against the system's private-profile
// functions; both must pass it unchanged. Each case starts from the given
// file (or none) and runs its steps in order.
#pragma once

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "settings/profile.h"

namespace cg {
namespace test {

// Writes, deletes and flushes check nothing by themselves: a case proves their effect with a later
// read or file step. A new value here also needs a branch in RunProfileCase, whose switch has no
// default and would pass over it.
enum class ProfileOp {
  kExists,        // expectNumber: 1 or 0
  kReadText,      // text: default (null for none), number: buffer size
  kReadInteger,   // number: default
  kReadFlag,      // number: default
  kWriteText,     // text: value
  kWriteInteger,  // number: value
  kWriteFlag,     // number: value
  kDeleteKey,
  kDeleteSection,
  kFlush,
  kKeyNames,      // number: buffer size; expectText: names, each followed by '|'
  kSectionNames,  // likewise
  kFileHolds,     // text: bytes the file must contain
  kFileLacks,     // text: bytes the file must not contain
  kFileIs,        // text: the whole file (null: no file)
};

// What number means depends on op: a buffer size for text and list reads, a default for number
// reads, a value for number writes. The helpers in cases fill the fields by position, so they must
// keep this order; fields an op does not use are null or 0.
struct ProfileStep {
  ProfileOp op;
  const char* section;
  const char* key;
  const char* text;
  // As a buffer size this must stay below 300, the size of the runner's buffer, because the byte
  // at out[number] is inspected too.
  long number;
  const char* expectText;
  long expectNumber;
};

struct ProfileCase {
  const char* name;
  const char* initial;  // contents of the file before the steps, null for none
  bool readOnly;
  std::vector<ProfileStep> steps;
};

// The scratch file's own access, one per test tree.
bool SetFileReadOnly(const std::string& windowsPath, bool readOnly);

namespace cases {
using Op = ProfileOp;
// A key is present once its line has an equals sign: empty= expects 1 although it has no value,
// while a line of just noequals expects 0.
inline ProfileStep Exists(const char* s, const char* k, long expect) {
  return {Op::kExists, s, k, nullptr, 0, nullptr, expect};
}
// found tells a stored value from the default when the texts are equal: a stored $1234567890$
// expects 1, the same text given as default expects 0. A null default reads as an empty text. size
// includes the terminating zero, so abcdef in 4 bytes gives abc. Enclosing quotes go before the
// cut ('sq' in 3 bytes gives sq), and a character is not split: 한글한 in 6 bytes gives 한글, in 2
// bytes nothing.
inline ProfileStep Text(const char* s, const char* k, const char* def, long size,
                        const char* expect, long found) {
  return {Op::kReadText, s, k, def, size, expect, found};
}
// The number ends at the first character that does not belong to it, so -12abc gives -12; a value
// without a number, such as abc or blanks, gives def. Values beyond 32 bits are clamped:
// 99999999999 expects 2147483647.
inline ProfileStep Integer(const char* s, const char* k, long def, long expect) {
  return {Op::kReadInteger, s, k, nullptr, def, nullptr, expect};
}
// A stored 2 comes back as 1, not as 2; the text abc or a missing key gives def.
inline ProfileStep Flag(const char* s, const char* k, long def, long expect) {
  return {Op::kReadFlag, s, k, nullptr, def, nullptr, expect};
}
// Outer blanks are lost, but a value's own enclosing quotes must survive the reader, which strips
// one pair. They are therefore stored inside an extra pair: "dq" becomes dq=""dq"" in the file and
// 'sq' becomes sq="'sq'". Quotes only in the middle are stored unchanged.
inline ProfileStep Write(const char* s, const char* k, const char* value) {
  return {Op::kWriteText, s, k, value, 0, nullptr, 0};
}
inline ProfileStep WriteNumber(const char* s, const char* k, long value) {
  return {Op::kWriteInteger, s, k, nullptr, value, nullptr, 0};
}
// The file gets 1 or 0 rather than the number given: 9 ends up as f=1.
inline ProfileStep WriteOnOff(const char* s, const char* k, long value) {
  return {Op::kWriteFlag, s, k, nullptr, value, nullptr, 0};
}
// Removing the last key leaves the section line standing: once last is gone, the file still ends
// in [B]. A missing key or section leaves the file as it was.
inline ProfileStep DropKey(const char* s, const char* k) {
  return {Op::kDeleteKey, s, k, nullptr, 0, nullptr, 0};
}
// Everything up to the next section line goes, including a comment such as ;note. Of two sections
// with the same name only the first is removed, after which reads find the second, so k in the
// duplicates case then gives third.
inline ProfileStep DropSection(const char* s) {
  return {Op::kDeleteSection, s, nullptr, nullptr, 0, nullptr, 0};
}
inline ProfileStep Flush() { return {Op::kFlush, nullptr, nullptr, nullptr, 0, nullptr, 0}; }
// count includes each name's terminating zero but not the zero that ends the list: A, B and CC
// give 2 + 2 + 3 = 7 and fill 8 bytes. Unless a byte is left spare, the list is cut to size - 2
// bytes and closed with two zeros. So size 9 expects 7, size 8 expects 6 although the names are
// still whole, and size 7 expects 5 with CC cut to C.
inline ProfileStep Keys(const char* s, long size, const char* names, long count) {
  return {Op::kKeyNames, s, nullptr, nullptr, size, names, count};
}
inline ProfileStep Sections(long size, const char* names, long count) {
  return {Op::kSectionNames, nullptr, nullptr, nullptr, size, names, count};
}
// A match anywhere in the file is enough, so the line break belongs in bytes when the end of a
// value matters: k=v alone would also match k=value.
inline ProfileStep Holds(const char* bytes) {
  return {Op::kFileHolds, nullptr, nullptr, bytes, 0, nullptr, 0};
}
// The search is case-sensitive, unlike key lookup. Lacking kEY after a write to kEY shows that the
// existing line kept its spelling Key.
inline ProfileStep Lacks(const char* bytes) {
  return {Op::kFileLacks, nullptr, nullptr, bytes, 0, nullptr, 0};
}
// Null expects that no file exists. The missing-file case uses it to show that reads and deletes
// create nothing before the first write does.
inline ProfileStep FileIs(const char* bytes) {
  return {Op::kFileIs, nullptr, nullptr, bytes, 0, nullptr, 0};
}
}  // namespace cases

inline const std::vector<ProfileCase>& ProfileCases() {
  using namespace cases;
  // Several cases rest on how lines are split and matched. A lone CR or LF ends a line, so [B],
  // b=2 and c=3 parted by single CRs make a section with two keys. A write behind a last line
  // without a break adds the break first, so b=2 does not run into a=1. Names match regardless of
  // letter case and outer blanks, and the first match wins, so [D] hides a later [d]. Inserting a
  // step can change what the later steps of its case should expect, as they share one file.
  static const std::vector<ProfileCase> table = {
      {"BothSentinelsCountAsPresent",
       "[S]\r\nfirst=$1234567890$\r\nsecond=$ABCDEFGHIJ$\r\nplain=x\r\n",
       false,
       {Exists("S", "first", 1), Exists("S", "second", 1), Exists("S", "plain", 1),
        Exists("S", "missing", 0), Exists("Nowhere", "first", 0),
        Text("S", "first", "d", 260, "$1234567890$", 1),
        Text("S", "second", "d", 260, "$ABCDEFGHIJ$", 1),
        Text("S", "missing", "$1234567890$", 260, "$1234567890$", 0)}},
      {"EmptyValueIsPresent",
       "[S]\r\nempty=\r\nspaces=   \r\nnoequals\r\n",
       false,
       {Exists("S", "empty", 1), Text("S", "empty", "dflt", 260, "", 1), Exists("S", "spaces", 1),
        Text("S", "spaces", "dflt", 260, "", 1), Exists("S", "noequals", 0),
        Text("S", "noequals", "dflt", 260, "dflt", 0), Text("S", "missing", nullptr, 260, "", 0),
        Write("S", "new", ""), Exists("S", "new", 1), Text("S", "new", "dflt", 260, "", 1),
        Integer("S", "empty", 7, 7), Integer("S", "spaces", 7, 7)}},
      {"QuoteGuardKeepsEnclosingQuotes",
       "[S]\r\nhand='single'\r\nhand2=\"double\"\r\nodd='half\"\r\n",
       false,
       {Text("S", "hand", "", 260, "single", 1),
        Text("S", "hand2", "", 260, "double", 1),
        Text("S", "odd", "", 260, "'half\"", 1),
        Write("S", "dq", "\"dq\""),
        Text("S", "dq", "", 260, "\"dq\"", 1),
        Holds("dq=\"\"dq\"\"\r\n"),
        Write("S", "sq", "'sq'"),
        Text("S", "sq", "", 260, "'sq'", 1),
        Holds("sq=\"'sq'\"\r\n"),
        Write("S", "padded", "  'pad'  "),
        Text("S", "padded", "", 260, "'pad'", 1),
        Write("S", "one", "'"),
        Text("S", "one", "", 260, "'", 1),
        Write("S", "mixed", "\"mixed'"),
        Text("S", "mixed", "", 260, "\"mixed'", 1),
        Write("S", "pair", "\"\""),
        Text("S", "pair", "", 260, "\"\"", 1),
        Write("S", "inner", "a \"b\" c"),
        Text("S", "inner", "", 260, "a \"b\" c", 1),
        Holds("inner=a \"b\" c\r\n")}},
      {"BlanksAroundNamesAndValuesDoNotCount",
       "[ Blank ]\r\n  spaced  =  value  \r\n\ttabbed\t=\tv2\t\r\nq=\" a \"\r\n",
       false,
       {Text("Blank", "spaced", "", 260, "value", 1),
        Text(" Blank ", " spaced ", "", 260, "value", 1), Text("Blank", "tabbed", "", 260, "v2", 1),
        Text("Blank", "q", "", 260, " a ", 1), Write("Blank", " padded ", "  in  "),
        Text("Blank", "padded", "", 260, "in", 1),
        Keys("Blank", 100, "spaced|tabbed|q|padded|", 23)}},
      {"NamesIgnoreLetterCase",
       "[Sec]\r\nKey=v\r\n[한글]\r\n키=값\r\n",
       false,
       {Text("SEC", "KEY", "", 260, "v", 1), Text("sec", "key", "", 260, "v", 1),
        Write("sEC", "kEY", "w"), Text("Sec", "Key", "", 260, "w", 1), Keys("Sec", 260, "Key|", 4),
        Holds("Key=w\r\n"), Lacks("kEY"), Text("한글", "키", "", 260, "값", 1),
        Exists("한글", "키키", 0)}},
      {"ValuesMayHoldEqualsAndSemicolons",
       "[S]\r\nraw==x;y\r\n;comment=no\r\n",
       false,
       {Write("S", "eq", "a=b;c"), Text("S", "eq", "", 260, "a=b;c", 1),
        Text("S", "raw", "", 260, "=x;y", 1), Keys("S", 260, "raw|eq|", 7)}},
      {"KeyAndSectionListsCutLikeTheSystem",
       "[L]\r\nA=1\r\nB=2\r\nCC=3\r\nnovalue\r\n[Other]\r\nZ=9\r\n[Empty]\r\n",
       false,
       {Keys("L", 100, "A|B|CC|", 7), Keys("L", 9, "A|B|CC|", 7), Keys("L", 8, "A|B|CC|", 6),
        Keys("L", 7, "A|B|C|", 5), Keys("L", 5, "A|B|", 3), Keys("L", 4, "A|", 2),
        Keys("L", 3, "A|", 1), Keys("L", 2, "", 0), Keys("Empty", 100, "", 0),
        Keys("Missing", 100, "", 0), Sections(100, "L|Other|Empty|", 14),
        Sections(10, "L|Other|", 8), Sections(8, "L|Othe|", 6), Sections(3, "L|", 1),
        Sections(2, "", 0)}},
      {"ReadsAreCutToTheBuffer",
       "[T]\r\nv=abcdef\r\nk=한글한\r\nq='sq'\r\nx=\"x\"y\"\r\n",
       false,
       {Text("T", "q", "", 3, "sq", 1), Text("T", "q", "", 2, "s", 1),
        Text("T", "x", "", 4, "x\"y", 1), Text("T", "x", "", 3, "x\"", 1),
        Text("T", "v", "", 4, "abc", 1), Text("T", "v", "", 7, "abcdef", 1),
        Text("T", "v", "", 6, "abcde", 1), Text("T", "v", "", 1, "", 1),
        Text("T", "missing", "defaultvalue", 4, "def", 0), Text("T", "k", "", 4, "한", 1),
        Text("T", "k", "", 6, "한글", 1), Text("T", "k", "", 2, "", 1)}},
      {"LoneLineFeedsAndCarriageReturnsEndLines",
       "[A]\na=1\n[B]\rb=2\rc=3",
       false,
       {Text("A", "a", "", 260, "1", 1), Text("B", "b", "", 260, "2", 1),
        Text("B", "c", "", 260, "3", 1), Keys("B", 100, "b|c|", 4)}},
      {"NewKeyAfterALastLineWithoutBreak",
       "[A]\r\na=1",
       false,
       {Write("A", "b", "2"), FileIs("[A]\r\na=1\r\nb=2\r\n"), Write("C", "c", "3"),
        FileIs("[A]\r\na=1\r\nb=2\r\n[C]\r\nc=3\r\n")}},
      {"MissingFileGivesDefaults",
       nullptr,
       false,
       {Exists("S", "k", 0), Text("S", "k", "d", 260, "d", 0), Integer("S", "k", 5, 5),
        Flag("S", "k", 1, 1), Keys("S", 100, "", 0), Sections(100, "", 0), DropKey("S", "k"),
        DropSection("S"), FileIs(nullptr), Write("S", "k", "v"), Text("S", "k", "", 260, "v", 1),
        FileIs("[S]\r\nk=v\r\n")}},
      {"DeleteKeyRemovesOnlyThatKey",
       "[A]\r\none=1\r\ntwo=2\r\n[B]\r\nlast=3\r\n",
       false,
       {DropKey("A", "one"), Exists("A", "one", 0), Exists("A", "two", 1), DropKey("A", "missing"),
        DropKey("Nowhere", "two"), Exists("A", "two", 1), DropKey("B", "last"),
        Exists("B", "last", 0), Keys("B", 100, "", 0), Sections(100, "A|B|", 4),
        FileIs("[A]\r\ntwo=2\r\n[B]\r\n")}},
      {"DeleteSectionRemovesItsKeys",
       "[A]\r\na=1\r\n[B]\r\nb=2\r\n;note\r\n[C]\r\nc=3\r\n",
       false,
       {DropSection("b"), Exists("B", "b", 0), Exists("A", "a", 1), Exists("C", "c", 1),
        Sections(100, "A|C|", 4), Lacks("b=2"), Lacks(";note"), DropSection("Missing"),
        FileIs("[A]\r\na=1\r\n[C]\r\nc=3\r\n")}},
      {"FlushStoreLeavesTheValueOnDisk",
       nullptr,
       false,
       {Write("F", "k", "v"), Flush(), Holds("[F]\r\nk=v\r\n"), Text("F", "k", "", 260, "v", 1)}},
      {"ReadOnlyFileIsNotWritten",
       "[R]\r\nk=old\r\n",
       true,
       {Write("R", "k", "new"), Text("R", "k", "", 260, "old", 1), Write("R", "k2", "x"),
        Exists("R", "k2", 0), DropKey("R", "k"), Exists("R", "k", 1), DropSection("R"),
        Exists("R", "k", 1), WriteNumber("R", "n", 5), Flush(), FileIs("[R]\r\nk=old\r\n")}},
      {"FirstOfDuplicateSectionsAndKeysWins",
       "[D]\r\nk=first\r\nk=second\r\n[d]\r\nk=third\r\nonly=here\r\n",
       false,
       {Text("D", "k", "", 260, "first", 1), Exists("D", "only", 0), Keys("D", 100, "k|k|", 4),
        Sections(100, "D|d|", 4), Write("D", "k", "new"), Text("D", "k", "", 260, "new", 1),
        Holds("k=second\r\n"), DropSection("D"), Text("D", "k", "", 260, "third", 1),
        Exists("D", "only", 1)}},
      {"NumbersAndFlags",
       "[N]\r\nneg=-12abc\r\nplus=+7\r\nword=abc\r\nblank= \r\nbig=99999999999\r\n"
       "small=-99999999999\r\nquoted=\" 42\"\r\nzero=0\r\ntwo=2\r\n",
       false,
       {Integer("N", "neg", 5, -12),
        Integer("N", "plus", 5, 7),
        Integer("N", "word", 5, 5),
        Integer("N", "blank", 5, 5),
        Integer("N", "big", 5, 2147483647L),
        Integer("N", "small", 5, -2147483647L - 1),
        Integer("N", "quoted", 5, 42),
        Integer("N", "missing", 5, 5),
        Flag("N", "zero", 1, 0),
        Flag("N", "two", 0, 1),
        Flag("N", "word", 1, 1),
        Flag("N", "missing", 0, 0),
        WriteNumber("N", "w", -345),
        Text("N", "w", "", 260, "-345", 1),
        WriteNumber("N", "z", 0),
        Text("N", "z", "", 260, "0", 1),
        WriteOnOff("N", "f", 9),
        Text("N", "f", "", 260, "1", 1),
        WriteOnOff("N", "g", 0),
        Text("N", "g", "", 260, "0", 1),
        Holds("w=-345\r\nz=0\r\nf=1\r\ng=0\r\n")}},
  };
  return table;
}

// Cases print by name in test output.
inline void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }

// The names of a list in out, each followed by '|', walking no further than
// size bytes; "<unterminated>" when the list has no end within size.
inline std::string NameList(const char* out, unsigned size) {
  std::string names;
  unsigned pos = 0;
  while (pos < size && out[pos] != 0) {
    unsigned end = pos;
    while (end < size && out[end] != 0) ++end;
    if (end >= size) return "<unterminated>";
    names.append(out + pos, end - pos);
    names += '|';
    pos = end + 1;
  }
  // The names were closed but the second zero is missing: A and one zero in 2 bytes end up here,
  // while A and two zeros in 3 bytes give A|.
  if (pos >= size) return "<unterminated>";
  return names;
}

// Runs one case on the file name in the scratch folder, whose Write and Read
// put and give the file's bytes ("<missing>" when there is no file).
template <typename Scratch>
void RunProfileCase(const ProfileCase& c, const Scratch& scratch, const std::string& name) {
  const std::string file = scratch.Child(name);
  // Nothing is written for null, so the scratch folder must not already hold a file of this name.
  if (c.initial != nullptr) {
    ASSERT_TRUE(scratch.Write(name, c.initial));
  }
  // This follows the initial write, which a read-only file would refuse.
  if (c.readOnly) {
    ASSERT_TRUE(SetFileReadOnly(file, true));
  }
  int index = 0;
  for (const ProfileStep& step : c.steps) {
    // Failures below name the step, counted from 0. Null names become empty text because a null
    // pointer cannot be appended to a string.
    SCOPED_TRACE("step " + std::to_string(index++) + " [" + (step.section ? step.section : "") +
                 "] " + (step.key ? step.key : ""));
    switch (step.op) {
      case ProfileOp::kExists:
        EXPECT_EQ(KeyExists(step.section, step.key, file.c_str()), step.expectNumber);
        break;
      case ProfileOp::kReadText: {
        char out[300];
        // The filler is nonzero, so a missing terminator or a write just past the stated size can
        // be seen.
        memset(out, '#', sizeof out);
        int found = ReadText(step.section, step.key, step.text, out, step.number, file.c_str());
        EXPECT_EQ(found, step.expectNumber);
        // strnlen keeps an unterminated result inside the stated size; the next check then fails,
        // as the length equals that size.
        EXPECT_EQ(std::string(out, strnlen(out, step.number)), step.expectText);
        EXPECT_LT(strnlen(out, step.number), static_cast<size_t>(step.number));
        EXPECT_EQ(out[step.number], '#') << "wrote past the buffer";
        break;
      }
      case ProfileOp::kReadInteger:
        EXPECT_EQ(ReadInteger(step.section, step.key, step.number, file.c_str()),
                  step.expectNumber);
        break;
      case ProfileOp::kReadFlag:
        EXPECT_EQ(ReadFlag(step.section, step.key, static_cast<int>(step.number), file.c_str()),
                  step.expectNumber);
        break;
      case ProfileOp::kWriteText:
        WriteText(step.section, step.key, step.text, file.c_str());
        break;
      case ProfileOp::kWriteInteger:
        WriteInteger(step.section, step.key, step.number, file.c_str());
        break;
      case ProfileOp::kWriteFlag:
        WriteFlag(step.section, step.key, static_cast<int>(step.number), file.c_str());
        break;
      case ProfileOp::kDeleteKey:
        DeleteKey(step.section, step.key, file.c_str());
        break;
      case ProfileOp::kDeleteSection:
        DeleteSection(step.section, file.c_str());
        break;
      case ProfileOp::kFlush:
        FlushStore(file.c_str());
        break;
      case ProfileOp::kKeyNames:
      case ProfileOp::kSectionNames: {
        char out[300];
        memset(out, '#', sizeof out);
        unsigned size = static_cast<unsigned>(step.number);
        unsigned count = step.op == ProfileOp::kKeyNames
                             ? ReadKeyNames(step.section, out, size, file.c_str())
                             : ReadSectionNames(out, size, file.c_str());
        EXPECT_EQ(count, static_cast<unsigned>(step.expectNumber));
        EXPECT_EQ(NameList(out, size), step.expectText);
        EXPECT_EQ(out[size], '#') << "wrote past the buffer";
        break;
      }
      case ProfileOp::kFileHolds:
        EXPECT_NE(scratch.Read(name).find(step.text), std::string::npos) << scratch.Read(name);
        break;
      case ProfileOp::kFileLacks:
        EXPECT_EQ(scratch.Read(name).find(step.text), std::string::npos) << scratch.Read(name);
        break;
      case ProfileOp::kFileIs:
        EXPECT_EQ(scratch.Read(name), step.text ? step.text : "<missing>");
        break;
    }
  }
  // The steps use EXPECT, which carries on after a failure, so a failed step does not leave the
  // file read-only.
  if (c.readOnly) SetFileReadOnly(file, false);
}

// A blank file name means WIN.INI and a bare file name (no folder at all) a
// file in the Windows folder, whose path is given.
inline void CheckWindowsFolderNames(const std::string& windowsFolder) {
  const std::string winIni = windowsFolder + "\\win.ini";
  const char* const blanks[] = {"", "  \t", nullptr};
  for (const char* blank : blanks) {
    SCOPED_TRACE(std::string("file name '") + (blank ? blank : "(null)") + "'");
    WriteText("CgProfileTest", "Key", "value", blank);
    char out[32] = {};
    // Writing by the blank name and reading by the full path shows where the data went; the second
    // read shows that a blank name also reads from there.
    EXPECT_EQ(ReadText("CgProfileTest", "Key", "", out, sizeof out, winIni.c_str()), 1);
    EXPECT_STREQ(out, "value");
    EXPECT_EQ(ReadText("CgProfileTest", "Key", "", out, sizeof out, blank), 1);
    EXPECT_STREQ(out, "value");
    char list[64];
    EXPECT_EQ(ReadKeyNames("CgProfileTest", list, sizeof list, blank), 4u);
    EXPECT_EQ(NameList(list, sizeof list), "Key|");
    char sections[4096];
    ReadSectionNames(sections, sizeof sections, blank);
    // The file may hold other sections, so the name is searched for. The | added in front lets a
    // first section match and keeps out a longer name that merely ends in CgProfileTest.
    EXPECT_NE(("|" + NameList(sections, sizeof sections)).find("|CgProfileTest|"),
              std::string::npos);
    // Without this the next round would find the old value and could pass without having written
    // anything.
    DeleteSection("CgProfileTest", blank);
    EXPECT_EQ(KeyExists("CgProfileTest", "Key", winIni.c_str()), 0);
  }
  const std::string bare = windowsFolder + "\\cgprofile_bare.ini";
  // The bare name is used for writing and the full path for looking, so a file made in the current
  // folder instead would fail the check.
  WriteText("S", "k", "v", "cgprofile_bare.ini");
  EXPECT_EQ(KeyExists("S", "k", bare.c_str()), 1);
  char out[32] = {};
  EXPECT_EQ(ReadText("S", "k", "", out, sizeof out, "cgprofile_bare.ini"), 1);
  EXPECT_STREQ(out, "v");
  DeleteSection("S", "cgprofile_bare.ini");
  EXPECT_EQ(KeyExists("S", "k", bare.c_str()), 0);
}

}  // namespace test
}  // namespace cg
