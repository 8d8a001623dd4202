// A setting page of the builder on a bench of its own: a thread of the test
// process runs a plain main window holding the page, as CargoMkr's main
// window does, while the test drives the page from its own thread through
// window messages, as a user and the main window would. The General page's
// fields that other pages read are the bench's to set.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "builder/ui/frame/page.h"
#include "tests/support/win32/process_driver.h"

namespace cg::test {

class PageBench : public ui::PageHost {
 public:
  using PageFactory = std::function<std::unique_ptr<ui::SettingsPage>(ui::PageHost&)>;
  explicit PageBench(PageFactory make);
  ~PageBench();

  bool Ready() const { return page_ != nullptr; }
  HWND Main() const { return main_; }
  HWND Page() const { return page_; }
  // This process, for the driver's box and dialog searches.
  static const StartedProcess& Self();

  // A field of the General page as the page reads it (source folder, title,
  // language).
  void SetGeneralField(int control, const std::string& text);
  // The load and save messages of the main window, for a project of store
  // (an empty projectId: no project).
  void Load(const std::string& store, const std::string& projectId);
  void Save(const std::string& store, const std::string& projectId);

  // PageHost, on the page's thread.
  HWND OwnerWindow() const override { return main_; }
  std::string ReadPageField(int page, int control) const override;
  void WritePageField(int page, int control, const std::string& text) override;
  void ShowPageField(int, int) override {}
  void CentreOnMainWindow(HWND dialog) const override;
  const ui::ImageLists& Images() const override { return images_; }
  bool InstallFolderEdited() const override { return false; }
  void SetInstallFolderEdited(bool) override {}

 private:
  void Run(PageFactory make, HANDLE ready);
  void Send(unsigned code, const std::string& store, const std::string& projectId);

  ui::ImageLists images_;
  mutable std::mutex fieldsLock_;
  std::map<int, std::string> generalFields_;
  HWND main_ = nullptr;
  HWND page_ = nullptr;
  std::thread thread_;
};

bool FileThere(const std::string& path);
// The store section's lines "key=value" in file order.
std::vector<std::string> SectionLines(const std::string& store, const std::string& section);

// The visible top-level window of this process with this caption, after
// waiting for it (null on time-out).
HWND WaitForCaption(const std::string& caption, DWORD timeoutMs = 10000);
// Waits until no visible window of this process has this caption.
bool WaitForCaptionGone(const std::string& caption, DWORD timeoutMs = 10000);

// Waits until check holds; false after timeoutMs.
bool WaitFor(const std::function<bool()>& check, DWORD timeoutMs = 10000);

}  // namespace cg::test
