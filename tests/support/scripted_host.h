// A build host that answers from a script and records everything the engine
// asks it to show, so a test can compare the whole conversation.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "builder/engine/build_host.h"
#include "builder/engine/project_source.h"

namespace cg {
namespace test {

// A project held in memory; page fields are its keys, as in cgbuild.
class MemoryProject : public ProjectSource {
 public:
  bool ReadValue(const std::string& key, std::string* value) override;
  void WriteValue(const std::string& key, const std::string& value) override;
  std::string DisplayName() override { return displayName; }

  std::map<std::string, std::string> keys;
  std::string displayName = "Demo";
};

class ScriptedHost : public BuildHost {
 public:
  explicit ScriptedHost(MemoryProject& project) : project_(project) {}

  bool Message(MessageKind kind, const std::string& text, const std::string& caption) override;
  void ShowPageField(int page, int control) override;
  void ShowListEntry(int page, int list, int entry) override;
  std::string ReadPageField(int page, int control) override;
  void WritePageField(int page, int control, const std::string& text) override;
  bool ChangeFlagSet(ChangeFlag flag) override { return flags[static_cast<int>(flag)]; }
  void SetChangeFlag(ChangeFlag flag, bool on) override { flags[static_cast<int>(flag)] = on; }
  void SaveProject() override { events.push_back("save"); }
  void ShowStatus(const std::string& text) override {
    statuses.push_back(text);
    if (onStatus) onStatus(text);
  }
  void ShowCurrentItem(const std::string& text) override {
    items.push_back(text);
    if (onItem) onItem(text);
  }
  void WorkTotal(uint32_t total) override { workTotal = total; }
  void WorkDone(uint32_t bytes) override;
  bool CancelRequested() override { return cancelled; }

  // Answers to questions in order; an unscripted question is answered No
  // and recorded as such.
  std::deque<bool> answers;
  std::vector<std::string> events;
  std::vector<std::string> statuses;
  std::vector<std::string> items;
  bool flags[3] = {true, true, true};
  uint32_t workTotal = 0;
  uint64_t workDone = 0;
  bool cancelled = false;
  // Sets the cancel flag once this many bytes were reported done.
  uint64_t cancelAfterBytes = 0;
  // Called on every status line, to change the world between passes.
  std::function<void(const std::string&)> onStatus;
  std::function<void(const std::string&)> onItem;

 private:
  MemoryProject& project_;
};

}  // namespace test
}  // namespace cg
