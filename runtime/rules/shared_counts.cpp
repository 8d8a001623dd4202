/*
 * Reads, raises and lowers the use count of a shared file held in a registry value.
 * ReadSharedCount brings the stored forms to one signed number; the increase and the release work
 * on that number and encode it again with SharedCountData. Nothing here touches the registry: the
 * caller gets the data or the action to carry out.
 */
#include "runtime/rules/shared_counts.h"

#include "runtime/rules/decimal_text.h"

namespace cg {

namespace {

constexpr int32_t kLargestCount = 0x7FFFFFFF;

int32_t LittleEndian(const unsigned char* bytes, uint32_t size) {
  uint32_t v = 0;
  // The highest byte goes in first: the bytes 34 12 give 0x1234. Data shorter than 4 bytes is not
  // sign-extended, so a single FF is 255, not -1.
  for (uint32_t i = size; i > 0; --i) v = (v << 8) | bytes[i - 1];
  return static_cast<int32_t>(v);
}

SharedCount ReadStringCount(const RegistryData& value) {
  SharedCount result = {0, 0};
  // The reported size may exceed what the bytes array holds, so it is checked before any byte is
  // copied.
  if (value.size > kSharedCountTextSize) return result;
  // The data need not be terminated: read only what the registry gave.
  char text[kSharedCountTextSize + 1];
  uint32_t n = 0;
  for (; n < value.size && value.bytes[n] != 0; ++n) text[n] = static_cast<char>(value.bytes[n]);
  text[n] = '\0';
  DecimalValue v = ParseDecimal(text);
  if (!v.ok) return result;
  result.ok = 1;
  if (v.value > kLargestCount)
    result.count = kLargestCount;
  else if (v.value < -kLargestCount)
    result.count = -kLargestCount;
  else
    result.count = static_cast<int32_t>(v.value);
  return result;
}

}  // namespace

SharedCount ReadSharedCount(const RegistryData& value) {
  SharedCount result = {0, 0};
  switch (value.type) {
    case RegistryDataType::kString:
      return ReadStringCount(value);
    case RegistryDataType::kBinary:
      if (value.size < 1 || value.size > 4) return result;
      result.ok = 1;
      result.count = LittleEndian(value.bytes, value.size);
      return result;
    case RegistryDataType::kDword:
      if (value.size != 4) return result;
      result.ok = 1;
      result.count = LittleEndian(value.bytes, 4);
      return result;
    default:
      return result;
  }
}

RegistryData SharedCountData(RegistryDataType type, int32_t count) {
  RegistryData data;
  data.type = type;
  if (type == RegistryDataType::kString) {
    char text[16];
    FormatDecimal(count, text, sizeof text);
    uint32_t n = 0;
    // The loop copies the terminator too and counts it: "12" gives a size of 3.
    do {
      data.bytes[n] = static_cast<unsigned char>(text[n]);
    } while (text[n++] != '\0');
    data.size = n;
    return data;
  }
  uint32_t v = static_cast<uint32_t>(count);
  for (int i = 0; i < 4; ++i) data.bytes[i] = static_cast<unsigned char>(v >> (8 * i));
  data.size = 4;
  return data;
}

RegistryData IncreasedSharedCount(const RegistryData& current, int fileExists) {
  SharedCount read = ReadSharedCount(current);
  int32_t count = read.ok && read.count > 0 ? read.count : 0;
  // A missing value with the file on the disk goes 0, 1, 2; without the file it ends at 1, and a
  // stored 3 becomes 4. The largest count stays as it is, because one more would overflow.
  if (count < 1 && fileExists) ++count;
  if (count < kLargestCount) ++count;
  RegistryDataType type = RegistryDataType::kDword;
  if (read.ok &&
      (current.type == RegistryDataType::kString || current.type == RegistryDataType::kBinary))
    type = current.type;
  return SharedCountData(type, count);
}

SharedCountRelease ReleaseSharedCount(const RegistryData& current) {
  SharedCountRelease result;
  result.action = SharedCountAction::kLeave;
  result.newValue.type = RegistryDataType::kMissing;
  result.newValue.size = 0;
  result.mayDelete = 0;
  SharedCount read = ReadSharedCount(current);
  if (!read.ok || read.count < 1) return result;
  // The last user deletes the value instead of writing a 0, and only this branch sets mayDelete.
  if (read.count == 1) {
    result.action = SharedCountAction::kDeleteValue;
    result.mayDelete = 1;
    return result;
  }
  result.action = SharedCountAction::kWrite;
  // A count that was read successfully is a string, binary or DWORD, so its type can be reused;
  // binary data of 1 to 3 bytes grows to 4.
  result.newValue = SharedCountData(current.type, read.count - 1);
  return result;
}

}  // namespace cg
