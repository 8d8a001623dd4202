// Texts of the install information that name things on this machine: read
// with their folder words expanded.
#pragma once

namespace cg {

// [section] key of Session().files.installInfo with its folder words
// expanded into out (kTextSize bytes); def (expanded too) when the key is
// absent. 1 when the key is present.
int ReadExpandedText(const char* section, const char* key, const char* def, char* out);

}  // namespace cg
