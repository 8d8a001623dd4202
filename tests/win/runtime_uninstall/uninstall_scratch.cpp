/*
 * Creates a uniquely named folder in the temp folder on construction and removes it on
 * destruction, with helpers that pass file bytes through unchanged. The destructor takes its list
 * from FilesIn, which skips folders, so only plain files directly inside are cleared before the
 * folder goes.
 */
#include "uninstall_scratch.h"

#include <stdio.h>
#include <windows.h>

#include <fstream>
#include <sstream>

namespace cg {

UninstallScratch::UninstallScratch() {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  char name[MAX_PATH];
  GetTempFileNameA(temp, "cgt", 0, name);
  // With 0 as its number GetTempFileNameA also creates the file, which must go before a folder can
  // take the name.
  DeleteFileA(name);
  CreateDirectoryA(name, NULL);
  folder = name;
}

UninstallScratch::~UninstallScratch() {
  for (const std::string& file : FilesIn(folder)) {
    std::string path = folder + "\\" + file;
    // DeleteFileA refuses a file that is still read-only.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path.c_str());
  }
  RemoveDirectoryA(folder.c_str());
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace cg
