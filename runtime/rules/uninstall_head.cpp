/*
 * Writes and reads the fixed-size head of the uninstall information file: signature, title and
 * language byte. Both directions use the same offsets, and decoding sets the title and language to
 * empty values before its checks, so a refused head leaves them defined.
 */
#include "runtime/rules/uninstall_head.h"

namespace cg {

void EncodeUninstallHead(const char* title, int english, unsigned char* out) {
  // Zeroing everything first fills the title field behind a short title.
  for (uint32_t i = 0; i < kUninstallHeadSize; ++i) out[i] = 0;
  for (uint32_t i = 0; i < kUninstallSignatureSize; ++i)
    out[i] = static_cast<unsigned char>(kUninstallSignature[i]);
  CopyBounded(reinterpret_cast<char*>(out + kUninstallTitleOffset), kUninstallTitleSize, title);
  out[kUninstallLanguageOffset] = english ? 1 : 0;
}

UninstallHeadRead DecodeUninstallHead(const unsigned char* bytes, uint32_t count,
                                      UninstallHead* head) {
  head->title[0] = '\0';
  head->english = 0;
  if (count < kUninstallSignatureSize) return UninstallHeadRead::kWrongSignature;
  // The signature is compared before the full size is checked, so a short file of another kind is
  // reported as a wrong signature, not as truncated.
  for (uint32_t i = 0; i < kUninstallSignatureSize; ++i) {
    if (bytes[i] != static_cast<unsigned char>(kUninstallSignature[i]))
      return UninstallHeadRead::kWrongSignature;
  }
  if (count < kUninstallHeadSize) return UninstallHeadRead::kTruncated;
  // A damaged file may leave the title unterminated: read at most its field.
  CopyBoundedPart(head->title, kTextSize,
                  reinterpret_cast<const char*>(bytes + kUninstallTitleOffset),
                  kUninstallTitleSize - 1);
  head->english = bytes[kUninstallLanguageOffset] != 0;
  return UninstallHeadRead::kOk;
}

}  // namespace cg
