#include "manager/transfer/project_transfer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "manager/transfer/copy_table.h"
#include "manager/transfer/project_name.h"
#include "manager/transfer/record_upgrade.h"
#include "manager/transfer/store_profile.h"

namespace cg {
namespace transfer {

namespace {

using namespace standin;

const char kProjectSection[] = "Project";
const char kActiveProject[] = "ActiveProject";
// Project names and scalar values hold at most 259 characters.
constexpr unsigned kValueSize = 260;

std::string ProjectId(int number) {
  char id[16];
  std::snprintf(id, sizeof id, "Project%d", number);
  return id;
}

// The value of a key that is present, cut to limit characters.
bool ReadPresent(const char* section, const char* key, size_t limit, const std::string& file,
                 std::string* value) {
  std::vector<char> buffer(limit + 1);
  if (!ReadText(section, key, nullptr, buffer.data(), unsigned(buffer.size()), file.c_str()))
    return false;
  *value = buffer.data();
  return true;
}

std::string ReadValue(const char* section, const char* key, const char* missing,
                      const std::string& file) {
  char value[kValueSize];
  ReadText(section, key, missing, value, sizeof value, file.c_str());
  return value;
}

long MissingNumber(const CopyEntry& entry) { return std::strtol(entry.missing, nullptr, 10); }

bool ReadOffSwitch(const CopyEntry& entry, const char* from, const std::string& source) {
  std::string text;
  if (ReadPresent(from, entry.key, kValueSize - 1, source, &text)) return text == "1";
  if (entry.olderText && ReadPresent(from, entry.olderText, kValueSize - 1, source, &text))
    return text == "1";
  return ReadFlag(from, entry.olderKey, int(MissingNumber(entry)), source.c_str()) != 0;
}

bool ReadOnSwitch(const CopyEntry& entry, const char* from, const std::string& source) {
  std::string text;
  if (ReadPresent(from, entry.key, kValueSize - 1, source, &text)) return text != "0";
  return ReadFlag(from, entry.olderKey, int(MissingNumber(entry)), source.c_str()) != 0;
}

void CopyRecords(const CopyEntry& entry, const char* from, const char* to,
                 const std::string& source, const std::string& target) {
  for (int n = 1;; ++n) {
    std::string key = entry.key + std::to_string(n);
    std::string record;
    if (!ReadPresent(from, key.c_str(), entry.readLimit, source, &record)) break;
    record = UpgradeDriveWord(record);
    if (entry.recordKind == RecordKind::kOtherFile) record = UpgradeOtherFileRecord(record);
    if (entry.recordKind == RecordKind::kRegistry) record = UpgradeRegistryRecord(record);
    WriteText(to, key.c_str(), record.c_str(), target.c_str());
  }
}

void CopyEntryValue(const CopyEntry& entry, const char* from, const char* to,
                    const std::string& source, const std::string& target) {
  const char* out = target.c_str();
  switch (entry.kind) {
    case CopyKind::kText: {
      std::string value;
      if (!ReadPresent(from, entry.key, kValueSize - 1, source, &value) &&
          !(entry.olderKey && ReadPresent(from, entry.olderKey, kValueSize - 1, source, &value)))
        value = entry.missing;
      if (entry.upgradeDriveWord) value = UpgradeDriveWord(value);
      WriteText(to, entry.key, value.c_str(), out);
      break;
    }
    case CopyKind::kFlag:
      WriteFlag(to, entry.key, ReadFlag(from, entry.key, int(MissingNumber(entry)), source.c_str()),
                out);
      break;
    case CopyKind::kInteger:
      WriteInteger(to, entry.key,
                   ReadInteger(from, entry.key, MissingNumber(entry), source.c_str()), out);
      break;
    case CopyKind::kLanguage: {
      std::string text = ReadValue(from, entry.key, entry.missing, source);
      WriteInteger(to, entry.key, text == "1" || text == "영어" ? 1 : 0, out);
      break;
    }
    case CopyKind::kOffSwitch:
      WriteFlag(to, entry.key, ReadOffSwitch(entry, from, source), out);
      break;
    case CopyKind::kOnSwitch:
      WriteFlag(to, entry.key, ReadOnSwitch(entry, from, source), out);
      break;
    case CopyKind::kColours:
      if (KeyExists(from, entry.key, source.c_str())) {
        WriteText(to, entry.key, ReadValue(from, entry.key, entry.missing, source).c_str(), out);
        WriteText(to, entry.pairedKey,
                  ReadValue(from, entry.pairedKey, entry.pairedMissing, source).c_str(), out);
      } else {
        WriteText(to, entry.key, ReadValue(from, entry.olderKey, entry.missing, source).c_str(),
                  out);
        WriteText(to, entry.pairedKey, entry.pairedMissing, out);
      }
      break;
    case CopyKind::kRecords:
      CopyRecords(entry, from, to, source, target);
      break;
  }
}

}  // namespace

std::vector<std::string> ListProjects(const std::string& store) {
  std::vector<std::string> names;
  for (int n = 1; n <= kMaxProjects; ++n) {
    std::string name;
    if (ReadPresent(kProjectSection, ProjectId(n).c_str(), kValueSize - 1, store, &name))
      names.push_back(name);
  }
  return names;
}

int FindProjectByName(const std::string& name, const std::string& store) {
  for (int n = 1; n <= kMaxProjects; ++n) {
    std::string present;
    if (ReadPresent(kProjectSection, ProjectId(n).c_str(), kValueSize - 1, store, &present) &&
        SameProjectName(present.c_str(), name.c_str()))
      return n;
  }
  return 0;
}

CopyResult CopyProjectChecked(const std::string& name, const std::string& source,
                              const std::string& target) {
  int sourceNumber = FindProjectByName(name, source);
  if (sourceNumber == 0) return CopyResult::kNotInSource;
  if (FindProjectByName(name, target) != 0) return CopyResult::kAlreadyInTarget;
  int targetNumber = 0;
  for (int n = 1; n <= kMaxProjects && targetNumber == 0; ++n)
    if (!KeyExists(kProjectSection, ProjectId(n).c_str(), target.c_str())) targetNumber = n;
  if (targetNumber == 0) return CopyResult::kTargetFull;

  std::string from = ProjectId(sourceNumber), to = ProjectId(targetNumber);
  WriteText(kProjectSection, to.c_str(), name.c_str(), target.c_str());
  // A free id may still own a section that was left behind; keys of it that
  // the copy does not write would otherwise become part of the new project.
  DeleteSection(to.c_str(), target.c_str());
  for (size_t i = 0; i < kCopyTableSize; ++i)
    CopyEntryValue(kCopyTable[i], from.c_str(), to.c_str(), source, target);
  return CopyResult::kCopied;
}

bool CopyProject(const std::string& name, const std::string& source, const std::string& target) {
  return CopyProjectChecked(name, source, target) == CopyResult::kCopied;
}

void DeleteProject(const std::string& name, const std::string& store) {
  int number = FindProjectByName(name, store);
  if (number == 0) return;
  std::string id = ProjectId(number);
  DeleteKey(kProjectSection, id.c_str(), store.c_str());
  DeleteSection(id.c_str(), store.c_str());
}

void RepairActiveProject(const std::string& store) {
  // The longest id, Project30, has nine characters.
  char active[10];
  ReadText(kProjectSection, kActiveProject, "", active, sizeof active, store.c_str());
  if (active[0] && KeyExists(kProjectSection, active, store.c_str())) return;
  std::string first;
  for (int n = 1; n <= kMaxProjects && first.empty(); ++n)
    if (KeyExists(kProjectSection, ProjectId(n).c_str(), store.c_str())) first = ProjectId(n);
  WriteText(kProjectSection, kActiveProject, first.c_str(), store.c_str());
}

void ResetStore(const std::string& store) {
  const char* file = store.c_str();
  WriteText("WindowPos", "XPos", "", file);
  WriteText("WindowPos", "YPos", "", file);
  WriteText(kProjectSection, kActiveProject, "", file);
  for (int n = 1; n <= kMaxProjects; ++n) {
    std::string id = ProjectId(n);
    DeleteKey(kProjectSection, id.c_str(), file);
    DeleteSection(id.c_str(), file);
  }
}

void FlushStore(const std::string& store) { standin::FlushStore(store.c_str()); }

ProjectSummary ReadProjectSummary(const std::string& name, const std::string& store) {
  ProjectSummary summary;
  int number = FindProjectByName(name, store);
  if (number == 0) return summary;
  std::string id = ProjectId(number);
  summary.title = ReadValue(id.c_str(), "Title", "", store);
  summary.sourceFolder = ReadValue(id.c_str(), "SourceFolder", "", store);
  summary.outputFilename = ReadValue(id.c_str(), "OutputFilename", "", store);
  return summary;
}

}  // namespace transfer
}  // namespace cg
