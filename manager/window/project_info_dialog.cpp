/*
 * Shows four values of one project; the caller fills the strings before DoModal, and
 * DoDataExchange ties each one to its control number.
 */
#include "manager/window/project_info_dialog.h"

#include "manager/window/resource_ids.h"

namespace cg {

CProjectInfoDlg::CProjectInfoDlg(HWND owner) : Dialog(IDD_PROJECT_INFO, owner) {}

void CProjectInfoDlg::DoDataExchange(const wingui::DataExchange& exchange) {
  exchange.Text(IDC_INFO_SETUP_FILE, &setupFileName);
  exchange.Text(IDC_INFO_NAME, &projectName);
  exchange.Text(IDC_INFO_SOURCE_FOLDER, &sourceFolder);
  exchange.Text(IDC_INFO_TITLE, &title);
}

}  // namespace cg
