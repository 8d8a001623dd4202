/*
 * Checks the fixed head of the uninstall data: a signature with its zero in bytes 0 to 8, a title
 * field of 260 bytes from byte 9, and a language byte at 269. Heads are made by
 * EncodeUninstallHead and read by DecodeUninstallHead, some after bytes were changed or with a
 * smaller byte count, to see which reason is given for a refusal.
 */
#include "runtime/rules/uninstall_head.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cg {
namespace {

std::vector<unsigned char> Head(const char* title, int english) {
  // Filled with a nonzero byte, so a place the encoder fails to write shows up and is not mistaken
  // for zero fill.
  std::vector<unsigned char> bytes(kUninstallHeadSize, 0xCC);
  EncodeUninstallHead(title, english, bytes.data());
  return bytes;
}

TEST(UninstallHead, LayoutOfTheHead) {
  // The title takes 9 bytes, two double-byte characters and " Star", so the zeros have to begin at
  // 9 + 9 = 18.
  std::vector<unsigned char> bytes = Head("\xBD\xBA\xC5\xB8 Star", 1);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 9), std::string("CGUI0207\0", 9));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&bytes[9])), "\xBD\xBA\xC5\xB8 Star");
  // The rest of the title field is zero-filled, then the language byte.
  for (uint32_t i = 9 + 9; i < 269; ++i) ASSERT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(bytes[269], 1);
  EXPECT_EQ(Head("x", 0)[269], 0);
}

TEST(UninstallHead, ReadsBackWhatWasWritten) {
  for (int english : {0, 1}) {
    std::vector<unsigned char> bytes = Head("Star Commander", english);
    UninstallHead head;
    ASSERT_EQ(DecodeUninstallHead(bytes.data(), static_cast<uint32_t>(bytes.size()), &head),
              UninstallHeadRead::kOk);
    EXPECT_STREQ(head.title, "Star Commander");
    EXPECT_EQ(head.english, english);
  }
}

TEST(UninstallHead, LongTitleIsStoredTerminated) {
  std::string title(300, 't');
  std::vector<unsigned char> bytes = Head(title.c_str(), 0);
  // The last byte of the title field stays zero, so 259 of the 300 characters are kept.
  EXPECT_EQ(bytes[9 + 259], 0);
  UninstallHead head;
  ASSERT_EQ(DecodeUninstallHead(bytes.data(), kUninstallHeadSize, &head), UninstallHeadRead::kOk);
  EXPECT_EQ(std::string(head.title), title.substr(0, 259));
}

struct BadHeadCase {
  const char* name;
  uint32_t count;
  int damageAt;  // byte index to change, or -1
  UninstallHeadRead result;
};

class DamagedHeadTest : public ::testing::TestWithParam<BadHeadCase> {};

TEST_P(DamagedHeadTest, IsRefusedWithItsReason) {
  std::vector<unsigned char> bytes = Head("Star", 0);
  // Flips the lowest bit: at index 7 the digit 7 becomes 6, and at index 8 the zero becomes 1.
  if (GetParam().damageAt >= 0) bytes[GetParam().damageAt] ^= 0x01;
  UninstallHead head;
  EXPECT_EQ(DecodeUninstallHead(bytes.data(), GetParam().count, &head), GetParam().result);
  if (GetParam().result != UninstallHeadRead::kOk) {
    // A refused head must still leave a terminated, empty title behind.
    EXPECT_STREQ(head.title, "");
  }
}

// With fewer than 9 bytes the signature cannot be confirmed, so the answer is a wrong signature
// and not a truncated head. From 9 to 269 bytes with a good signature it is truncated.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedHeadTest,
    ::testing::Values(BadHeadCase{"Empty", 0, -1, UninstallHeadRead::kWrongSignature},
                      BadHeadCase{"EightBytes", 8, -1, UninstallHeadRead::kWrongSignature},
                      // An older signature differs in its digits.
                      BadHeadCase{"OlderSignature", 270, 7, UninstallHeadRead::kWrongSignature},
                      BadHeadCase{"NoZeroAfterSignature", 270, 8,
                                  UninstallHeadRead::kWrongSignature},
                      BadHeadCase{"SignatureOnly", 9, -1, UninstallHeadRead::kTruncated},
                      BadHeadCase{"NoLanguageByte", 269, -1, UninstallHeadRead::kTruncated},
                      BadHeadCase{"Whole", 270, -1, UninstallHeadRead::kOk}),
    [](const ::testing::TestParamInfo<BadHeadCase>& info) { return std::string(info.param.name); });

TEST(UninstallHead, UnterminatedTitleIsReadWithinItsField) {
  std::vector<unsigned char> bytes = Head("", 1);
  // Overwrites the whole field, terminator included. The decoder must stop after 259 characters
  // and add its own zero, not run on into the language byte.
  for (uint32_t i = 9; i < 269; ++i) bytes[i] = 'u';
  UninstallHead head;
  ASSERT_EQ(DecodeUninstallHead(bytes.data(), kUninstallHeadSize, &head), UninstallHeadRead::kOk);
  EXPECT_EQ(std::string(head.title), std::string(259, 'u'));
  EXPECT_EQ(head.english, 1);
}

}  // namespace
}  // namespace cg
