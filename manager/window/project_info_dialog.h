// The info box: four values of one project, shown until it is closed.
#pragma once

#include <string>

#include "manager/dialogs/dialog.h"

namespace cg {

class CProjectInfoDlg : public dialogs::Dialog {
 public:
  explicit CProjectInfoDlg(HWND owner);
  std::string setupFileName, projectName, sourceFolder, title;

 protected:
  void DoDataExchange(const dialogs::DataExchange& exchange) override;
};

}  // namespace cg
