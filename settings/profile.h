// The profile operations: the only way any program reads or writes a
// profile-format file (the project store, install information, uninstall
// record, INI files). Windows builds use the system's private-profile
// functions; native builds use our own text engine with the same observable
// behaviour. Lean code: the setup runtime links the Windows side.
//
// Files are Windows paths in code page 949. A blank file name (empty or only
// spaces and tabs) means the user's WIN.INI. A file that cannot be written
// (read-only, missing folder) is left as it was; each write returns 1 when
// the file holds the change and 0 when not, which most callers may ignore.
#pragma once

namespace cg {

// 1 when the key is present, also when it holds an empty value; else 0.
int KeyExists(const char* section, const char* key, const char* file);
// 1 when the key exists: its value copied into out, cut to size - 1 bytes
// and always terminated. Else 0, with def copied the same way (out becomes
// empty when def is null).
int ReadText(const char* section, const char* key, const char* def, char* out, unsigned size,
             const char* file);
// The leading signed decimal number of the value; def when the key is
// absent, blank or does not begin with a number.
long ReadInteger(const char* section, const char* key, long def, const char* file);
// ReadInteger, then 1 for any non-zero value, else 0.
int ReadFlag(const char* section, const char* key, int def, const char* file);
// Writes the value. The reader strips one pair of enclosing quotes, so a
// value that, trimmed of spaces and tabs, begins and ends with the same quote
// character is written inside an extra pair of double quotes and reads back
// with its quotes.
int WriteText(const char* section, const char* key, const char* value, const char* file);
int WriteInteger(const char* section, const char* key, long value, const char* file);
int WriteFlag(const char* section, const char* key, int value, const char* file);
int DeleteKey(const char* section, const char* key, const char* file);
int DeleteSection(const char* section, const char* file);
// Asks the system to write its cached copy of the file to disk.
void FlushStore(const char* file);
// Key names of a section in file order (comments and lines without "="
// left out), each terminated, an extra zero byte at the end, also when cut.
// Returns the bytes before that extra zero, at most size - 2; a result of
// size - 2 means that the list may have been cut.
unsigned ReadKeyNames(const char* section, char* out, unsigned size, const char* file);
// Section names in file order, the same way.
unsigned ReadSectionNames(char* out, unsigned size, const char* file);

}  // namespace cg
