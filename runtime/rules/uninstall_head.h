// The 270-byte head of the uninstall information file: the signature with its
// zero byte, the product title in 260 zero-filled bytes and the language
// byte. The package header and the blocks follow it.
#pragma once

#include <stdint.h>

#include "container/format.h"
#include "platform/text_rules.h"
#include "settings/record_limits.h"

namespace cg {

// Fills out (kUninstallHeadSize bytes). A title longer than 259 bytes is cut
// at a whole character, so the stored title is always terminated.
void EncodeUninstallHead(const char* title, int english, unsigned char* out);

enum class UninstallHeadRead {
  kOk,
  kWrongSignature,  // fewer than 9 bytes, or 9 bytes that are not the signature
  kTruncated,       // the signature, but not the whole head
};

struct UninstallHead {
  char title[kTextSize];
  int english;  // the language byte was not 0
};

// Reads the head from the first count bytes of a file.
UninstallHeadRead DecodeUninstallHead(const unsigned char* bytes, uint32_t count,
                                      UninstallHead* head);

}  // namespace cg
