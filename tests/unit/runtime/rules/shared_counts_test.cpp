/*
 * Pins down how a use count kept in a registry value is read, raised by an install and lowered by
 * an uninstall. Small builders make values of the different registry types in memory, three tables
 * feed them to ReadSharedCount, IncreasedSharedCount and ReleaseSharedCount, and the last test
 * chains all three. The type of the value matters as much as the number: a usable count goes back
 * in the type it came in, and only a missing or unusable one is replaced by a DWORD. The tests
 * share no state, so they may run in any order.
 */
#include "runtime/rules/shared_counts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

// Stands for a value that is absent. The empty braces keep stray size or data out of it, so the
// rules see nothing but the type.
RegistryData Missing() {
  RegistryData d{};
  d.type = RegistryDataType::kMissing;
  return d;
}

RegistryData Data(RegistryDataType type, std::vector<unsigned char> bytes) {
  RegistryData d{};
  d.type = type;
  // The size is the full length asked for, even if the copy below stops earlier. The rules under
  // test thus see a string of 81 bytes as 81 bytes long, whatever the array can hold.
  d.size = static_cast<uint32_t>(bytes.size());
  for (size_t i = 0; i < bytes.size() && i < sizeof d.bytes; ++i) d.bytes[i] = bytes[i];
  return d;
}

// A string as the registry holds it, with its terminator unless told not to.
RegistryData Text(const std::string& s, bool terminated = true) {
  std::vector<unsigned char> bytes(s.begin(), s.end());
  // The terminator counts in the size: Text("7") is two bytes long, Text("5", false) only one.
  if (terminated) bytes.push_back(0);
  return Data(RegistryDataType::kString, bytes);
}

// Lays the number out low byte first, so Dword(3) holds 3, 0, 0, 0. Negative counts are passed as
// their bit pattern: 0xFFFFFFFB is -5 when read as signed.
RegistryData Dword(uint32_t v) {
  return Data(RegistryDataType::kDword,
              {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
               static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)});
}

// Takes only the bytes the size covers, so leftovers behind them cannot decide a comparison. The
// size must not exceed the array.
std::vector<unsigned char> Bytes(const RegistryData& d) {
  return std::vector<unsigned char>(d.bytes, d.bytes + d.size);
}

struct ReadCase {
  const char* name;
  RegistryData value;
  int ok;
  // Looked at only when ok is set; the zeros in the refused rows are fillers. It is signed, so a
  // DWORD of 0xFFFFFFFF is expected as -1 and not as a huge count.
  int32_t count;
};
CG_RULES_CASE_LABEL(ReadCase, c.name)

class ReadSharedCountTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadSharedCountTest, ReadsEachStoredForm) {
  SharedCount c = ReadSharedCount(GetParam().value);
  // Compared as a number, so a readable value must give exactly 1 and not just something nonzero.
  EXPECT_EQ(c.ok, GetParam().ok);
  if (GetParam().ok) {
    EXPECT_EQ(c.count, GetParam().count);
  }
}

// Text is read as a decimal number after leading blanks, with or without a terminator. Binary data
// is read low byte first, so 01 01 gives 1 + 256 = 257, and lengths 1, 2 and 4 are accepted while
// 0 and 5 are refused. The OtherType row holds bytes that would make a good count of 1, which
// shows that the type alone rules it out.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadSharedCountTest,
    ::testing::Values(
        ReadCase{"Dword", Dword(3), 1, 3}, ReadCase{"DwordNegative", Dword(0xFFFFFFFF), 1, -1},
        ReadCase{"String", Text("7"), 1, 7}, ReadCase{"StringBlanks", Text("  12"), 1, 12},
        ReadCase{"StringUnterminated", Text("5", false), 1, 5},
        ReadCase{"StringNoNumber", Text("many"), 0, 0}, ReadCase{"StringEmpty", Text(""), 0, 0},
        ReadCase{"StringTooLong",
                 Data(RegistryDataType::kString, std::vector<unsigned char>(81, '1')), 0, 0},
        ReadCase{"Binary1", Data(RegistryDataType::kBinary, {5}), 1, 5},
        ReadCase{"Binary2", Data(RegistryDataType::kBinary, {0x01, 0x01}), 1, 257},
        ReadCase{"Binary4", Data(RegistryDataType::kBinary, {2, 0, 0, 0}), 1, 2},
        ReadCase{"Binary0", Data(RegistryDataType::kBinary, {}), 0, 0},
        ReadCase{"Binary5", Data(RegistryDataType::kBinary, {1, 0, 0, 0, 0}), 0, 0},
        ReadCase{"Missing", Missing(), 0, 0},
        ReadCase{"OtherType", Data(RegistryDataType::kOther, {1, 0, 0, 0}), 0, 0}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct IncreaseCase {
  const char* name;
  RegistryData current;
  // Whether the file was on the disk before this installation. It changes the result only where
  // current holds no count above zero.
  int fileExists;
  RegistryDataType type;
  std::vector<unsigned char> bytes;
};
CG_RULES_CASE_LABEL(IncreaseCase, c.name)

class IncreaseSharedCountTest : public ::testing::TestWithParam<IncreaseCase> {};

TEST_P(IncreaseSharedCountTest, CountsThisInstallation) {
  RegistryData next = IncreasedSharedCount(GetParam().current, GetParam().fileExists);
  EXPECT_EQ(next.type, GetParam().type);
  // The whole stored form is compared, not just the number: a string has to bring its terminator
  // and a binary value its full width.
  EXPECT_EQ(Bytes(next), GetParam().bytes);
}

// A count above zero goes up by one whether or not the file exists: 3 becomes 4. A missing,
// unreadable, zero or negative count starts again from nothing, with one for this installation and
// one more if the file was there already, so Dword(0) with the file present gives 2 and -5 without
// it gives 1. A string may grow, as "99" to "100", and a one-byte binary count comes back as four
// bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, IncreaseSharedCountTest,
    ::testing::Values(
        IncreaseCase{"NewFile", Missing(), 0, RegistryDataType::kDword, {1, 0, 0, 0}},
        // Already on the disk but counted by nobody: it counts for its owner too.
        IncreaseCase{"UncountedExistingFile", Missing(), 1, RegistryDataType::kDword, {2, 0, 0, 0}},
        IncreaseCase{"DwordCount", Dword(3), 1, RegistryDataType::kDword, {4, 0, 0, 0}},
        IncreaseCase{"ZeroCountExisting", Dword(0), 1, RegistryDataType::kDword, {2, 0, 0, 0}},
        IncreaseCase{"NegativeCount", Dword(0xFFFFFFFB), 0, RegistryDataType::kDword, {1, 0, 0, 0}},
        IncreaseCase{"StringStaysString", Text("7"), 1, RegistryDataType::kString, {'8', 0}},
        IncreaseCase{"StringCarries", Text("99"), 1, RegistryDataType::kString, {'1', '0', '0', 0}},
        IncreaseCase{
            "UnreadableStringBecomesDword", Text("x"), 0, RegistryDataType::kDword, {1, 0, 0, 0}},
        IncreaseCase{"BinaryWidensToFour",
                     Data(RegistryDataType::kBinary, {6}),
                     1,
                     RegistryDataType::kBinary,
                     {7, 0, 0, 0}},
        IncreaseCase{"BinaryOfOtherLength",
                     Data(RegistryDataType::kBinary, {1, 2, 3, 4, 5}),
                     0,
                     RegistryDataType::kDword,
                     {1, 0, 0, 0}},
        IncreaseCase{"OtherType",
                     Data(RegistryDataType::kOther, {'9', 0}),
                     1,
                     RegistryDataType::kDword,
                     {2, 0, 0, 0}},
        // The count stops at the largest signed value instead of wrapping.
        IncreaseCase{
            "Largest", Dword(0x7FFFFFFF), 1, RegistryDataType::kDword, {0xFF, 0xFF, 0xFF, 0x7F}}),
    [](const ::testing::TestParamInfo<IncreaseCase>& info) {
      return std::string(info.param.name);
    });

// One stored count and what an uninstall has to do with it. mayDelete is 1 only in the rows that
// also remove the value, so the file and its count go together.
struct ReleaseCase {
  const char* name;
  RegistryData current;
  SharedCountAction action;
  int mayDelete;
  RegistryDataType type;  // of the value written
  std::vector<unsigned char> bytes;
};
CG_RULES_CASE_LABEL(ReleaseCase, c.name)

class ReleaseSharedCountTest : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseSharedCountTest, LetsTheFileGoOnlyAtZero) {
  const ReleaseCase& c = GetParam();
  SharedCountRelease r = ReleaseSharedCount(c.current);
  EXPECT_EQ(r.action, c.action);
  EXPECT_EQ(r.mayDelete, c.mayDelete);
  // A new value has a meaning only when it is to be written. In the other rows type and bytes are
  // fillers and are not compared.
  if (c.action == SharedCountAction::kWrite) {
    EXPECT_EQ(r.newValue.type, c.type);
    EXPECT_EQ(Bytes(r.newValue), c.bytes);
  }
}

// Only a count of exactly 1 lets the file go: it would drop to 0, so the value is removed instead
// of being stored as 0. Higher counts are lowered in their own type, "8" to "7" with its
// terminator, and a one-byte 2 to a four-byte 1. A count already at zero is not lowered further,
// which would turn it negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReleaseSharedCountTest,
    ::testing::Values(
        ReleaseCase{"Three",
                    Dword(3),
                    SharedCountAction::kWrite,
                    0,
                    RegistryDataType::kDword,
                    {2, 0, 0, 0}},
        ReleaseCase{
            "One", Dword(1), SharedCountAction::kDeleteValue, 1, RegistryDataType::kMissing, {}},
        ReleaseCase{"StringEight",
                    Text("8"),
                    SharedCountAction::kWrite,
                    0,
                    RegistryDataType::kString,
                    {'7', 0}},
        ReleaseCase{"StringOne",
                    Text("1"),
                    SharedCountAction::kDeleteValue,
                    1,
                    RegistryDataType::kMissing,
                    {}},
        ReleaseCase{"BinaryTwo",
                    Data(RegistryDataType::kBinary, {2}),
                    SharedCountAction::kWrite,
                    0,
                    RegistryDataType::kBinary,
                    {1, 0, 0, 0}},
        // Never deleted without a count of its own.
        ReleaseCase{
            "Missing", Missing(), SharedCountAction::kLeave, 0, RegistryDataType::kMissing, {}},
        // Unreadable, another type or already at zero: left alone, file kept.
        ReleaseCase{
            "Unreadable", Text("x"), SharedCountAction::kLeave, 0, RegistryDataType::kMissing, {}},
        ReleaseCase{"OtherType",
                    Data(RegistryDataType::kOther, {1, 0, 0, 0}),
                    SharedCountAction::kLeave,
                    0,
                    RegistryDataType::kMissing,
                    {}},
        ReleaseCase{"Zero", Dword(0), SharedCountAction::kLeave, 0, RegistryDataType::kMissing, {}},
        ReleaseCase{"Negative",
                    Dword(0xFFFFFFFF),
                    SharedCountAction::kLeave,
                    0,
                    RegistryDataType::kMissing,
                    {}}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

TEST(SharedCount, InstallThenUninstallRestoresTheCount) {
  // Another product counts the file twice; installing and uninstalling ours
  // leaves its count as it found it, in the same form.
  const RegistryData forms[] = {Dword(2), Text("2"), Data(RegistryDataType::kBinary, {2, 0})};
  for (const RegistryData& before : forms) {
    // The file is reported as existing, yet the result is 3 and not 4, because the other product's
    // count of 2 already covers it.
    RegistryData installed = IncreasedSharedCount(before, 1);
    EXPECT_EQ(ReadSharedCount(installed).count, 3);
    SharedCountRelease r = ReleaseSharedCount(installed);
    // An assertion that ends the test, since the checks below read newValue, which is filled for a
    // write.
    ASSERT_EQ(r.action, SharedCountAction::kWrite);
    // Type and number are compared but not the raw bytes, because a short binary count may come
    // back wider than it was.
    EXPECT_EQ(r.newValue.type, before.type);
    EXPECT_EQ(ReadSharedCount(r.newValue).count, 2);
    EXPECT_EQ(r.mayDelete, 0);
  }
}

}  // namespace
}  // namespace cg
