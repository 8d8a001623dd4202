// The image's entry point. There is no C runtime start-up: nothing runs
// before this, and the process ends here with the role's exit code.
#include <stdio.h>
#include <windows.h>

#include "platform/dll_search.h"
#include "runtime/entry/dispatch.h"

extern "C" __attribute__((used)) void __stdcall SetuprunEntry() {
  cg::LimitDllSearch();
  ExitProcess(static_cast<UINT>(cg::RunRuntime(GetCommandLineA())));
}
