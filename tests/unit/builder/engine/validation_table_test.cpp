// The table of build settings agrees with the settings schema and with the
// page fields the front ends know: a row that named a key the schema lacks,
// pointed at a field that holds another key, or left its page's order would
// break a build or its report.
#include <gtest/gtest.h>
#include <string.h>

#include <set>

#include "builder/engine/page_fields.h"
#include "builder/engine/validation_table.h"
#include "settings/schema.h"

namespace cg {
namespace test {
namespace {

TEST(ValidationTable, EveryRowIsASchemaKeyInPageOrder) {
  int lastPage = -1;
  for (int i = 0; i < kBuildSettingCount; ++i) {
    const BuildSetting& row = kBuildSettings[i];
    const SettingKey* key = FindSettingKey(row.key);
    ASSERT_NE(key, nullptr) << row.key;
    // Each page's report heading is written once, before its first row.
    EXPECT_GE(key->page, lastPage) << row.key;
    lastPage = key->page;
    if (row.when) {
      const SettingKey* condition = FindSettingKey(row.when);
      ASSERT_NE(condition, nullptr) << row.when;
      EXPECT_EQ(condition->kind, ValueKind::kFlag) << row.when;
    }
  }
}

TEST(ValidationTable, WrittenRowsNameSectionAndKey) {
  std::set<std::string> written;
  for (int i = 0; i < kBuildSettingCount; ++i) {
    const BuildSetting& row = kBuildSettings[i];
    EXPECT_EQ(row.section == nullptr, row.infoKey == nullptr) << row.key;
    if (row.infoKey) {
      EXPECT_TRUE(written.insert(std::string(row.section) + "/" + row.infoKey).second)
          << row.key << " written twice";
    }
  }
}

// cgbuild names the faulty setting by the key of the field a refusal points
// at, so that field must hold the row's own key.
TEST(ValidationTable, RefusalsPointAtTheRowsOwnField) {
  for (int i = 0; i < kBuildSettingCount; ++i) {
    const BuildSetting& row = kBuildSettings[i];
    if (!row.control) continue;
    int page = FindSettingKey(row.key)->page;
    const char* field = PageFieldKey(page, row.control);
    const char* list = PageListStem(page, row.control);
    const char* held = field ? field : list;
    ASSERT_NE(held, nullptr) << row.key << " points at " << page << "/" << row.control;
    EXPECT_STREQ(held, row.key);
  }
}

TEST(ValidationTable, PageSwitchesAreFlagsOfTheirPage) {
  for (int page = 0; page < kSettingPageCount; ++page) {
    const char* name = PageSwitch(page);
    if (!name) continue;
    const SettingKey* key = FindSettingKey(name);
    ASSERT_NE(key, nullptr) << name;
    EXPECT_EQ(key->page, page) << name;
    EXPECT_EQ(key->kind, ValueKind::kFlag) << name;
  }
}

}  // namespace
}  // namespace test
}  // namespace cg
