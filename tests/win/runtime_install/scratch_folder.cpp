/*
 * Gives tests a folder of their own under the temporary folder and small helpers to write and read
 * whole files in it.
 */
#include "tests/win/runtime_install/scratch_folder.h"
#include "tests/win/support/remove_tree.h"

#include <stdio.h>
#include <windows.h>

#include <fstream>
#include <sstream>

namespace cg {

ScratchFolder::ScratchFolder(const char* stem) {
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  // Process id and tick count keep parallel and repeated runs apart.
  path_ = std::string(temp) + stem + " " + std::to_string(GetCurrentProcessId()) + "-" +
          std::to_string(GetTickCount());
  CreateDirectoryA(path_.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() { test::RemoveTree(path_); }

bool WriteTextFile(const std::string& path, const std::string& text) {
  // Binary mode keeps line ends exactly as given.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string TestProgramFolder() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder = path;
  // Cuts at the last backslash: C:\out\tests.exe becomes C:\out.
  return folder.substr(0, folder.rfind('\\'));
}

}  // namespace cg
