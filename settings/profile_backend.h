// What each backend of the profile operations provides: the system's
// private-profile functions on Windows, our text engine natively. The
// operations of settings/profile.h are built on these alone, so both
// backends share every rule above this line (sentinels, quote guard, number
// parsing).
#pragma once

namespace cg {

// The value of key in section, one pair of enclosing quotes removed, or def;
// cut to size - 1 bytes and terminated. Returns the bytes copied.
unsigned ProfileGetString(const char* section, const char* key, const char* def, char* out,
                          unsigned size, const char* file);
// Writes key = value; a null value removes the key, a null key the section.
// Returns 1 when the file holds the change, 0 when it could not be written.
int ProfilePutString(const char* section, const char* key, const char* value, const char* file);
// The key names of section and the section names, as ReadKeyNames and
// ReadSectionNames describe them (size is at least 2).
unsigned ProfileKeyList(const char* section, char* out, unsigned size, const char* file);
unsigned ProfileSectionList(char* out, unsigned size, const char* file);
void ProfileFlush(const char* file);

// Copies text into out (size > 0), cut to size - 1 bytes without splitting
// a double-byte character; the bytes copied.
unsigned CopyCut(char* out, unsigned size, const char* text);

// Nonzero for a null, empty or all-blank file name: the user's WIN.INI.
int IsBlankProfileName(const char* file);

}  // namespace cg
