/*
 * Loads and saves numbered record lists in a profile section. Loading reads each value whole by
 * growing its buffer; saving overwrites from 1 and then clears the old tail.
 */
#include "settings/setting_lists.h"
#include "platform/path_rules.h"

#include "platform/text_rules.h"
#include "settings/profile.h"

namespace cg {

namespace {

// A profile read fills at most size - 1 bytes; a value that fills them may
// have been cut, so the read is repeated with twice the room.
constexpr size_t kFirstReadSize = 1040;
// Doubling from 1040 first passes this bound at 17039360 bytes; that read is accepted however
// full, which ends the loop.
constexpr size_t kLargestReadSize = 1u << 24;

}  // namespace

std::string NumberedKey(const char* stem, int number) { return stem + std::to_string(number); }

bool ReadWholeText(const char* section, const char* key, const char* file, std::string* value) {
  value->clear();
  for (size_t size = kFirstReadSize;; size *= 2) {
    std::string buffer(size, '\0');
    if (!ReadText(section, key, nullptr, &buffer[0], static_cast<unsigned>(size), file)) {
      return false;
    }
    size_t length = buffer.find('\0');
    if (length == std::string::npos) length = size;
    // With 1040 bytes a length of 1037 is accepted, while 1038 may be a cut value and is read
    // again with 2080.
    if (length + 2 < size || size >= kLargestReadSize) {
      value->assign(buffer, 0, length);
      return true;
    }
  }
}

std::vector<std::string> LoadRecordList(const char* section, const char* stem, const char* file) {
  std::vector<std::string> records;
  std::string record;
  for (int number = 1; ReadWholeText(section, NumberedKey(stem, number).c_str(), file, &record);
       ++number) {
    // Skipped blanks close up on the next save: with 2 blank, records 1 and 3 are saved as 1 and
    // 2, and 3 is deleted.
    if (!IsBlank(record.c_str())) records.push_back(record);
  }
  return records;
}

void SaveRecordList(const char* section, const char* stem, const std::vector<std::string>& records,
                    const char* file) {
  int number = 1;
  for (const std::string& record : records) {
    WriteText(section, NumberedKey(stem, number++).c_str(), record.c_str(), file);
  }
  // Here number is N + 1, so an empty list deletes from 1 up to the first gap.
  for (;; ++number) {
    std::string key = NumberedKey(stem, number);
    if (!KeyExists(section, key.c_str(), file)) break;
    DeleteKey(section, key.c_str(), file);
  }
}

}  // namespace cg
