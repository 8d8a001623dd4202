// A scratch folder for one test, seen both as a host folder and as the
// Windows path the engine works with; removed with everything in it.
#pragma once

#include <string>

namespace cg {
namespace test {

class BuildScratch {
 public:
  BuildScratch();
  ~BuildScratch();
  // Windows path of a name below the scratch folder ("" for the folder).
  std::string Path(const std::string& relative = "") const;
  // Creates a file (and its folders) with the given bytes; relative uses "\".
  void WriteFile(const std::string& relative, const std::string& bytes) const;
  void MakeFolder(const std::string& relative) const;
  std::string ReadFile(const std::string& relative) const;
  bool Exists(const std::string& relative) const;
  // Host path of a relative name.
  std::string Host(const std::string& relative) const;

 private:
  std::string host_;
  std::string windows_;
};

}  // namespace test
}  // namespace cg
