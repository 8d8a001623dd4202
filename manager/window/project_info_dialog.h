// The info box: four values of one project, shown until it is closed.
#pragma once

#include <string>

#include "wingui/dialog.h"

namespace cg {

class CProjectInfoDlg : public wingui::Dialog {
 public:
  explicit CProjectInfoDlg(HWND owner);
  std::string setupFileName, projectName, sourceFolder, title;

 protected:
  void DoDataExchange(const wingui::DataExchange& exchange) override;
};

}  // namespace cg
