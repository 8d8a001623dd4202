// Real store files in a fresh scratch folder for each test, read back through
// the profile operations, with pages that hold their settings in memory and
// record the load and save messages they receive.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "settings/project_settings_pages.h"
#include "settings/project_store.h"
#include "tests/support/scratch_folder.h"

namespace cg {
namespace test {

class RecordingPages : public ProjectSettingsPages {
 public:
  void LoadProject(const char* storePath, const char* projectId) override;
  void SaveProject(const char* storePath, const char* projectId) override;
  // "load Project2", "save Project1", ... in the order received.
  std::vector<std::string> calls;
};

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Path of the store file in the scratch folder.
  const std::string& Store() const { return store_; }
  // Writes the store file from lines joined with CRLF.
  void WriteStore(const std::vector<std::string>& lines);
  // A store opened on the file, with its pages.
  ProjectStore& Open();

  std::vector<std::string> Sections() const;
  std::vector<std::string> Keys(const std::string& section) const;
  // The value of a key, or "<absent>".
  std::string Value(const std::string& section, const std::string& key) const;

  RecordingPages pages;
  std::unique_ptr<ScratchFolder> scratch;
  std::unique_ptr<ProjectStore> store;

 private:
  std::string store_;
};

extern const char kAbsentValue[];

}  // namespace test
}  // namespace cg
