/*
 * Builds a shortcut in memory through the shell's COM link object and then has the same object
 * write itself to disk through its IPersistFile interface. COM is set up and released within each
 * call, so a caller needs no COM state of its own.
 */
#include "runtime/system/shell_link.h"

#include <stdio.h>
#include <windows.h>
#include <shlobj.h>

#include "platform/path_rules.h"
#include "platform/text_rules.h"
#include "settings/record_limits.h"

namespace cg {
namespace {

// The identifiers of the shell's link object, as data of our own: the
// import library that carries them would cost the image far more.
const GUID kShellLinkClass = {0x00021401, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
// Names the ANSI interface, matching IShellLinkA. The void** casts below switch off type checking,
// so identifier and pointer type must change together.
const GUID kShellLinkInterface = {0x000214EE, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const GUID kPersistFileInterface = {0x0000010B, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

int SaveLink(IShellLinkA* link, const char* linkPath) {
  IPersistFile* file = NULL;
  if (FAILED(link->QueryInterface(kPersistFileInterface, (void**)&file))) return 0;
  WCHAR widePath[kTextSize];
  // IPersistFile takes only wide paths. The length -1 converts the terminator too, and a result of
  // 0, as for a path that does not fit, skips the save.
  int saved = MultiByteToWideChar(CP_ACP, 0, linkPath, -1, widePath, kTextSize) > 0 &&
              SUCCEEDED(file->Save(widePath, TRUE));
  file->Release();
  return saved;
}

}  // namespace

int CreateShellLink(const char* linkPath, const char* target, const char* arguments,
                    const char* workingFolder, const char* iconFile, int iconIndex) {
  HRESULT init = CoInitialize(NULL);
  IShellLinkA* link = NULL;
  int saved = 0;
  if (SUCCEEDED(CoCreateInstance(kShellLinkClass, NULL, CLSCTX_INPROC_SERVER, kShellLinkInterface,
                                 (void**)&link))) {
    link->SetPath(target);
    link->SetArguments(arguments);
    link->SetWorkingDirectory(workingFolder);
    if (!IsBlank(iconFile)) link->SetIconLocation(iconFile, iconIndex);
    saved = SaveLink(link, linkPath);
    link->Release();
  }
  // CoInitialize also succeeds (S_FALSE) when the thread already had COM, and each success needs
  // its own CoUninitialize; a failed call must not be balanced. The link is released before this.
  if (SUCCEEDED(init)) CoUninitialize();
  return saved;
}

}  // namespace cg
