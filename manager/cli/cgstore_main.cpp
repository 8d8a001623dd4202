// cgstore: the project manager's store operations for scripts.
//
//   cgstore list STORE
//   cgstore info STORE NAME
//   cgstore copy SOURCE TARGET NAME...
//   cgstore delete STORE NAME...
//   cgstore reset STORE
//
// Exit 0 when every named project was handled, 1 when any was refused or a
// write did not happen (each said with its reason), 2 on a usage error or a
// store that does not exist.
#include <cstdio>
#include <string>
#include <vector>

#include "manager/transfer/project_transfer.h"
#include "platform/dll_search.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/folder_list.h"
#include "platform/path_rules.h"
#include "platform/terminal_text.h"
#include "settings/profile.h"
#include "settings/profile_engine.h"
#include "settings/store_layout.h"

namespace cg {
namespace cli {
namespace {

const int kHandled = 0, kRefused = 1, kUsage = 2;

void Say(const std::string& utf8) { WriteTerminal(false, utf8 + "\n"); }
void Complain(const std::string& utf8) { WriteTerminal(true, "cgstore: " + utf8 + "\n"); }
std::string Shown(const std::string& system) { return SystemToTerminal(system); }

int Usage() {
  WriteTerminal(true,
                "usage: cgstore list STORE\n"
                "       cgstore info STORE NAME\n"
                "       cgstore copy SOURCE TARGET NAME...\n"
                "       cgstore delete STORE NAME...\n"
                "       cgstore reset STORE\n");
  return kUsage;
}

bool StoreExists(const Argument& store) {
  if (!store.path.empty() && FileExists(store.path.c_str())) return true;
  Complain("no such store: " + Shown(store.text));
  return false;
}

// A store the profile operations read whole; one they would read as empty
// (too large, unreadable) is refused rather than taken for an empty store.
bool StoreReadable(const Argument& store) {
  FileHandle file = FileOpenRead(store.path.c_str());
  uint32_t length = file == kNoFile ? 0xFFFFFFFFu : FileLength(file);
  FileClose(file);
  if (file == kNoFile) {
    Complain(Shown(store.text) + " cannot be read");
    return false;
  }
  if (length == 0xFFFFFFFFu || length > kLargestProfileFile) {
    Complain(Shown(store.text) + " is larger than " + std::to_string(kLargestProfileFile >> 20) +
             " MiB, more than a store can be; it is left as it is");
    return false;
  }
  return true;
}

// Why a write into path did not happen, as far as can be told.
std::string WriteProblem(const Argument& store) {
  char folder[kPathSize];
  if (FolderPart(store.path.c_str(), folder, sizeof folder) && folder[0] != 0 &&
      !FolderExists(folder))
    return "its folder does not exist";
  FolderEntry entry;
  if (FindEntry(store.path.c_str(), &entry) && (entry.attributes & kAttributeReadOnly))
    return "the file is read-only";
  return "the file could not be written";
}

// A store that may not exist yet still needs a place.
bool StorePlace(const Argument& store) {
  if (!store.path.empty()) return true;
  Complain("cannot use this path: " + Shown(store.text));
  return false;
}

bool NamesConvert(const std::vector<Argument>& args, size_t first) {
  for (size_t i = first; i < args.size(); ++i) {
    if (args[i].converted) continue;
    Complain("project name has characters outside code page 949: " + Shown(args[i].text));
    return false;
  }
  return true;
}

int List(const Argument& store) {
  if (!StoreExists(store)) return kUsage;
  if (!StoreReadable(store)) return kRefused;
  for (const std::string& name : transfer::ListProjects(store.path)) Say(Shown(name));
  return kHandled;
}

int Info(const Argument& store, const Argument& name) {
  if (!StoreExists(store)) return kUsage;
  if (!StoreReadable(store)) return kRefused;
  if (transfer::FindProjectByName(name.text, store.path) == 0) {
    Complain("'" + Shown(name.text) + "' is not in " + Shown(store.text));
    return kRefused;
  }
  transfer::ProjectSummary summary = transfer::ReadProjectSummary(name.text, store.path);
  Say("Title: " + Shown(summary.title));
  Say("Source folder: " + Shown(summary.sourceFolder));
  Say("Setup file name: " + Shown(summary.outputFilename));
  return kHandled;
}

const char* RefusalReason(transfer::CopyResult result) {
  switch (result) {
    case transfer::CopyResult::kNotInSource:
      return "not in the source";
    case transfer::CopyResult::kAlreadyInTarget:
      return "already in the target";
    case transfer::CopyResult::kTargetFull:
      return "the target holds 30 projects";
    case transfer::CopyResult::kCopied:
      break;
  }
  return "";
}

int Copy(const std::vector<Argument>& args) {
  const Argument& source = args[1];
  const Argument& target = args[2];
  if (!StoreExists(source) || !StorePlace(target)) return kUsage;
  if (!StoreReadable(source)) return kRefused;
  if (FileExists(target.path.c_str()) && !StoreReadable(target)) return kRefused;
  int status = kHandled;
  bool anyCopied = false;
  for (size_t i = 3; i < args.size(); ++i) {
    transfer::CopyResult result =
        transfer::CopyProjectChecked(args[i].text, source.path, target.path);
    if (result == transfer::CopyResult::kCopied &&
        transfer::FindProjectByName(args[i].text, target.path) == 0) {
      // The profile writes report nothing; the target itself tells.
      Complain("'" + Shown(args[i].text) + "' not copied: " + WriteProblem(target));
      status = kRefused;
    } else if (result == transfer::CopyResult::kCopied) {
      anyCopied = true;
      Say("copied '" + Shown(args[i].text) + "'");
    } else {
      Complain("'" + Shown(args[i].text) + "' not copied: " + RefusalReason(result));
      status = kRefused;
    }
  }
  // The window repairs the target once after its last copy; a target that
  // received nothing is left exactly as it was.
  if (anyCopied) {
    transfer::RepairActiveProject(target.path);
    transfer::FlushStore(target.path);
  }
  return status;
}

int Delete(const std::vector<Argument>& args) {
  const Argument& store = args[1];
  if (!StoreExists(store)) return kUsage;
  if (!StoreReadable(store)) return kRefused;
  int status = kHandled;
  for (size_t i = 2; i < args.size(); ++i) {
    if (transfer::FindProjectByName(args[i].text, store.path) == 0) {
      Complain("'" + Shown(args[i].text) + "' not deleted: not in the store");
      status = kRefused;
      continue;
    }
    transfer::DeleteProject(args[i].text, store.path);
    if (transfer::FindProjectByName(args[i].text, store.path) != 0) {
      Complain("'" + Shown(args[i].text) + "' not deleted: " + WriteProblem(store));
      status = kRefused;
      continue;
    }
    Say("deleted '" + Shown(args[i].text) + "'");
  }
  transfer::RepairActiveProject(store.path);
  transfer::FlushStore(store.path);
  return status;
}

int Reset(const Argument& store) {
  if (!StoreExists(store)) return kUsage;
  if (!StoreReadable(store)) return kRefused;
  transfer::ResetStore(store.path);
  transfer::FlushStore(store.path);
  if (!KeyExists(kProjectSection, kActiveProjectKey, store.path.c_str()) ||
      !transfer::ListProjects(store.path).empty()) {
    Complain(Shown(store.text) + " not reset: " + WriteProblem(store));
    return kRefused;
  }
  return kHandled;
}

int Run(const std::vector<Argument>& args) {
  if (args.empty()) return Usage();
  const std::string& command = args[0].text;
  size_t count = args.size();
  if (command == "list" && count == 2) return List(args[1]);
  if (command == "info" && count == 3)
    return NamesConvert(args, 2) ? Info(args[1], args[2]) : kUsage;
  if (command == "copy" && count >= 4) return NamesConvert(args, 3) ? Copy(args) : kUsage;
  if (command == "delete" && count >= 3) return NamesConvert(args, 2) ? Delete(args) : kUsage;
  if (command == "reset" && count == 2) return Reset(args[1]);
  return Usage();
}

}  // namespace
}  // namespace cli
}  // namespace cg

int main(int argc, char** argv) {
  cg::LimitDllSearch();
  return cg::cli::Run(cg::ProgramArguments(argc, argv));
}
