/*
 * Loads a shortcut into the shell's COM link object and copies its fields out; when any step up to
 * the load fails, the result keeps loaded false and iconIndex -1.
 */
#include "tests/support/win32/shell_link.h"

#include <windows.h>
#include <shlobj.h>

namespace cg::test {

ShellLink ReadShellLink(const std::string& path) {
  ShellLink result;
  IShellLinkA* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&link))))
    return result;
  IPersistFile* file = nullptr;
  WCHAR widePath[MAX_PATH];
  MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, MAX_PATH);
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
      SUCCEEDED(file->Load(widePath, STGM_READ))) {
    char text[MAX_PATH];
    result.loaded = true;
    // SLGP_RAWPATH gives the path as stored, with variables such as %windir% left unexpanded.
    link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
    result.target = text;
    link->GetArguments(text, MAX_PATH);
    result.arguments = text;
    link->GetWorkingDirectory(text, MAX_PATH);
    result.workingFolder = text;
    link->GetIconLocation(text, MAX_PATH, &result.iconIndex);
    result.iconFile = text;
  }
  // Each interface holds a reference of its own, so both are released; file is null if the link
  // was never asked successfully.
  if (file) file->Release();
  link->Release();
  return result;
}

}  // namespace cg::test
