// Rosterkeep's window: two panes, each showing one project store, with
// commands to make or open a store, delete projects and copy them across.
#pragma once

#include <string>

#include "wingui/application.h"
#include "wingui/controls.h"
#include "wingui/dialog.h"
#include "wingui/file_dialog.h"
#include "wingui/message_box.h"

namespace cg {

class CManagerDlg : public wingui::Dialog {
 public:
  CManagerDlg();
  ~CManagerDlg() override;

 protected:
  void DoDataExchange(const wingui::DataExchange& exchange) override;
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, HWND control) override;
  void OnOK() override;
  void OnCancel() override;
  void OnClose() override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) override;

 private:
  struct Pane {
    std::string storePath;  // empty while the pane shows no store
    wingui::Static caption, counts;
    wingui::ListBox list;
    wingui::Button copy, erase;
  };

  void UpdateButtons();
  void UpdatePaneButtons(int pane);
  void UpdateCounts(int pane);
  void FillPane(int pane);
  void NewStore(int pane);
  void OpenStore(int pane);
  void DeleteSelected(int pane);
  void CopySelected(int from);
  void ShowProjectInfo(int pane);
  void FlushStores();
  void PaintMinimised();

  Pane panes_[2];
  HICON icon_;
};

}  // namespace cg
