// The window's side of a build. Validation runs on the window's thread: its
// messages are boxes owned by the main window, its stops select page fields,
// and it reads and fills the fields and change flags directly. While the
// package is written, a worker thread calls the host; it then speaks through
// the progress dialog, which answers each call synchronously on the window's
// thread.
#pragma once

#include "builder/engine/build_host.h"
#include "builder/ui/build/build_window.h"

namespace cg {
namespace ui {

// The progress dialog's side of the host, called from the worker thread.
class ProgressSink {
 public:
  virtual bool Ask(MessageKind kind, const std::string& text, const std::string& caption) = 0;
  virtual void Status(const std::string& text) = 0;
  virtual void Item(const std::string& text) = 0;
  virtual void Total(uint32_t total) = 0;
  virtual void Done(uint32_t bytes) = 0;
  // Holds the worker while the author is asked whether to stop.
  virtual bool Cancelled() = 0;
  // The field to select once the dialog has closed.
  virtual void StopAt(int page, int control) = 0;

 protected:
  ~ProgressSink() = default;
};

// The message box style of a build message.
UINT BuildBoxStyle(MessageKind kind);

class WindowBuildHost : public BuildHost {
 public:
  explicit WindowBuildHost(BuildWindow& window) : window_(window) {}
  // From here on the worker calls the host; null again when it has ended.
  void AttachProgress(ProgressSink* progress) { progress_ = progress; }

  bool Message(MessageKind kind, const std::string& text, const std::string& caption) override;
  void ShowPageField(int page, int control) override;
  void ShowListEntry(int page, int list, int entry) override;
  std::string ReadPageField(int page, int control) override;
  void WritePageField(int page, int control, const std::string& text) override;
  bool ChangeFlagSet(ChangeFlag flag) override;
  void SetChangeFlag(ChangeFlag flag, bool on) override;
  void SaveProject() override;
  void ShowStatus(const std::string& text) override;
  void ShowCurrentItem(const std::string& text) override;
  void WorkTotal(uint32_t total) override;
  void WorkDone(uint32_t bytes) override;
  bool CancelRequested() override;

 private:
  BuildWindow& window_;
  ProgressSink* progress_ = nullptr;
};

}  // namespace ui
}  // namespace cg
