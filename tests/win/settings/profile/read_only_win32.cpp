// Read-only under Wine: the file attribute, as a user sets it on Windows.
#include <stdio.h>
#include <windows.h>

#include <string>

#include "tests/support/profile_cases.h"

namespace cg {
namespace test {

bool SetFileReadOnly(const std::string& windowsPath, bool readOnly) {
  return SetFileAttributesA(windowsPath.c_str(),
                            readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL) != 0;
}

}  // namespace test
}  // namespace cg
