/*
 * Lists, finds, copies, deletes and summarises the projects of a store file, where a project is an
 * id key holding its name in the project section plus a section named after that id. A copy
 * settles all its refusals first, then claims a free id, clears that id's section and walks the
 * schema, letting CopySetting translate each entry from its older form. Nothing is cached between
 * calls, so every operation looks the name up again. Deleting does not adjust the active project;
 * RepairActiveProject does that as a separate step.
 */
#include "manager/transfer/project_transfer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "manager/transfer/copy_table.h"
#include "manager/transfer/record_upgrade.h"
#include "settings/profile.h"
#include "settings/project_keys.h"
#include "settings/record_limits.h"
#include "settings/schema.h"
#include "settings/store_layout.h"

namespace cg {
namespace transfer {

namespace {

std::string ProjectId(int number) {
  char id[kProjectIdSize];
  FormatProjectId(number, id);
  return id;
}

// The value of a key that is present, cut to limit characters.
bool ReadPresent(const char* section, const char* key, size_t limit, const std::string& file,
                 std::string* value) {
  // One extra character leaves room for the terminator. The null default is harmless because
  // presence is judged by the result, and value keeps its old content when the key is absent.
  std::vector<char> buffer(limit + 1);
  if (!ReadText(section, key, nullptr, buffer.data(), unsigned(buffer.size()), file.c_str()))
    return false;
  *value = buffer.data();
  return true;
}

std::string ReadValue(const char* section, const char* key, const char* missing,
                      const std::string& file) {
  char value[kTextSize];
  ReadText(section, key, missing, value, sizeof value, file.c_str());
  return value;
}

// The first key found decides alone: a present key reading "0" gives off even if the older flag is
// 1. Only the exact text "1" counts as on for the text keys, while the last resort is read as a
// number and defaults to off.
bool ReadOffSwitch(const char* key, const CopyUpgrade& upgrade, const char* from,
                   const std::string& source) {
  std::string text;
  if (ReadPresent(from, key, kTextSize - 1, source, &text)) return text == "1";
  if (upgrade.olderText && ReadPresent(from, upgrade.olderText, kTextSize - 1, source, &text))
    return text == "1";
  return ReadFlag(from, upgrade.olderKey, 0, source.c_str()) != 0;
}

// Mirror image of ReadOffSwitch: a present key is on for any text but "0", even an empty one, and
// a store with neither key gives on.
bool ReadOnSwitch(const char* key, const CopyUpgrade& upgrade, const char* from,
                  const std::string& source) {
  std::string text;
  if (ReadPresent(from, key, kTextSize - 1, source, &text)) return text != "0";
  return ReadFlag(from, upgrade.olderKey, 1, source.c_str()) != 0;
}

// The longest record read of each list kind.
size_t RecordLimit(ValueKind kind) {
  // The record sizes include the terminator, which ReadPresent adds back to its buffer, hence the
  // minus one.
  switch (kind) {
    case ValueKind::kShortcutList:
      return kProjectShortcutRecordSize - 1;
    case ValueKind::kOtherFileList:
      return kProjectOtherFileRecordSize - 1;
    case ValueKind::kRegistryList:
      return kCopiedRegistryRecordSize - 1;
    default:
      return kProjectIniRecordSize - 1;
  }
}

// Numbered records up to the first gap, each upgraded to the current form.
void CopyRecords(const SettingKey& list, const char* from, const char* to,
                 const std::string& source, const std::string& target) {
  // With records 1, 2 and 4 present, 1 and 2 are copied and the missing 3 ends the loop.
  for (int n = 1;; ++n) {
    std::string key = list.name + std::to_string(n);
    std::string record;
    if (!ReadPresent(from, key.c_str(), RecordLimit(list.kind), source, &record)) break;
    // The drive word goes first because it can lengthen a field; the record upgrades below then
    // apply their field limit to the final text.
    record = UpgradeDriveWord(record);
    if (list.kind == ValueKind::kOtherFileList) record = UpgradeOtherFileRecord(record);
    if (list.kind == ValueKind::kRegistryList) record = UpgradeRegistryRecord(record);
    // Numbers are kept as they were. The target section was emptied beforehand, so no older record
    // with a higher number can extend the copied list.
    WriteText(to, key.c_str(), record.c_str(), target.c_str());
  }
}

// Writes one schema key into the target; the number of schema entries used
// (a colour pair takes two).
int CopySetting(const SettingKey* setting, const char* from, const char* to,
                const std::string& source, const std::string& target) {
  const char* out = target.c_str();
  const char* in = source.c_str();
  const SettingKey& key = *setting;
  if (IsListKind(key.kind)) {
    CopyRecords(key, from, to, source, target);
    return 1;
  }
  const CopyUpgrade* upgrade = FindCopyUpgrade(key.name);
  // The fallback rule is only a placeholder for keys without a row, which is why every test of
  // rule below also tests upgrade.
  CopyRule rule = upgrade ? upgrade->rule : CopyRule::kDriveWord;
  if (upgrade && rule == CopyRule::kLanguage) {
    std::string text = ReadValue(from, key.name, "", source);
    // An absent key reads as empty text and so becomes 0, Korean.
    WriteInteger(to, key.name, text == "1" || text == "영어" ? 1 : 0, out);
    return 1;
  }
  if (upgrade && rule == CopyRule::kOffSwitch) {
    WriteFlag(to, key.name, ReadOffSwitch(key.name, *upgrade, from, source), out);
    return 1;
  }
  if (upgrade && rule == CopyRule::kOnSwitch) {
    WriteFlag(to, key.name, ReadOnSwitch(key.name, *upgrade, from, source), out);
    return 1;
  }
  // The pair is the colour and the schema's next entry, itself a colour.
  bool pairFollows =
      setting + 1 < kSettingKeys + kSettingKeyCount && setting[1].kind == ValueKind::kColour;
  if (upgrade && rule == CopyRule::kColourPair && pairFollows) {
    const SettingKey& second = setting[1];
    // Presence of the first colour decides for both: if it exists, the second is read under its
    // own name. Otherwise the older single colour, or the schema default, becomes the first and
    // the second gets the fixed missing value.
    if (KeyExists(from, key.name, in)) {
      WriteText(to, key.name, ReadValue(from, key.name, key.defaultText, source).c_str(), out);
      WriteText(to, second.name, ReadValue(from, second.name, kSecondColourMissing, source).c_str(),
                out);
    } else {
      WriteText(to, key.name, ReadValue(from, upgrade->olderKey, key.defaultText, source).c_str(),
                out);
      WriteText(to, second.name, kSecondColourMissing, out);
    }
    // Tells the caller to skip the second colour, which would otherwise be copied again as plain
    // text and could overwrite the value chosen here.
    return 2;
  }
  switch (key.kind) {
    case ValueKind::kFlag:
      WriteFlag(to, key.name, ReadFlag(from, key.name, int(DefaultNumber(key)), in), out);
      return 1;
    case ValueKind::kInteger:
    case ValueKind::kCode:
      WriteInteger(to, key.name, ReadInteger(from, key.name, DefaultNumber(key), in), out);
      return 1;
    default: {
      std::string value;
      // The older key is tried only when the current one is absent and the row says kOlderText;
      // the schema default applies when no read succeeded.
      if (!ReadPresent(from, key.name, kTextSize - 1, source, &value) &&
          !(upgrade && rule == CopyRule::kOlderText &&
            ReadPresent(from, upgrade->olderKey, kTextSize - 1, source, &value)))
        value = key.defaultText;
      // Only keys listed with this rule are rewritten; other text is copied as it stands, even if
      // it contains the older word.
      if (upgrade && rule == CopyRule::kDriveWord) value = UpgradeDriveWord(value);
      WriteText(to, key.name, value.c_str(), out);
      return 1;
    }
  }
}

}  // namespace

// Gaps are skipped, so a position in the result is not an id number: with ids 1 and 3 present, the
// second name belongs to id 3.
std::vector<std::string> ListProjects(const std::string& store) {
  std::vector<std::string> names;
  for (int n = 1; n <= kMaxProjects; ++n) {
    std::string name;
    if (ReadPresent(kProjectSection, ProjectId(n).c_str(), kTextSize - 1, store, &name))
      names.push_back(name);
  }
  return names;
}

int FindProjectByName(const std::string& name, const std::string& store) {
  // The cg:: qualifier is essential. Without it the call would resolve to this very function,
  // converting the pointers back to strings, and recurse without end.
  return cg::FindProjectByName(name.c_str(), store.c_str());
}

CopyResult CopyProjectChecked(const std::string& name, const std::string& source,
                              const std::string& target) {
  int sourceNumber = FindProjectByName(name, source);
  if (sourceNumber == 0) return CopyResult::kNotInSource;
  // This also refuses a copy within one store, since the name just found in source is then found
  // in target too.
  if (FindProjectByName(name, target) != 0) return CopyResult::kAlreadyInTarget;
  int targetNumber = FindFreeProjectNumber(target.c_str());
  if (targetNumber == 0) return CopyResult::kTargetFull;

  std::string from = ProjectId(sourceNumber), to = ProjectId(targetNumber);
  // The name is stored as the caller spelled it, which may differ in case from the source's entry.
  WriteText(kProjectSection, to.c_str(), name.c_str(), target.c_str());
  // A free id may still own a section that was left behind; keys of it that
  // the copy does not write would otherwise become part of the new project.
  DeleteSection(to.c_str(), target.c_str());
  // CopySetting returns 1 or 2, never 0, so the walk always advances and steps over the second
  // entry of a colour pair.
  for (int i = 0; i < kSettingKeyCount;)
    i += CopySetting(&kSettingKeys[i], from.c_str(), to.c_str(), source, target);
  return CopyResult::kCopied;
}

bool CopyProject(const std::string& name, const std::string& source, const std::string& target) {
  return CopyProjectChecked(name, source, target) == CopyResult::kCopied;
}

void DeleteProject(const std::string& name, const std::string& store) {
  int number = FindProjectByName(name, store);
  if (number == 0) return;
  // The id must be known before its key goes, as the key is the only link from the name to the
  // section.
  std::string id = ProjectId(number);
  DeleteKey(kProjectSection, id.c_str(), store.c_str());
  DeleteSection(id.c_str(), store.c_str());
}

void RepairActiveProject(const std::string& store) {
  char active[kProjectIdSize];
  ReadText(kProjectSection, kActiveProjectKey, "", active, sizeof active, store.c_str());
  // ActiveProject holds an id, not a display name, so it is valid when the project section has a
  // key of that name.
  if (active[0] && KeyExists(kProjectSection, active, store.c_str())) return;
  std::string first;
  // Stops at the first id found; if there is none, first stays empty and clears the setting.
  for (int n = 1; n <= kMaxProjects && first.empty(); ++n)
    if (KeyExists(kProjectSection, ProjectId(n).c_str(), store.c_str())) first = ProjectId(n);
  WriteText(kProjectSection, kActiveProjectKey, first.c_str(), store.c_str());
}

void ResetStore(const std::string& store) {
  const char* file = store.c_str();
  WriteText(kWindowPosSection, kXPosKey, "", file);
  WriteText(kWindowPosSection, kYPosKey, "", file);
  WriteText(kProjectSection, kActiveProjectKey, "", file);
  // Every possible id is cleared, present or not, so sections left without a project key go as
  // well.
  for (int n = 1; n <= kMaxProjects; ++n) {
    std::string id = ProjectId(n);
    DeleteKey(kProjectSection, id.c_str(), file);
    DeleteSection(id.c_str(), file);
  }
}

// Qualified for the same reason as in FindProjectByName: an unqualified call would call itself.
void FlushStore(const std::string& store) { cg::FlushStore(store.c_str()); }

ProjectSummary ReadProjectSummary(const std::string& name, const std::string& store) {
  ProjectSummary summary;
  int number = FindProjectByName(name, store);
  if (number == 0) return summary;
  std::string id = ProjectId(number);
  // These keys are read under their current names only, and an absent one gives empty text.
  summary.title = ReadValue(id.c_str(), kKeyTitle, "", store);
  summary.sourceFolder = ReadValue(id.c_str(), kKeySourceFolder, "", store);
  summary.outputFilename = ReadValue(id.c_str(), kKeyOutputFilename, "", store);
  return summary;
}

}  // namespace transfer
}  // namespace cg
