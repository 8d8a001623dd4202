/*
 * Gives each store test its own store file and reads it back as lists and strings that are easy to
 * compare. SetUp must run first, since it makes the folder and the path the other methods use; a
 * test then usually writes the file, opens a ProjectStore on it and checks the result.
 * RecordingPages notes a message before passing it to the base class, so calls keeps the order of
 * arrival.
 */
#include "tests/support/store_fixture.h"

#include "settings/profile.h"

namespace cg {
namespace test {

const char kAbsentValue[] = "<absent>";

namespace {

// Splits a run of null-terminated names that ends at an empty one: "A\0BC\0\0" gives A and BC. The
// callers' zero-filled buffers make an empty result an empty list.
std::vector<std::string> SplitNames(const std::vector<char>& names) {
  std::vector<std::string> list;
  for (const char* name = names.data(); *name; name += std::string(name).size() + 1) {
    list.push_back(name);
  }
  return list;
}

}  // namespace

void RecordingPages::LoadProject(const char* storePath, const char* projectId) {
  calls.push_back(std::string("load ") + projectId);
  ProjectSettingsPages::LoadProject(storePath, projectId);
}

void RecordingPages::SaveProject(const char* storePath, const char* projectId) {
  calls.push_back(std::string("save ") + projectId);
  ProjectSettingsPages::SaveProject(storePath, projectId);
}

void StoreTest::SetUp() {
  scratch.reset(new ScratchFolder);
  store_ = scratch->Child("CargoMkr.prj");
}

void StoreTest::WriteStore(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  // ASSERT_TRUE returns from the function on failure, which is why WriteStore returns void.
  ASSERT_TRUE(scratch->Write("CargoMkr.prj", text));
}

ProjectStore& StoreTest::Open() {
  // Opening again replaces the store but keeps the same pages and their recorded calls. The store
  // holds a pointer to pages; it is declared after them, so it is destroyed first.
  store.reset(new ProjectStore(&pages));
  store->OpenProjectStore(store_);
  return *store;
}

std::vector<std::string> StoreTest::Sections() const {
  FlushStore(store_.c_str());
  std::vector<char> names(8192, '\0');
  ReadSectionNames(names.data(), static_cast<unsigned>(names.size()), store_.c_str());
  return SplitNames(names);
}

std::vector<std::string> StoreTest::Keys(const std::string& section) const {
  std::vector<char> names(8192, '\0');
  ReadKeyNames(section.c_str(), names.data(), static_cast<unsigned>(names.size()), store_.c_str());
  return SplitNames(names);
}

std::string StoreTest::Value(const std::string& section, const std::string& key) const {
  std::vector<char> value(4096, '\0');
  if (!ReadText(section.c_str(), key.c_str(), nullptr, value.data(),
                static_cast<unsigned>(value.size()), store_.c_str())) {
    return kAbsentValue;
  }
  return value.data();
}

}  // namespace test
}  // namespace cg
