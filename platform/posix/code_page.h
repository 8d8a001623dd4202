// Conversion between the programs' code page 949 texts and the host's UTF-8
// file names and terminal, shared by the posix implementation.
#pragma once

#include <string>

namespace cg {
namespace posix {

// Both return false when the text has a byte sequence the other side cannot
// hold; out is then left empty.
bool Cp949ToUtf8(const std::string& in, std::string* out);
bool Utf8ToCp949(const std::string& in, std::string* out);

}  // namespace posix
}  // namespace cg
