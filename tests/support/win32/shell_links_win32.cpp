/*
 * Reads a shortcut's fields through the shell's COM link object, setting up COM for the length of
 * the call so that the caller need not. The fields are written only after a successful load.
 */
#include "tests/support/win32/shell_links.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

namespace cg::test {

bool ReadShellLink(const std::string& path, ShellLinkFields* fields) {
  // Succeeds also when the thread already has COM in this mode, and each success needs its own
  // CoUninitialize; a failed call must not be paired with one.
  HRESULT com = CoInitialize(nullptr);
  IShellLinkA* link = nullptr;
  IPersistFile* file = nullptr;
  bool loaded = false;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&link))) &&
      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    WCHAR widePath[MAX_PATH] = L"";
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, MAX_PATH);
    loaded = SUCCEEDED(file->Load(widePath, STGM_READ));
  }
  if (loaded) {
    char text[MAX_PATH] = "";
    link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
    fields->target = text;
    link->GetArguments(text, MAX_PATH);
    fields->arguments = text;
    link->GetWorkingDirectory(text, MAX_PATH);
    fields->workingFolder = text;
    link->GetIconLocation(text, MAX_PATH, &fields->iconIndex);
    fields->iconFile = text;
  }
  // The interfaces have to be released before COM is closed.
  if (file) file->Release();
  if (link) link->Release();
  if (SUCCEEDED(com)) CoUninitialize();
  return loaded;
}

}  // namespace cg::test
