// The key table that pages, build and manager share: page order, lookups and
// the numeric defaults.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "settings/schema.h"

namespace cg {
namespace {

// Walks the shared table kSettingKeys and checks it against the two lookups, FindSettingKey by
// name and FindListKey by kind. Page order matters because keys of one page must stand together,
// and a switch must come before the list that bears its name. The lookups return pointers into the
// table, which lets the tests compare addresses for identity and for order.
TEST(Schema, KeysRunInPageOrderAndEveryPageHasKeys) {
  int keysOfPage[kSettingPageCount] = {};
  for (int i = 0; i < kSettingKeyCount; ++i) {
    if (i > 0) {
      EXPECT_LE(kSettingKeys[i - 1].page, kSettingKeys[i].page) << kSettingKeys[i].name;
    }
    ++keysOfPage[kSettingKeys[i].page];
  }
  for (int page = 0; page < kSettingPageCount; ++page) EXPECT_GT(keysOfPage[page], 0) << page;
}

TEST(Schema, ScalarKeysAreUniqueAndHaveDefaults) {
  std::set<std::string> names;
  for (int i = 0; i < kSettingKeyCount; ++i) {
    const SettingKey& key = kSettingKeys[i];
    // List entries are left out of the uniqueness check because each shares its name with a
    // switch; inserting both would report a duplicate.
    if (IsListKind(key.kind)) {
      EXPECT_EQ(key.defaultText, nullptr) << key.name;
      continue;
    }
    ASSERT_NE(key.defaultText, nullptr) << key.name;
    EXPECT_TRUE(names.insert(key.name).second) << key.name;
    // Comparing addresses proves that the lookup finds this very entry, so for "Shortcut" it must
    // return the switch and not the list.
    EXPECT_EQ(FindSettingKey(key.name), &key);
  }
  // A numbered record name is not a key of its own, and names are matched with their case.
  EXPECT_EQ(FindSettingKey("Shortcut1"), nullptr);
  EXPECT_EQ(FindSettingKey("title"), nullptr);
}

TEST(Schema, ListStemsShareTheNameOfTheirSwitch) {
  struct {
    ValueKind kind;
    const char* stem;
    SettingPage page;
  } lists[] = {{ValueKind::kShortcutList, "Shortcut", kShortcutsPage},
               {ValueKind::kOtherFileList, "MiscFile", kOtherFilesPage},
               {ValueKind::kRegistryList, "Registry", kRegistryPage},
               {ValueKind::kIniList, "Ini", kIniPage}};
  for (const auto& list : lists) {
    const SettingKey* key = FindListKey(list.kind);
    ASSERT_NE(key, nullptr) << list.stem;
    EXPECT_STREQ(key->name, list.stem);
    EXPECT_EQ(key->page, list.page);
    const SettingKey* flag = FindSettingKey(list.stem);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->kind, ValueKind::kFlag);
    // Both pointers lead into the same table, so the lower address is the earlier entry.
    EXPECT_LT(flag, key) << "the switch is saved before its records";
  }
  EXPECT_EQ(FindListKey(ValueKind::kText), nullptr);
}

// Each value here is what a project gets when the key is absent, so changing one changes existing
// projects that never stored it.
TEST(Schema, NumericDefaults) {
  struct {
    const char* key;
    long value;
  } cases[] = {{"Language", 0},
               {"ConfirmOverwriteSourceFolderFile", 1},
               {"NeedRestart", 0},
               {"Shadow", 1},
               {"AllowCancelPostInfo", 1},
               {"OpenProgramGroupFolder", 1},
               {"AllowCancelRunApp", 1},
               {"UninstallType", 0},
               {"CPLUninstall", 1},
               {"ShortcutUninstall", 1},
               {"Background", 0}};
  for (const auto& c : cases) {
    const SettingKey* key = FindSettingKey(c.key);
    ASSERT_NE(key, nullptr) << c.key;
    EXPECT_EQ(DefaultNumber(*key), c.value) << c.key;
  }
}

}  // namespace
}  // namespace cg
