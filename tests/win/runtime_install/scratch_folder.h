// A fresh folder under the temporary folder for one test, removed with all
// it holds afterwards.
#pragma once

#include <string>

namespace cg {

class ScratchFolder {
 public:
  explicit ScratchFolder(const char* stem);
  ~ScratchFolder();
  const std::string& Path() const { return path_; }
  std::string Join(const std::string& name) const { return path_ + "\\" + name; }

 private:
  std::string path_;
};

// Writes text into a new file (replacing one); true on success.
bool WriteTextFile(const std::string& path, const std::string& text);
std::string ReadTextFile(const std::string& path);
// The folder of the running test program.
std::string TestProgramFolder();

}  // namespace cg
