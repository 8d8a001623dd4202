#include "builder/cli/cgbuild/terminal_host.h"

#include <stdio.h>
#include <string.h>

#include <chrono>

#include "builder/cli/cgbuild/cgbuild_texts.h"
#include "builder/engine/build_report.h"
#include "builder/engine/page_fields.h"
#include "builder/cli/cgbuild/terminal_io.h"
#include "platform/terminal_text.h"
#include "platform/text_rules.h"

namespace cg {

namespace {

constexpr int kBarWidth = 30;
// A terminal's line is redrawn at most this often (a percent step or a new
// item in between waits for the next redraw).
constexpr auto kRedrawInterval = std::chrono::milliseconds(200);

// The last path parts of an item that fit, behind "...\", as the progress
// dialog shortens it.
std::string ShortItem(const std::string& item, size_t width) {
  std::string text = item;
  bool dropped = false;
  while (text.size() > width) {
    size_t slash = text.find('\\');
    if (slash == std::string::npos) break;
    text.erase(0, slash + 1);
    dropped = true;
  }
  return dropped ? "...\\" + text : text;
}

// "done / total 바이트" with thousands separators.
std::string Bytes(uint64_t done, uint64_t total) {
  char text[128];
  snprintf(text, sizeof text, kProgressBytes, WithThousands(done).c_str(),
           WithThousands(total).c_str());
  return text;
}

// Columns a UTF-8 text takes: Hangul and other wide characters two, the
// rest one (control bytes none).
size_t TerminalWidth(const std::string& utf8) {
  size_t width = 0;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (c >= 0x20 && c < 0x7F)
      width += 1;
    else if (length >= 3)
      width += 2;
    else if (length == 2)
      width += 1;
    i += length;
  }
  return width;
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
      WriteTerminal(true, SystemToTerminal(kAnswerYesByOption) + "\n");
      return true;
    case AnswerMode::kNo:
      WriteTerminal(true, SystemToTerminal(kAnswerNoByOption) + "\n");
      return false;
    case AnswerMode::kAsk:
      break;
  }
  if (!StandardInputIsTerminal()) {
    WriteTerminal(true, SystemToTerminal(kAnswerNoWithoutTerminal) + "\n");
    return false;
  }
  WriteTerminal(true, yesByDefault ? "  [Y/n] " : "  [y/N] ");
  std::string line;
  if (!ReadAnswerLine(&line)) return false;
  if (line.empty()) return yesByDefault;
  return line[0] == 'y' || line[0] == 'Y' || StartsWith(line.c_str(), kAnswerYesWord);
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
  snprintf(text, sizeof text, kStopAtField, tab ? tab : "?", key ? key : "?");
  Say(text);
}

void TerminalHost::ShowListEntry(int page, int list, int entry) {
  const char* tab = PageTabName(page);
  const char* stem = PageListStem(page, list);
  char text[300];
  snprintf(text, sizeof text, kStopAtEntry, tab ? tab : "?", stem ? stem : "?", entry);
  Say(text);
}

std::string TerminalHost::ReadPageField(int page, int control) {
  const char* key = PageFieldKey(page, control);
  return key ? pages_.fields.Text(key) : std::string();
}

void TerminalHost::WritePageField(int page, int control, const std::string& text) {
  if (const char* key = PageFieldKey(page, control)) pages_.Accept(key, text);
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
  if (terminal_ < 0) terminal_ = StandardErrorIsTerminal() ? 1 : 0;
  if (terminal_ == 0) {
    // Into a file or a pipe: one line per percent, no redrawing.
    if (permille / 10 == lastPermille_ / 10 && lastPermille_ >= 0) return;
    lastPermille_ = permille;
    char line[512];
    snprintf(line, sizeof line, "%3d%%  %s  %s\n", permille / 10, Bytes(done, total_).c_str(),
             ShortItem(item_, 60).c_str());
    WriteTerminal(true, SystemToTerminal(line));
    return;
  }
  if (!force && permille == lastPermille_ && item_ == lastItem_) return;
  auto now = std::chrono::steady_clock::now();
  if (!force && lineOpen_ && now - lastDraw_ < kRedrawInterval) return;
  lastDraw_ = now;
  lastPermille_ = permille;
  lastItem_ = item_;
  // Asked at each redraw (a few times a second): the window may be resized.
  int columns = TerminalColumns();
  if (columns <= 0) columns = 80;
  std::string bar(kBarWidth, ' ');
  for (int i = 0; i < kBarWidth * permille / 1000; ++i) bar[i] = '#';
  char head[256];
  snprintf(head, sizeof head, "[%s] %3d%%  %s  ", bar.c_str(), permille / 10,
           Bytes(done, total_).c_str());
  // The line never reaches the last column, so the terminal never wraps it.
  std::string text = SystemToTerminal(head);
  size_t width = TerminalWidth(text);
  size_t room = static_cast<size_t>(columns) > width + 1 ? columns - width - 1 : 0;
  std::string item = SystemToTerminal(ShortItem(item_, room));
  // Cut whole characters only (UTF-8 continuation bytes go with their lead).
  while (TerminalWidth(item) > room && !item.empty()) {
    while (!item.empty() && (static_cast<unsigned char>(item.back()) & 0xC0) == 0x80)
      item.pop_back();
    if (!item.empty()) item.pop_back();
  }
  text += item;
  width = TerminalWidth(text);
  if (width > static_cast<size_t>(columns) - 1) {
    // A terminal too narrow for the head: the percentage alone.
    char percent[16];
    snprintf(percent, sizeof percent, "%3d%%", permille / 10);
    text = percent;
    width = strlen(percent);
  }
  std::string padding(width < lastWidth_ ? lastWidth_ - width : 0, ' ');
  lastWidth_ = width;
  WriteTerminal(true, "\r" + text + padding);
  lineOpen_ = true;
}

void TerminalHost::EndProgress() {
  // The last state drawn may be older than the last redraw interval.
  if (lineOpen_) DrawProgress(true);
  if (!lineOpen_) return;
  WriteTerminal(true, "\n");
  lineOpen_ = false;
  lastPermille_ = -1;
}

}  // namespace cg
