// The use counts of shared files: the value named by a file's full path under
// HKEY_LOCAL_MACHINE "SOFTWARE\Microsoft\Windows\CurrentVersion\SharedDLLs".
// Installers of other products store the count as a DWORD, a string or a few
// binary bytes; the count is written back in the form it was found in.
#pragma once

#include <stdint.h>

namespace cg {

// A string count is read with a buffer of this many bytes; a longer one
// cannot be read.
constexpr unsigned kSharedCountTextSize = 80;

enum class RegistryDataType { kMissing, kString, kBinary, kDword, kOther };

// A registry value as read (or to be written): its type, the size the
// registry reported and the first bytes of its data.
struct RegistryData {
  RegistryDataType type;
  uint32_t size;
  unsigned char bytes[kSharedCountTextSize];
};

// The count a value holds. ok is zero for a missing value, a value of
// another type, a string without a number or longer than kSharedCountTextSize
// bytes, and binary data of another length than 1 to 4 bytes.
struct SharedCount {
  int ok;
  int32_t count;
};
SharedCount ReadSharedCount(const RegistryData& value);

// The value to write when a file is installed as shared: the count (a
// negative one taken as 0) plus one, plus one more when the count was below 1
// although the file is already on the disk (someone installed it without
// counting). A string stays a string and binary stays binary (4 bytes); every
// other case, a count that cannot be read included, is written as a DWORD.
RegistryData IncreasedSharedCount(const RegistryData& current, int fileExists);

enum class SharedCountAction {
  kLeave,        // write nothing
  kWrite,        // write newValue
  kDeleteValue,  // delete the value: nobody else counts the file
};

struct SharedCountRelease {
  SharedCountAction action;
  RegistryData newValue;  // for kWrite
  int mayDelete;          // the file may be removed from the disk
};

// The change when a shared file is uninstalled. Only a count that reaches
// zero lets the file go. A missing value keeps the file; so does a value
// that cannot be read as a count, and a count already at zero or below,
// both of which are left as they are rather than overwritten with a guess.
SharedCountRelease ReleaseSharedCount(const RegistryData& current);

// Data of the given type holding count: decimal text with its terminator for
// a string, 4 little-endian bytes for binary and DWORD.
RegistryData SharedCountData(RegistryDataType type, int32_t count);

}  // namespace cg
