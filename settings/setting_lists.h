// The numbered record keys of a project's item lists (Shortcut1, Shortcut2,
// ...): loading stops at the first absent number; saving writes 1..N and then
// removes the stale numbers behind, so the numbers stay consecutive.
#pragma once

#include <string>
#include <vector>

namespace cg {

// "Shortcut" and 3 give "Shortcut3".
std::string NumberedKey(const char* stem, int number);

// Reads a value however long it is; false, with value empty, when the key is
// absent. Record values are not limited to the 259 characters of a field.
bool ReadWholeText(const char* section, const char* key, const char* file, std::string* value);

// The records numbered from 1 up to the first absent number; blank records
// (only spaces and tabs) are skipped without ending the scan.
std::vector<std::string> LoadRecordList(const char* section, const char* stem, const char* file);

// Writes records as stem1..stemN in their order, then deletes stemN+1,
// stemN+2, ... for as long as such a key exists.
void SaveRecordList(const char* section, const char* stem, const std::vector<std::string>& records,
                    const char* file);

}  // namespace cg
