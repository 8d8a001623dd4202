/*
 * Checks FileExists and FolderExists against a real folder tree and against a drive letter that is
 * not mapped. The first test builds a scratch folder with a subfolder and a read-only file, asks
 * both functions about each path, and then takes the tree down again.
 */
#include "runtime/paths/file_tests.h"

#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace cg {
namespace {

struct ExistCase {
  const char* name;  // below a scratch folder; "" is the folder itself
  int file;
  int folder;
};

TEST(FileTests, TellFilesFromFolders) {
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  std::string root = std::string(temp) + "cg 검사 " + std::to_string(GetTickCount());
  ASSERT_TRUE(CreateDirectoryA(root.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA((root + "\\폴더").c_str(), nullptr));
  HANDLE file = CreateFileA((root + "\\화일.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_READONLY, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // The file was opened without sharing, so the handle is closed before the path is tested.
  CloseHandle(file);

  const ExistCase cases[] = {
      {"", 0, 1},           {"\\폴더", 0, 1},
      {"\\폴더\\", 0, 1},   {"\\화일.txt", 1, 0},  // read-only is still a file
      {"\\없음.txt", 0, 0}, {"\\없음\\화일.txt", 0, 0},
  };
  for (const ExistCase& c : cases) {
    std::string path = root + c.name;
    EXPECT_EQ(FileExists(path.c_str()), c.file) << path;
    EXPECT_EQ(FolderExists(path.c_str()), c.folder) << path;
  }
  EXPECT_EQ(FolderExists(""), 0);
  EXPECT_EQ(FileExists(""), 0);

  // DeleteFileA refuses a read-only file, and RemoveDirectoryA a folder that is not empty, so the
  // attribute goes first and the root last.
  SetFileAttributesA((root + "\\화일.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileA((root + "\\화일.txt").c_str());
  RemoveDirectoryA((root + "\\폴더").c_str());
  RemoveDirectoryA(root.c_str());
}

// A drive letter with nothing behind it answers "no", as an empty floppy
// drive must.
TEST(FileTests, UnmappedDriveIsAbsent) {
  DWORD drives = GetLogicalDrives();
  char letter = 0;
  for (char c = 'Q'; c <= 'Y' && letter == 0; ++c) {
    // Bit 0 stands for A, so Q is bit 16; the first clear bit ends the search.
    if ((drives & (1u << (c - 'A'))) == 0) letter = c;
  }
  ASSERT_NE(letter, 0);
  std::string path = std::string(1, letter) + ":\\setup.001";
  EXPECT_EQ(FileExists(path.c_str()), 0);
  EXPECT_EQ(FolderExists(path.substr(0, 3).c_str()), 0);
}

}  // namespace
}  // namespace cg
