// What the Info and Window pages' cases check beside the page rig: the
// store's lines as written, files, and waiting for the page's thread.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace cg::test {

bool FileThere(const std::string& path);
// The store section's lines "key=value" in file order, as written (the
// profile functions would trim the values).
std::vector<std::string> SectionLines(const std::string& store, const std::string& section);
// Waits until check holds; false after timeoutMs.
bool WaitFor(const std::function<bool()>& check, DWORD timeoutMs = 10000);
// A visible dialog of this process that is not a message box (the foremost),
// after waiting for it; null on time-out.
HWND WaitForOwnDialog(DWORD timeoutMs = 10000);

}  // namespace cg::test
