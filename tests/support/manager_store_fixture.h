// Real store files in a fresh folder per test, written from literal text and
// read back line by line, so the tests see exactly what reached the disk.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace cg {
namespace testing {

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Windows path of a file in the test's folder (as the profile operations
  // take it), and the host form of such a path.
  std::string Path(const std::string& name) const;
  std::string HostPath(const std::string& path) const;
  // Writes text (lines joined with CRLF) as a file of the folder; its path.
  std::string WriteStore(const std::string& name, const std::vector<std::string>& lines);
  bool Exists(const std::string& path) const;
  std::string Bytes(const std::string& path) const;
  // The key=value lines of a section in file order (key, value as stored).
  std::vector<std::pair<std::string, std::string>> Section(const std::string& path,
                                                           const std::string& section) const;
  // The stored value of a key; "<absent>" when the section lacks it.
  std::string Value(const std::string& path, const std::string& section,
                    const std::string& key) const;

 private:
  std::string folder_;
};

extern const char kAbsent[];

}  // namespace testing
}  // namespace cg
