// A Wine prefix made for one test: a dosdevices folder with c: linked
// relatively to drive_c, d: linked absolutely to another folder, and
// $WINEPREFIX pointing at it while the object lives.
#pragma once

#include <string>

namespace cg {
namespace test {

class FakePrefix {
 public:
  FakePrefix();
  ~FakePrefix();
  FakePrefix(const FakePrefix&) = delete;
  FakePrefix& operator=(const FakePrefix&) = delete;

  const std::string& Root() const { return root_; }  // the prefix
  std::string DriveC() const { return root_ + "/drive_c"; }
  std::string DriveD() const { return root_ + "/other_d"; }
  // Adds or replaces the link dosdevices/<letter>: -> target.
  void Link(char letter, const std::string& target) const;

 private:
  std::string root_;
  std::string savedPrefix_;
  bool hadPrefix_ = false;
};

// Creates host folders (mkdir -p) and files for fixtures.
void MakeHostFolders(const std::string& path);
void MakeHostFile(const std::string& path, const std::string& bytes);
void RemoveHostTree(const std::string& path);

}  // namespace test
}  // namespace cg
