// The build's progress dialog (1168): once validation has passed, a worker
// thread writes the package with the engine (scan, runtime image, blocks,
// finish, report) while the dialog shows the status, the item being
// compressed and the percentage bar, and lets the author stop. On success
// the completion dialog offers the test run.
#pragma once

#include <windows.h>

#include <atomic>

#include "builder/engine/package_build.h"
#include "builder/ui/build/build_window.h"
#include "builder/ui/build/window_build_host.h"
#include "wingui/dialog.h"

namespace cg {
namespace ui {

class ProgressDialog : public wingui::Dialog, public ProgressSink {
 public:
  ProgressDialog(BuildWindow& window, WindowBuildHost& host, ProjectSource& project,
                 BuildState& state, const BuildImages& images);
  ~ProgressDialog() override;

  // Runs the dialog to its end; true when the author chose the test run.
  // Every way out leaves the temporary files removed and, except success,
  // no package file behind.
  bool Run();

  // ProgressSink, called from the worker.
  bool Ask(MessageKind kind, const std::string& text, const std::string& caption) override;
  void Status(const std::string& text) override;
  void Item(const std::string& text) override;
  void Total(uint32_t total) override;
  void Done(uint32_t bytes) override;
  bool Cancelled() override;
  void StopAt(int page, int control) override;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, HWND control) override;
  void OnClose() override { AskToStop(); }
  void OnDestroy() override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) override;

 private:
  static DWORD WINAPI Worker(void* dialog);
  // The worker waits here while the author is asked whether to stop.
  void Hold();
  void Notify(unsigned code, LPARAM lParam);
  void AskToStop();
  void Finish(BuildOutcome outcome);

  BuildWindow& window_;
  WindowBuildHost& host_;
  ProjectSource& project_;
  BuildState& state_;
  const BuildImages& images_;
  HANDLE thread_ = nullptr;
  // Set while the worker may run; cleared while the stop question is open.
  HANDLE running_ = nullptr;
  std::atomic<bool> cancel_{false};
  bool finished_ = false;
  HWND bar_ = nullptr;
  uint32_t total_ = 0;
  uint32_t done_ = 0;
  int stopPage_ = -1;
  int stopControl_ = 0;
};

}  // namespace ui
}  // namespace cg
