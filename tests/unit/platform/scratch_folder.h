// A scratch folder named by its Windows path, made fresh for each test and
// removed afterwards. Natively it lives on the C: drive of a fake Wine
// prefix (its own dosdevices links, set as $WINEPREFIX for the test); under
// Wine it lives in the real temporary folder.
#pragma once

#include <string>

namespace cg {
namespace test {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Windows path of the folder, without a trailing backslash.
  const std::string& Path() const { return path_; }
  // Windows path of name inside the folder.
  std::string Child(const std::string& name) const { return path_ + "\\" + name; }
  // Writes a file with the given bytes (name relative to the folder).
  bool Write(const std::string& name, const std::string& bytes) const;
  // The whole file, or "<missing>".
  std::string Read(const std::string& name) const;

 private:
  std::string path_;
  std::string host_;  // host form, removed in the destructor
};

}  // namespace test
}  // namespace cg
