// Our own reader and writer of profile-format files, with the observable
// behaviour of the system's private-profile functions: the native backend of
// the profile operations, and what the Windows tests compare with the
// system. Full dialect; never linked into the setup runtime.
//
// Unlike the system, a rewrite keeps every line it does not change exactly
// as it was (blank lines, odd spacing, lines it cannot read), and it
// replaces the file through a temporary file beside it, so a failed write
// leaves the old file whole.
#pragma once

#include <string>

namespace cg {

unsigned EngineGetString(const char* section, const char* key, const char* def, char* out,
                         unsigned size, const char* file);
// A null value removes the key, a null key the section. 1 when the file
// holds the change, 0 when it could not be written.
int EnginePutString(const char* section, const char* key, const char* value, const char* file);
unsigned EngineKeyList(const char* section, char* out, unsigned size, const char* file);
unsigned EngineSectionList(char* out, unsigned size, const char* file);
// Writes are complete when they return; this only asks for the disk.
void EngineFlush(const char* file);

// The engine's file access, one per system (profile_engine_posix.cpp and
// profile_engine_win32.cpp).
enum class ProfileLoad { kLoaded, kMissing, kUnreadable };
// Files larger than this are not profile files anyone wrote by hand or by
// program; they count as unreadable, so they are never loaded whole nor
// replaced.
const unsigned long kLargestProfileFile = 32UL << 20;
ProfileLoad LoadProfileBytes(const char* file, std::string* bytes);
// Replaces the whole file by bytes, or creates it; 0 when the file is
// read-only or cannot be replaced, and then the old file is untouched.
int StoreProfileBytes(const char* file, const std::string& bytes);
void SyncProfileFile(const char* file);

}  // namespace cg
