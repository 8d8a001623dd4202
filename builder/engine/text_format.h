// printf-style formatting into a std::string for the build's messages and
// report lines (every message of the build is at most a few lines).
#pragma once

#include <string>

namespace cg {
namespace build {

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace build
}  // namespace cg
