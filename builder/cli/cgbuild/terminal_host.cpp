#include "builder/cli/cgbuild/terminal_host.h"

#include <stdio.h>

#include "builder/engine/build_report.h"
#include "builder/engine/page_fields.h"
#include "builder/cli/cgbuild/terminal_io.h"
#include "platform/terminal_text.h"
#include "settings/text_compare.h"

namespace cg {

namespace {

constexpr int kBarWidth = 30;
constexpr size_t kItemWidth = 40;

// The last path parts of an item that fit, behind "...\", as the progress
// dialog shortens it.
std::string ShortItem(const std::string& item) {
  std::string text = item;
  bool dropped = false;
  while (text.size() > kItemWidth) {
    size_t slash = text.find('\\');
    if (slash == std::string::npos) break;
    text.erase(0, slash + 1);
    dropped = true;
  }
  return dropped ? "...\\" + text : text;
}

}  // namespace

void TerminalHost::Say(const std::string& systemText) {
  EndProgress();
  WriteTerminal(true, SystemToTerminal(systemText) + "\n");
}

bool TerminalHost::Ask(MessageKind kind) {
  bool yesByDefault = kind == MessageKind::kPlainQuestion;
  switch (answers_) {
    case AnswerMode::kYes:
      WriteTerminal(true, SystemToTerminal("  -> 예 (--yes)") + "\n");
      return true;
    case AnswerMode::kNo:
      WriteTerminal(true, SystemToTerminal("  -> 아니오 (--no)") + "\n");
      return false;
    case AnswerMode::kAsk:
      break;
  }
  if (!StandardInputIsTerminal()) {
    WriteTerminal(true, SystemToTerminal("  -> 아니오") + "\n");
    return false;
  }
  WriteTerminal(true, yesByDefault ? "  [Y/n] " : "  [y/N] ");
  std::string line;
  if (!ReadAnswerLine(&line)) return false;
  if (line.empty()) return yesByDefault;
  return line[0] == 'y' || line[0] == 'Y' || StartsWith(line.c_str(), "예");
}

bool TerminalHost::Message(MessageKind kind, const std::string& text, const std::string& caption) {
  ++messages_;
  Say(caption + ": " + text);
  bool question = kind == MessageKind::kQuestion || kind == MessageKind::kWarningQuestion ||
                  kind == MessageKind::kPlainQuestion;
  return question && Ask(kind);
}

void TerminalHost::ShowPageField(int page, int control) {
  const char* tab = PageTabName(page);
  const char* key = PageFieldKey(page, control);
  char text[300];
  snprintf(text, sizeof text, "  설정: %s > %s", tab ? tab : "?", key ? key : "?");
  Say(text);
}

void TerminalHost::ShowListEntry(int page, int list, int entry) {
  const char* tab = PageTabName(page);
  const char* stem = PageListStem(page, list);
  char text[300];
  snprintf(text, sizeof text, "  설정: %s > %s%d", tab ? tab : "?", stem ? stem : "?", entry);
  Say(text);
}

std::string TerminalHost::ReadPageField(int page, int control) {
  const char* key = PageFieldKey(page, control);
  return key ? pages_.fields.Text(key) : std::string();
}

void TerminalHost::WritePageField(int page, int control, const std::string& text) {
  if (const char* key = PageFieldKey(page, control)) pages_.fields.SetText(key, text);
}

void TerminalHost::ShowStatus(const std::string& text) {
  if (!progress_) return;
  Say(text);
}

void TerminalHost::ShowCurrentItem(const std::string& text) {
  item_ = text;
  // An empty item after a status line only clears the item: no new bar.
  if (!text.empty() || lineOpen_) DrawProgress(false);
}

void TerminalHost::WorkTotal(uint32_t total) {
  total_ = total;
  done_ = 0;
}

void TerminalHost::WorkDone(uint32_t bytes) {
  done_ += bytes;
  DrawProgress(false);
}

bool TerminalHost::CancelRequested() { return CancelSignalled(); }

void TerminalHost::DrawProgress(bool force) {
  if (!progress_ || total_ == 0) return;
  uint64_t done = done_ > total_ ? total_ : done_;
  int permille = static_cast<int>(done * 1000 / total_);
  if (!force && permille == lastPermille_ && item_ == lastItem_) return;
  lastPermille_ = permille;
  lastItem_ = item_;
  std::string bar(kBarWidth, ' ');
  for (int i = 0; i < kBarWidth * permille / 1000; ++i) bar[i] = '#';
  char line[512];
  snprintf(line, sizeof line, "\r[%s] %3d%%  %s / %s 바이트  %-*s", bar.c_str(), permille / 10,
           WithThousands(done).c_str(), WithThousands(total_).c_str(), static_cast<int>(kItemWidth),
           ShortItem(item_).c_str());
  WriteTerminal(true, SystemToTerminal(line));
  lineOpen_ = true;
}

void TerminalHost::EndProgress() {
  if (!lineOpen_) return;
  WriteTerminal(true, "\n");
  lineOpen_ = false;
  lastPermille_ = -1;
}

}  // namespace cg
