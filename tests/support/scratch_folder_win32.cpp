// Under Wine scratch folders are real folders in the temporary folder.
#include <stdio.h>
#include <windows.h>

#include "tests/support/scratch_folder.h"

#include <string>

#include "tests/support/win32/remove_tree.h"

namespace cg {
namespace test {

ScratchFolder::ScratchFolder() {
  char temp[MAX_PATH];
  // GetTempPathA returns a path that already ends in a backslash, so the folder name is appended
  // without a separator.
  GetTempPathA(sizeof temp, temp);
  char name[64];
  sprintf(name, "cgscratch%lu_%lu", GetCurrentProcessId(), GetTickCount());
  path_ = std::string(temp) + name;
  // A folder left by an earlier run under the same name is cleared first, so the test starts
  // empty.
  RemoveTree(path_);
  CreateDirectoryA(path_.c_str(), 0);
  host_ = path_;
  // A sibling, not a child, of the scratch folder: cgscratch12_500 gets cgscratch12_500_elsewhere.
  elsewhere_ = path_ + "_elsewhere";
  RemoveTree(elsewhere_);
  CreateDirectoryA(elsewhere_.c_str(), 0);
}

ScratchFolder::ScratchFolder(const std::string& stem) {
  // A serial, not the tick count: two folders made in the same tick differ.
  static int serial = 0;
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  // Stem "My App" in process 1234 gives "My App 1234-1", then "My App 1234-2" for the next folder.
  // This constructor leaves elsewhere_ empty, which the destructor checks.
  path_ = std::string(temp) + stem + " " + std::to_string(GetCurrentProcessId()) + "-" +
          std::to_string(++serial);
  RemoveTree(path_);
  CreateDirectoryA(path_.c_str(), nullptr);
  host_ = path_;
}

ScratchFolder::~ScratchFolder() {
  RemoveTree(host_);
  if (!elsewhere_.empty()) RemoveTree(elsewhere_);
}

bool ScratchFolder::Write(const std::string& name, const std::string& bytes) const {
  FILE* file = fopen(Child(name).c_str(), "wb");
  if (file == 0) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // The file is closed even after a short write, and a failure while flushing buffered bytes also
  // counts as failure.
  return fclose(file) == 0 && ok;
}

std::string ScratchFolder::Read(const std::string& name) const {
  FILE* file = fopen(Child(name).c_str(), "rb");
  if (file == 0) return "<missing>";
  std::string bytes;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  fclose(file);
  return bytes;
}

ScopedVariable::ScopedVariable(const char* name, const char* value) : name_(name) {
  char old[32768];
  DWORD n = GetEnvironmentVariableA(name, old, sizeof old);
  // The call returns 0 for a variable that is not set, and the size needed when the buffer is too
  // small; only a length below the buffer size means old holds the value.
  hadOld_ = n > 0 && n < sizeof old;
  if (hadOld_) old_ = old;
  // A null value removes the variable, so one call serves both cases; the destructor relies on the
  // same rule.
  SetEnvironmentVariableA(name, value);
}

ScopedVariable::~ScopedVariable() {
  SetEnvironmentVariableA(name_.c_str(), hadOld_ ? old_.c_str() : 0);
}

}  // namespace test
}  // namespace cg
