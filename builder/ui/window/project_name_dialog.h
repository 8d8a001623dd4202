// The new-project (1127) and rename-project (1131) dialogs: one name field,
// "확인" and "취소". The dialog stays open, with the field's whole text
// selected, until the store accepted the name or the author cancelled.
#pragma once

#include <string>

#include "builder/ui/frame/page.h"
#include "settings/project_store.h"
#include "wingui/dialog.h"

namespace cg {
namespace ui {

class ProjectNameDialog : public wingui::Dialog {
 public:
  ProjectNameDialog(int templateId, PageHost& host, ProjectStore& store, std::string initial);

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, HWND control) override;
  void OnOK() override;
  // True when the name was taken and the dialog may close; modified says
  // whether the author changed the field.
  virtual bool Accept(const std::string& name, bool modified) = 0;
  ProjectStore& Store() { return store_; }
  void Warn(const char* text, const char* caption);

 private:
  PageHost& host_;
  ProjectStore& store_;
  std::string initial_;
};

class NewProjectDialog : public ProjectNameDialog {
 public:
  NewProjectDialog(PageHost& host, ProjectStore& store);

 protected:
  bool Accept(const std::string& name, bool modified) override;
};

class RenameProjectDialog : public ProjectNameDialog {
 public:
  RenameProjectDialog(PageHost& host, ProjectStore& store);

 protected:
  bool Accept(const std::string& name, bool modified) override;
};

}  // namespace ui
}  // namespace cg
