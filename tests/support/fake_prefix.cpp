/*
 * Builds a temporary Wine prefix and makes WINEPREFIX name it. The constructor saves the caller's
 * setting, and the destructor restores it before it deletes the tree. The free functions make and
 * remove fixture files and do not report failures.
 */
#include "tests/support/fake_prefix.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace cg {
namespace test {

FakePrefix::FakePrefix() {
  char pattern[] = "/tmp/cg_prefix_XXXXXX";
  root_ = mkdtemp(pattern);
  MakeHostFolders(root_ + "/dosdevices");
  MakeHostFolders(DriveC());
  MakeHostFolders(DriveD());
  Link('c', "../drive_c");
  Link('d', DriveD());
  Link('z', "/");
  const char* old = getenv("WINEPREFIX");
  hadPrefix_ = old != nullptr;
  // The value is copied before setenv, which may invalidate the pointer from getenv.
  if (old != nullptr) savedPrefix_ = old;
  setenv("WINEPREFIX", root_.c_str(), 1);
}

FakePrefix::~FakePrefix() {
  if (hadPrefix_) {
    setenv("WINEPREFIX", savedPrefix_.c_str(), 1);
  } else {
    // A variable that was not set before is removed, as an empty one would be a different state.
    unsetenv("WINEPREFIX");
  }
  RemoveHostTree(root_);
}

void FakePrefix::Link(char letter, const std::string& target) const {
  std::string link = root_ + "/dosdevices/" + letter + ":";
  // symlink fails on an existing name, so an old link goes first.
  unlink(link.c_str());
  if (symlink(target.c_str(), link.c_str()) != 0) perror("symlink");
}

void MakeHostFolders(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
}

void MakeHostFile(const std::string& path, const std::string& bytes) {
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  fwrite(bytes.data(), 1, bytes.size(), file);
  fclose(file);
}

void RemoveHostTree(const std::string& path) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
}

}  // namespace test
}  // namespace cg
