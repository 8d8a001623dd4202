// One setting of a project read straight from its section with the default
// of the key table, for the build and any page that reads a key by itself.
#pragma once

#include <string>

namespace cg {

// Text, Volume size, Colour and Font record keys: the stored text, the
// table's default when the key is absent (a present empty value stays
// empty), at most 259 characters. Empty for names the table lacks.
std::string ReadSettingText(const char* section, const char* key, const char* file);
// Integer and Code keys as ReadInteger, Flag keys as ReadFlag (0 or 1), and
// Colour keys as their hexadecimal value, each with the table's default.
// 0 for names the table lacks.
long ReadSettingNumber(const char* section, const char* key, const char* file);

}  // namespace cg
