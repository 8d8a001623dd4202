#include "runtime/install/install_worker.h"

#include "runtime/ui/page_notifications.h"

namespace cg {

namespace {

DWORD WINAPI WorkerThread(void* page) {
  SendPageNotification(static_cast<HWND>(page), kWorkerDone, 1);
  return 0;
}

}  // namespace

// PLACEHOLDER until the worker is built: installs nothing.
HANDLE StartInstallWorker(HWND progressPage) {
  DWORD id;
  HANDLE thread = CreateThread(NULL, 0, WorkerThread, progressPage, CREATE_SUSPENDED, &id);
  if (thread) ResumeThread(thread);
  return thread;
}

}  // namespace cg
