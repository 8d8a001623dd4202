// Rosterkeep's entry: the program is its one window and ends with it.
#include "manager/window/manager_app.h"

#include "manager/window/manager_dialog.h"
#include "platform/dll_search.h"

namespace cg {

bool CManagerApp::InitInstance() {
  wingui::Application::SetTitle("Cargomaker 프로젝트 매니저");
  CManagerDlg dialog;
  dialog.DoModal();
  // The program ends when the window ends.
  return false;
}

}  // namespace cg

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  cg::LimitDllSearch();
  cg::CManagerApp application;
  application.InitInstance();
  return 0;
}
