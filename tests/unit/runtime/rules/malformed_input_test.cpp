// Damaged and hostile input for every reader of the rules: random texts and
// bytes from the characters that matter to them. Each case checks what must
// hold whatever comes in; the suite runs with the address and undefined
// behaviour checkers where the compiler has them, so a read or write past a
// buffer fails it too.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/rules/record_fields.h"
#include "runtime/rules/registry_values.h"
#include "runtime/rules/source_file_list.h"
#include "runtime/rules/uninstall_head.h"
#include "runtime/rules/uninstall_records.h"
#include "runtime/rules/wininit_rename.h"
#include "runtime/rules/word_expansion.h"

namespace cg {
namespace {

// A small fixed generator, so every run sees the same inputs.
struct Random {
  uint32_t state;
  uint32_t Next() {
    // Unsigned arithmetic wraps modulo 2^32, so the multiplication has no undefined overflow. The
    // low bits of such a generator repeat quickly, so the result drops eight of them and lies
    // between 0 and 0xFFFFFF.
    state = state * 1103515245u + 12345u;
    return state >> 8;
  }
  // The length is drawn first, from 0 to maxLength inclusive, then one draw is made per character.
  // The alphabet must not be empty, because its size is the divisor.
  std::string Text(const std::string& alphabet, size_t maxLength) {
    std::string s(Next() % (maxLength + 1), ' ');
    for (char& c : s) c = alphabet[Next() % alphabet.size()];
    return s;
  }
};

// There is no zero byte in the set, so a text from Random::Text is as long as its c_str(). The
// bytes from 0x80 up are negative where char is signed, which catches readers that use a character
// as an index.
const std::string kAlphabet = std::string("{}\\,;*=[]\r\n \tx0aF1-") + "\xB0\xA1\x81\x41\xFF";
constexpr int kRounds = 3000;

// The inverse of a split: it puts back one comma between neighbouring fields, so a split that lost
// nothing gives the record again.
std::string Join(const RecordField* fields, int count) {
  std::string joined;
  for (int i = 0; i < count; ++i) joined += (i ? "," : "") + std::string(fields[i]);
  return joined;
}

TEST(MalformedInput, SplitFieldsAlwaysJoinsBackWhenNothingIsCut) {
  Random random{1};
  for (int round = 0; round < kRounds; ++round) {
    // Records of up to 700 characters go past the limit of 519 passed below, so both whole and
    // limited records are split.
    std::string record = random.Text(kAlphabet, 700);
    // Between 1 and 7, which keeps maxFields within the array of seven fields.
    int maxFields = 1 + random.Next() % 7;
    RecordField fields[7];
    FieldSplit split = SplitFields(record.c_str(), 519, fields, maxFields);
    // SplitFields reads at most 519 characters, so the joined fields can only equal that much of
    // the record.
    std::string limited = record.substr(0, 519);
    limited = limited.substr(0, std::strlen(limited.c_str()));
    ASSERT_GE(split.fieldCount, 1);
    ASSERT_LE(split.fieldCount, maxFields);
    // Fields beyond fieldCount are checked as well: the split must leave a terminated string in
    // every field up to maxFields.
    for (int i = 0; i < maxFields; ++i) ASSERT_LE(std::strlen(fields[i]), 259u);
    // A cut field has lost its end, so only an uncut split can be joined back.
    if (!split.cut) {
      ASSERT_EQ(Join(fields, split.fieldCount), limited) << record;
    }
  }
}

TEST(MalformedInput, SplitFromRightAlwaysJoinsBackWhenNothingIsCut) {
  Random random{2};
  for (int round = 0; round < kRounds; ++round) {
    std::string record = random.Text(kAlphabet, 400);
    RecordField fields[6];
    // A tail of 5 means up to six fields, the size of the array. Records end at 400 characters
    // here, below the limit of 519, so the limit plays no part in the comparison.
    FieldSplit split = SplitFieldsFromRight(record.c_str(), 519, fields, 5);
    std::string limited = record.substr(0, std::strlen(record.c_str()));
    for (int i = 0; i < 6; ++i) ASSERT_LE(std::strlen(fields[i]), 259u);
    if (!split.cut) {
      ASSERT_EQ(Join(fields, split.fieldCount), limited) << record;
    }
  }
}

TEST(MalformedInput, ExpansionStaysWithinItsBuffer) {
  // Values longer than their words make the text grow: each {B} turns 3 characters into 18, so an
  // input near 259 characters can outgrow the buffer. The last two words produce braces
  // themselves, which may stand next to other braces in the text.
  const WordValue words[] = {{"{A}", "C:\\", 1},
                             {"{B}", "\\\\server\\share\\dir", 0},
                             {"{Long}", "0123456789012345678901234567890123456789", 0},
                             {"{{}", "{", 0},
                             {"{}}", "}", 0}};
  Random random{3};
  for (int round = 0; round < kRounds; ++round) {
    std::string input = random.Text("{}AB\\Long\xB0\xA1", 259);
    // Four guard bytes follow the part that ExpandWords is told about. They are filled with '#'
    // and must still hold it afterwards, which shows a write past the end even without the address
    // checker.
    char text[kTextSize + 4];
    std::memset(text, '#', sizeof text);
    CopyBounded(text, kTextSize, input.c_str());
    WordExpansion r = ExpandWords(text, kTextSize, words, 5);
    ASSERT_LE(std::strlen(text), 259u);
    for (unsigned i = kTextSize; i < kTextSize + 4; ++i) ASSERT_EQ(text[i], '#');
    // Each word in the table starts with an opening brace, so a text without one has nothing to
    // replace and must come back unchanged and uncut.
    if (input.find('{') == std::string::npos) {
      ASSERT_EQ(r.cut, 0);
      ASSERT_EQ(std::string(text), input);
    }
  }
}

TEST(MalformedInput, EntryReadersTakeAnyText) {
  Random random{4};
  for (int round = 0; round < kRounds; ++round) {
    std::string text = random.Text(kAlphabet, 900);
    MiscFileEntry misc;
    RegistrySubKeyEntry subKey;
    RegistryValueEntry value;
    IniFileEntry iniFile;
    IniKeyEntry iniKey;
    // The results of the parsers are not looked at: the bounds below must hold for accepted and
    // refused texts alike, so a refused text must still leave terminated strings.
    ParseMiscFileEntry(text.c_str(), &misc);
    ParseRegistrySubKeyEntry(text.c_str(), &subKey);
    ParseRegistryValueEntry(text.c_str(), &value);
    ParseIniFileEntry(text.c_str(), &iniFile);
    ParseIniKeyEntry(text.c_str(), &iniKey);
    ASSERT_LE(std::strlen(misc.path), 259u);
    ASSERT_GE(subKey.rootCode, -1);
    ASSERT_LE(subKey.rootCode, 3);
    ASSERT_LE(std::strlen(value.valueName), 259u);
    ASSERT_LE(std::strlen(iniFile.file), 259u);
    ASSERT_LE(std::strlen(iniKey.key), 259u);
    BinaryValue binary = ParseBinaryValue(text.c_str());
    ASSERT_LE(binary.size, kBinaryValueSize);
  }
}

// A byte source in memory. ReadSourceFileRecord gets it as an untyped context pointer together
// with Read.
struct Bytes {
  std::vector<unsigned char> data;
  size_t position = 0;
  static int32_t Read(void* c, void* buffer, uint32_t count) {
    Bytes* b = static_cast<Bytes*>(c);
    // Never more than what is left, so position cannot pass the end and the subtraction cannot
    // wrap. At the end n is 0, which tells the reader that the source is used up.
    size_t n = std::min<size_t>(count, b->data.size() - b->position);
    // An empty vector may return a null data pointer, and memcpy must not be given one even for
    // zero bytes.
    if (n > 0) std::memcpy(buffer, b->data.data() + b->position, n);
    b->position += n;
    return static_cast<int32_t>(n);
  }
};

TEST(MalformedInput, SourceFileListOfRandomBytesEnds) {
  Random random{5};
  for (int round = 0; round < 300; ++round) {
    Bytes bytes;
    bytes.data.resize(random.Next() % 2000);
    for (unsigned char& b : bytes.data) b = static_cast<unsigned char>(random.Next());
    ByteSource source{&bytes, &Bytes::Read};
    SourceFileEntry entry;
    SourceFileRead read;
    int records = 0;
    // Fewer than 2000 bytes are supplied, so a reader that uses at least one byte per record stays
    // below the bound. One that stopped advancing would fail at the count instead of looping
    // forever.
    while ((read = ReadSourceFileRecord(source, &entry)) == SourceFileRead::kEntry) {
      ASSERT_LE(std::strlen(entry.path), 255u);
      ASSERT_LE(++records, 2000);
    }
    // Whatever result ended the loop, the reader must have taken the source to its last byte.
    ASSERT_EQ(bytes.position, bytes.data.size());
    (void)read;
  }
}

TEST(MalformedInput, PendingDeleteRewriteChangesOnlyThreeBytes) {
  // Section headers and entries that match, nearly match or are broken off, so that the right line
  // in the wrong section and the wrong line in the right section both occur.
  const char* const lines[] = {"[Rename]",       "[rename] ",     "[Other]", "***=C:\\X.DLL",
                               "***=C:\\X.DLLX", "NUL=C:\\X.DLL", "***=",    "*",
                               "[Rename"};
  Random random{6};
  int markedRounds = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::string text;
    for (uint32_t n = random.Next() % 8; n > 0; --n) {
      text += random.Next() % 4 ? lines[random.Next() % 9] : random.Text(kAlphabet, 12);
      // The last line goes without a line ending about half the time, so a match may end exactly
      // at the end of the buffer.
      if (n > 1 || random.Next() % 2) text += random.Next() % 2 ? "\r\n" : "\n";
    }
    // Exactly the file's bytes, no terminator behind them.
    std::vector<char> bytes(text.begin(), text.end());
    int marked =
        MarkPendingDeleteLine(bytes.data(), static_cast<uint32_t>(bytes.size()), "C:\\X.DLL");
    markedRounds += marked;
    // Marking turns "***" into "NUL" in place, so exactly three bytes differ. An unmarked text
    // must not change at all.
    size_t changed = 0;
    for (size_t i = 0; i < text.size(); ++i) changed += bytes[i] != text[i];
    ASSERT_EQ(changed, marked ? 3u : 0u) << text;
    if (marked) {
      std::string after(bytes.begin(), bytes.end());
      // The input may already hold the same NUL line. The search therefore goes on until it finds
      // one that began with "***" before the call.
      size_t at = after.find("NUL=C:\\X.DLL");
      while (at != std::string::npos && text.compare(at, 3, "***") != 0)
        at = after.find("NUL=C:\\X.DLL", at + 1);
      ASSERT_NE(at, std::string::npos) << text;
    }
  }
  // The inputs reach both outcomes often.
  EXPECT_GT(markedRounds, kRounds / 20);
  // With 3000 rounds both outcomes must occur more than 150 times, or the checks above would say
  // little about one of them.
  EXPECT_LT(markedRounds, kRounds - kRounds / 20);
}

TEST(MalformedInput, UninstallHeadOfRandomBytes) {
  Random random{7};
  for (int round = 0; round < 500; ++round) {
    std::vector<unsigned char> bytes(kUninstallHeadSize);
    // Setting the lowest bit rules out zero bytes, so no text in the head has a terminator of its
    // own and the decoder has to bound each one itself.
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(random.Next() | 1);
    // Copied after the random fill, which would overwrite it otherwise. With the signature in
    // place the head must decode, whatever the other bytes are.
    std::memcpy(bytes.data(), kUninstallSignature, kUninstallSignatureSize);
    UninstallHead head;
    ASSERT_EQ(DecodeUninstallHead(bytes.data(), kUninstallHeadSize, &head), UninstallHeadRead::kOk);
    ASSERT_LE(std::strlen(head.title), 259u);
  }
}

}  // namespace
}  // namespace cg
