// Volume sizes as authors type them: the four choices, numbers with K and M
// suffixes read in single precision, and the texts that must be refused.
#include <gtest/gtest.h>

#include <string>

#include "settings/volume_size.h"
#include "tests/unit/settings/case_name.h"

namespace cg {
namespace {

struct VolumeCase {
  const char* text;
  uint32_t bytes;  // 0: refused
};
CG_CASE_PRINTS_TEXT(VolumeCase, text)

class VolumeSizeTest : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(VolumeSizeTest, ParsesToBytes) {
  EXPECT_EQ(ParseVolumeSize(GetParam().text), GetParam().bytes) << "text: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Choices, VolumeSizeTest,
    ::testing::Values(VolumeCase{"1.2M", 1213952}, VolumeCase{"1.2m", 1213952},
                      VolumeCase{"1.44M", 1457664}, VolumeCase{"1.44m", 1457664},
                      VolumeCase{"2.88M", 2915328}, VolumeCase{"단일 볼륨", 0xFFFFFFFFu},
                      // Trimmed of blanks and backslashes before the choices are matched.
                      VolumeCase{" \t1.44M\\ ", 1457664},
                      VolumeCase{"\\단일 볼륨\t", 0xFFFFFFFFu}));

INSTANTIATE_TEST_SUITE_P(
    Numbers, VolumeSizeTest,
    ::testing::Values(VolumeCase{"1.5M", 1572864}, VolumeCase{"500k", 512000},
                      VolumeCase{"64K", 65536}, VolumeCase{"0.5M", 524288},
                      // Not the floppy choice: 1.2 in single precision times 2^20.
                      VolumeCase{"1.20M", 1258291}, VolumeCase{"1.2 M", 1258291},
                      // 16777217 has no single-precision value of its own.
                      VolumeCase{"16777217", 16777216}, VolumeCase{"65536", 65536},
                      VolumeCase{"100000 bytes", 100000}, VolumeCase{"2 Megabytes", 2097152},
                      VolumeCase{"128 kB", 131072}, VolumeCase{".5m", 524288},
                      VolumeCase{"+1M", 1048576}, VolumeCase{"1e6", 1000000},
                      VolumeCase{"4095M", 4293918720u}));

INSTANTIATE_TEST_SUITE_P(
    Refused, VolumeSizeTest,
    ::testing::Values(VolumeCase{"65535", 0}, VolumeCase{"63K", 0}, VolumeCase{"-2M", 0},
                      VolumeCase{"", 0}, VolumeCase{"   ", 0}, VolumeCase{"M", 0},
                      VolumeCase{"abc", 0}, VolumeCase{"단일", 0}, VolumeCase{"0x10000", 0},
                      VolumeCase{"inf", 0}, VolumeCase{"nan", 0}, VolumeCase{".", 0},
                      VolumeCase{"-0.5M", 0},
                      // 4 GB and more has no 32-bit size; it must not wrap to a small one.
                      VolumeCase{"4096M", 0}, VolumeCase{"5000000K", 0}, VolumeCase{"1e30", 0}));

TEST(VolumeSize, OnlyTheTrimmedTextMustFitAField) {
  EXPECT_EQ(ParseVolumeSize(("1.44M" + std::string(300, ' ')).c_str()), 1457664u);
  EXPECT_EQ(ParseVolumeSize(("\\" + std::string(300, '\t') + "64K").c_str()), 65536u);
  // No page field holds this much; it is no size the author could have typed.
  EXPECT_EQ(ParseVolumeSize(("65536 " + std::string(300, 'x')).c_str()), 0u);
}

}  // namespace
}  // namespace cg
