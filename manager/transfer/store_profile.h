// Profile access of the project manager.
//
// STAND-IN: these are the shared profile operations (KeyExists, ReadText,
// ReadInteger, ReadFlag, WriteText, WriteInteger, WriteFlag, DeleteKey,
// DeleteSection, FlushStore) until settings/profile.h is committed; then this
// header is to include it and the manager's own copies go away. They live in
// their own namespace so they never clash with the shared ones meanwhile.
// Windows builds use the system's private-profile functions; native builds a
// small text engine with the same observable behaviour.
#pragma once

namespace cg {
namespace standin {

// Present also when written with an empty value.
int KeyExists(const char* section, const char* key, const char* file);
// Present: its value (cut to size - 1 bytes), result 1. Absent: def (or the
// empty text when def is null), result 0.
int ReadText(const char* section, const char* key, const char* def, char* out, unsigned size,
             const char* file);
// Absent, blank or not beginning with a number: def; else the leading number.
long ReadInteger(const char* section, const char* key, long def, const char* file);
int ReadFlag(const char* section, const char* key, int def, const char* file);
// A value that, trimmed, begins and ends with the same quote character is
// written inside an extra pair of double quotes, because the reader strips
// one pair: it then reads back with its quotes.
void WriteText(const char* section, const char* key, const char* value, const char* file);
void WriteInteger(const char* section, const char* key, long value, const char* file);
void WriteFlag(const char* section, const char* key, int value, const char* file);
void DeleteKey(const char* section, const char* key, const char* file);
void DeleteSection(const char* section, const char* file);
void FlushStore(const char* file);

// The raw write and the raw read of each backend.
void WriteRawValue(const char* section, const char* key, const char* value, const char* file);
int ReadRawValue(const char* section, const char* key, char* out, unsigned size, const char* file);

}  // namespace standin
}  // namespace cg
