// printf-style formatting into a std::string for the build's messages,
// report lines and install information records, whatever their length.
#pragma once

#include <string>

namespace cg {
namespace build {

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace build
}  // namespace cg
