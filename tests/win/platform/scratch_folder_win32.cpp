// Under Wine scratch folders are real folders in the temporary folder.
#include <stdio.h>
#include <windows.h>

#include "tests/unit/platform/scratch_folder.h"

namespace cg {
namespace test {

namespace {

// Gives each test two real folders, one to work in and a sibling outside it, and restores
// environment variables that a test changes. The constructor clears and creates both folders, and
// the destructor removes them with whatever the test left inside. RemoveTree works depth first,
// because a folder can only be removed once it is empty.
void RemoveTree(const std::string& path) {
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((path + "\\*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::string name = data.cFileName;
      // In a do-while loop, continue still evaluates the condition, so the search moves on.
      // Following ".." would lead out of the tree being deleted.
      if (name == "." || name == "..") continue;
      std::string child = path + "\\" + name;
      // DeleteFileA refuses read-only files, so the attributes are reset first.
      SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(child);
      } else {
        DeleteFileA(child.c_str());
      }
    } while (FindNextFileA(find, &data));
    FindClose(find);
  }
  RemoveDirectoryA(path.c_str());
}

}  // namespace

ScratchFolder::ScratchFolder() {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  char name[64];
  sprintf(name, "cgscratch%lu_%lu", GetCurrentProcessId(), GetTickCount());
  path_ = std::string(temp) + name;
  RemoveTree(path_);
  CreateDirectoryA(path_.c_str(), 0);
  host_ = path_;
  elsewhere_ = path_ + "_elsewhere";
  RemoveTree(elsewhere_);
  CreateDirectoryA(elsewhere_.c_str(), 0);
}

ScratchFolder::~ScratchFolder() {
  RemoveTree(host_);
  RemoveTree(elsewhere_);
}

bool ScratchFolder::Write(const std::string& name, const std::string& bytes) const {
  FILE* file = fopen(Child(name).c_str(), "wb");
  if (file == 0) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Buffered bytes may reach the disk only on closing, so a failed fclose counts as a failed
  // write. It comes first so that the file is closed even after a short write.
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
  hadOld_ = n > 0 && n < sizeof old;
  if (hadOld_) old_ = old;
  SetEnvironmentVariableA(name, value);
}

ScopedVariable::~ScopedVariable() {
  SetEnvironmentVariableA(name_.c_str(), hadOld_ ? old_.c_str() : 0);
}

}  // namespace test
}  // namespace cg
