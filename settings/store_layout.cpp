/*
 * Builds project ids and searches the numbers 1 to 30 in order, with 0 meaning no result.
 */
#include "settings/store_layout.h"
#include "platform/path_rules.h"

#include "platform/text_rules.h"
#include "settings/profile.h"
#include "settings/record_limits.h"
#include "settings/schema.h"

namespace cg {

int FormatProjectId(int number, char id[kProjectIdSize]) {
  if (number < 1 || number > kMaxProjects) {
    id[0] = 0;
    return 0;
  }
  char* cursor = id;
  for (const char* c = kProjectIdStem; *c;) *cursor++ = *c++;
  // 30 gives "Project30", which with its terminator fills the 10 bytes; 7 gives "Project7" without
  // a leading zero.
  if (number >= 10) *cursor++ = static_cast<char>('0' + number / 10);
  *cursor++ = static_cast<char>('0' + number % 10);
  *cursor = 0;
  return 1;
}

int FindProjectByName(const char* name, const char* file) {
  for (int number = 1; number <= kMaxProjects; ++number) {
    char id[kProjectIdSize];
    FormatProjectId(number, id);
    char value[kTextSize];
    // An absent id does not end the search, since the numbers may have gaps.
    if (ReadText(kProjectSection, id, nullptr, value, sizeof(value), file) &&
        CompareNoCase(value, name) == 0) {
      return number;
    }
  }
  return 0;
}

// With only Project1 and Project3 present, the result is 2.
int FindFreeProjectNumber(const char* file) {
  for (int number = 1; number <= kMaxProjects; ++number) {
    char id[kProjectIdSize];
    FormatProjectId(number, id);
    if (!KeyExists(kProjectSection, id, file)) return number;
  }
  return 0;
}

}  // namespace cg
