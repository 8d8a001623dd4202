/*
 * Walks one numbered list of records, parsing and installing each before reading the next. A table
 * gives each kind of list its section, key format, record size and install function, so a single
 * loop serves them all.
 */
#include "runtime/system/item_lists.h"

#include <stdio.h>
#include <windows.h>

#include "runtime/rules/install_records.h"
#include "runtime/system/ini_item.h"
#include "runtime/system/registry_item.h"
#include "runtime/system/shortcut_item.h"
#include "settings/install_info_keys.h"
#include "settings/profile.h"

namespace cg {
namespace {

typedef int (*InstallRecord)(const char* record, const FolderValues& values, const ChangeLog& log);

// The cut test comes first, so a record with a shortened field never reaches the installer.
int InstallShortcut(const char* record, const FolderValues& values, const ChangeLog& log) {
  ShortcutRecord item;
  return !ParseShortcutRecord(record, &item).cut && InstallShortcutItem(item, values, log);
}

int InstallRegistry(const char* record, const FolderValues& values, const ChangeLog& log) {
  RegistryRecord item;
  return !ParseRegistryRecord(record, &item).cut && InstallRegistryItem(item, values, log);
}

int InstallIni(const char* record, const FolderValues& values, const ChangeLog& log) {
  IniRecord item;
  return !ParseIniRecord(record, &item).cut && InstallIniItem(item, values, log);
}

struct ListKind {
  const char* section;
  const char* keyFormat;  // the numbered keys
  unsigned recordSize;
  InstallRecord install;
};

// Indexed by the value of ItemList: the rows must stay in the order of that enumeration.
const ListKind kLists[] = {
    {kSectionShortcut, kInfoShortcutRecord, kShortcutRecordSize, InstallShortcut},
    {kSectionRegistry, kInfoRegistryRecord, kRegistryRecordSize, InstallRegistry},
    {kSectionIni, kInfoIniRecord, kIniRecordSize, InstallIni},
};

}  // namespace

int InstallItemList(ItemList list, const char* installInfo, const FolderValues& values,
                    const ChangeLog& log) {
  const ListKind& kind = kLists[static_cast<int>(list)];
  // Each recordSize in the table must fit in here, as it is passed as the buffer's size.
  char record[kShortcutRecordSize];  // the longest of the three
  char key[24];
  int ok = 1;
  // The first absent number ends the list: with keys 1, 2 and 4, record 4 is not installed.
  for (int number = 1;; ++number) {
    wsprintfA(key, kind.keyFormat, number);
    if (!ReadText(kind.section, key, nullptr, record, kind.recordSize, installInfo)) return ok;
    // Once 0, ok stays 0, whatever later records give.
    if (!kind.install(record, values, log)) ok = 0;
  }
}

}  // namespace cg
