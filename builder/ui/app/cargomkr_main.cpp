// CargoMkr's entry: one builder per desktop, the shell's folder command, the
// resources every build needs, the image lists, then the main window for as
// long as the program runs.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <string>
#include <vector>

#include "builder/ui/app/builder_images.h"
#include "builder/ui/app/shell_command.h"
#include "builder/ui/app/single_instance.h"
#include "builder/ui/build/window_build_command.h"
#include "builder/ui/window/main_window.h"
#include "platform/dll_search.h"
#include "runtime/entry/command_line.h"
#include "wingui/application.h"
#include "wingui/message_box.h"

namespace {

constexpr char kTitle[] = "Cargomaker";
constexpr int kStartFailed = -1;

std::string ProgramPath() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  return path;
}

int StartFailed(cg::ui::StartFault fault) {
  cg::wingui::MessageBoxText(nullptr, cg::ui::StartFaultText(fault), kTitle, MB_OK | MB_ICONERROR);
  return kStartFailed;
}

int RunBuilder() {
  using namespace cg::ui;
  std::string commandLine = cg::SkipProgramName(GetCommandLineA());
  SingleInstance instance;
  if (instance.HandOver(commandLine)) return 0;
  RegisterFolderCommand(ProgramPath());

  ResourceBytes runtime, wizardBitmap;
  StartFault fault = LoadBuildImages(&runtime, &wizardBitmap);
  if (fault != StartFault::kNone) return StartFailed(fault);

  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  ImageLists lists;
  fault = MakeImageLists(&lists);
  if (fault != StartFault::kNone) {
    DestroyImageLists(&lists);
    return StartFailed(fault);
  }

  WindowBuildCommand build(
      runtime.bytes, runtime.size,
      std::vector<uint8_t>(wizardBitmap.bytes, wizardBitmap.bytes + wizardBitmap.size));
  {
    MainWindow window(commandLine, lists, build);
    window.RunModeless(SW_SHOW);
  }
  DestroyImageLists(&lists);
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  cg::LimitDllSearch();
  cg::wingui::Application::SetTitle(kTitle);
  // The shell's folder browser and default actions want COM on this thread.
  HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int code = RunBuilder();
  if (SUCCEEDED(com)) CoUninitialize();
  return code;
}
