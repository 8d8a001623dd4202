// Project names are compared without regard to letter case; a double-byte
// character of code page 949 is compared as a whole, so its trail byte (which
// may look like an ASCII letter) is never folded.
#pragma once

namespace cg {
namespace transfer {

bool SameProjectName(const char* a, const char* b);

}  // namespace transfer
}  // namespace cg
