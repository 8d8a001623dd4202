// The image's entry point. There is no C runtime start-up: nothing runs
// before this, and the process ends here with the role's exit code.
#include <stdio.h>
#include <windows.h>

#include "runtime/entry/dispatch.h"

extern "C" __attribute__((used)) void __stdcall SetuprunEntry() {
  ExitProcess(static_cast<UINT>(cg::RunRuntime(GetCommandLineA())));
}
