// cgbuild's side of a build: messages and questions on the terminal, the
// store's keys as page fields, a progress bar on standard error, and the
// cancel flag set by Ctrl+C.
#pragma once

#include <stdint.h>

#include <chrono>
#include <string>

#include "builder/engine/build_host.h"
#include "builder/cli/cgbuild/store_pages.h"

namespace cg {

enum class AnswerMode { kYes, kNo, kAsk };

class TerminalHost : public BuildHost {
 public:
  TerminalHost(const StoreProject& project, StorePages& pages, AnswerMode answers, bool progress)
      : project_(project), pages_(pages), answers_(answers), progress_(progress) {}

  bool Message(MessageKind kind, const std::string& text, const std::string& caption) override;
  void ShowPageField(int page, int control) override;
  void ShowListEntry(int page, int list, int entry) override;
  std::string ReadPageField(int page, int control) override;
  void WritePageField(int page, int control, const std::string& text) override;
  bool ChangeFlagSet(ChangeFlag flag) override { return flags_[static_cast<int>(flag)]; }
  void SetChangeFlag(ChangeFlag flag, bool on) override { flags_[static_cast<int>(flag)] = on; }
  // The window saves its pages here; cgbuild writes what was accepted.
  void SaveProject() override { pages_.SaveProject(project_.path.c_str(), project_.id.c_str()); }
  void ShowStatus(const std::string& text) override;
  void ShowCurrentItem(const std::string& text) override;
  void WorkTotal(uint32_t total) override;
  void WorkDone(uint32_t bytes) override;
  bool CancelRequested() override;

  // Ends the progress line, if one is shown.
  void EndProgress();
  // Whether any message was shown (some failures are silent in the window).
  bool SaidAnything() const { return messages_ > 0; }

 private:
  void Say(const std::string& systemText);
  void DrawProgress(bool force);
  bool Ask(MessageKind kind);

  const StoreProject& project_;
  StorePages& pages_;
  AnswerMode answers_;
  bool progress_;
  // Every run starts as the window does: all change flags set.
  bool flags_[3] = {true, true, true};
  uint64_t total_ = 0;
  uint64_t done_ = 0;
  std::string item_;
  bool lineOpen_ = false;
  int lastPermille_ = -1;
  std::string lastItem_;
  std::chrono::steady_clock::time_point lastDraw_;
  size_t lastWidth_ = 0;
  int terminal_ = -1;  // standard error is a terminal: 1, no: 0, not asked yet: -1
  int messages_ = 0;
};

// Installs the Ctrl+C handler that sets the cancel flag.
void InstallCancelHandler();
bool CancelSignalled();

}  // namespace cg
