/*
 * Rewrites text from older stores using string work alone. The drive word is replaced wherever it
 * occurs, while other-file and registry records are cut into comma-separated fields, adjusted and
 * joined again. The copy runs UpgradeDriveWord on a record before the record upgrade that fits its
 * list.
 */
#include "manager/transfer/record_upgrade.h"

#include <vector>

namespace cg {
namespace transfer {

namespace {

const char kOldDriveWord[] = "{WinDisk}";
const char kDriveWord[] = "{WinDrive}";

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// The first count fields cut at commas (each at most kRecordFieldLimit
// characters, missing ones empty) and, in rest, what followed the last cut.
std::vector<std::string> SplitFields(const std::string& record, size_t count, std::string* rest,
                                     bool* hasRest) {
  std::vector<std::string> fields;
  size_t start = 0;
  *hasRest = false;
  for (size_t i = 0; i < count; ++i) {
    // One past the end means the record is used up, while exactly the end means a trailing comma:
    // "a," cut into two fields still finds an empty second one in the text.
    if (start > record.size()) {
      fields.emplace_back();
      continue;
    }
    size_t comma = record.find(',', start);
    size_t end = comma == std::string::npos ? record.size() : comma;
    fields.push_back(record.substr(start, end - start).substr(0, kRecordFieldLimit));
    start = comma == std::string::npos ? record.size() + 1 : comma + 1;
  }
  if (start <= record.size()) {
    *hasRest = true;
    *rest = record.substr(start);
  }
  return fields;
}

std::string Join(const std::vector<std::string>& fields) {
  std::string joined;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) joined += ',';
    joined += fields[i];
  }
  return joined;
}

// The leading decimal number of a field; a field without one reads as 0.
long LeadingNumber(const std::string& text) {
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Stopping here keeps the next step within a 32-bit long: at most 100000000 * 10 + 9.
    if (value > 100000000) break;  // only zero or non-zero matters
  }
  return negative ? -value : value;
}

}  // namespace

std::string UpgradeDriveWord(const std::string& text) {
  const size_t oldLength = sizeof kOldDriveWord - 1;
  std::string result;
  size_t start = 0;
  for (;;) {
    size_t found = text.find(kOldDriveWord, start);
    if (found == std::string::npos) break;
    result.append(text, start, found - start);
    result += kDriveWord;
    size_t after = found + oldLength;
    // "{WinDisk}tools" and "{WinDisk}\tools" both become "{WinDrive}\tools"; in the second case
    // the existing backslash is copied with the text that follows.
    if (after >= text.size() || text[after] != '\\') result += '\\';
    start = after;
  }
  result.append(text, start, std::string::npos);
  if (result.size() > kUpgradedTextLimit) result.resize(kUpgradedTextLimit);
  return result;
}

std::string UpgradeOtherFileRecord(const std::string& record) {
  std::string dropped;
  bool hasRest;
  std::vector<std::string> f = SplitFields(record, 7, &dropped, &hasRest);
  // A filled seventh field marks the current form, so an upgraded record passes through unchanged
  // a second time. Otherwise "a,b,c,d,1,0" becomes "a,b,c,d,0,1,0".
  if (!IsBlank(f[6])) return Join(f);
  return Join({f[0], f[1], f[2], f[3], f[5], f[4], "0"});
}

std::string UpgradeRegistryRecord(const std::string& record) {
  std::string value;
  bool hasValue;
  // Only six fields are cut, so commas inside the value survive: "a,b,c,d,Name,0,x,y" keeps "x,y"
  // as its value and gets type 1.
  std::vector<std::string> f = SplitFields(record, 6, &value, &hasValue);
  value = value.substr(0, kRecordFieldLimit);
  // A missing or non-numeric type also reads as 0 and is set to 1, provided there is a name or a
  // value.
  if ((!IsBlank(f[4]) || !IsBlank(value)) && LeadingNumber(f[5]) == 0) f[5] = "1";
  f.push_back(value);
  return Join(f);
}

}  // namespace transfer
}  // namespace cg
