// The volume size of a setup file: the text the author chose or typed, and
// the bytes per volume it means.
#pragma once

#include <stdint.h>

namespace cg {

// The four choices of the General page's volume size list.
constexpr char kVolumeChoice12M[] = "1.2M";
constexpr char kVolumeChoice144M[] = "1.44M";
constexpr char kVolumeChoice288M[] = "2.88M";
constexpr char kVolumeChoiceSingle[] = "단일 볼륨";

// Bytes per volume of the three floppy choices.
constexpr uint32_t kVolumeBytes12M = 1213952;
constexpr uint32_t kVolumeBytes144M = 1457664;
constexpr uint32_t kVolumeBytes288M = 2915328;
// The volume size of a package in one volume of any size (the same mark the
// package header carries).
constexpr uint32_t kSingleVolumeBytes = 0xFFFFFFFF;
// No volume may be smaller: the setup runtime alone fills this much.
constexpr uint32_t kMinimumVolumeBytes = 65536;

// Bytes per volume for a stored volume size, after trimming spaces, tabs and
// backslashes: kSingleVolumeBytes for the single-volume choice, the floppy sizes
// for their choices (any letter case), otherwise a single-precision decimal
// number with an optional suffix whose first letter K or M multiplies by 1,024
// or 1,048,576 (other suffixes are ignored; blanks may stand between),
// truncated to whole bytes. 0 means refused: no number, a negative number, a
// result below kMinimumVolumeBytes, or one too large for 32 bits.
uint32_t ParseVolumeSize(const char* text);

}  // namespace cg
