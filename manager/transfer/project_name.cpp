/*
 * Compares two project names in a single pass, stepping two bytes at a time over double-byte
 * characters and folding only ASCII capitals elsewhere.
 */
#include "manager/transfer/project_name.h"

namespace cg {
namespace transfer {

namespace {

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

unsigned char FoldAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

}  // namespace

bool SameProjectName(const char* a, const char* b) {
  const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
  const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
  while (*x && *y) {
    // A lead byte right before the terminator is compared as a single byte, so the step of two
    // cannot jump past the end.
    if (IsLeadByte(*x) && x[1]) {
      if (x[0] != y[0] || x[1] != y[1]) return false;
      x += 2;
      y += 2;
      continue;
    }
    if (FoldAscii(*x) != FoldAscii(*y)) return false;
    ++x;
    ++y;
  }
  return *x == *y;
}

}  // namespace transfer
}  // namespace cg
