// Drive kinds come from the system for every way of naming a drive.
#include <stdio.h>
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/drive_type.h"

namespace cg {
namespace {

TEST(DriveTypeWin32, EveryLetterAsTheSystemSeesIt) {
  int fixed = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string root = std::string(1, letter) + ":\\";
    UINT expected = GetDriveTypeA(root.c_str());
    EXPECT_EQ((UINT)DriveType(root.c_str()), expected) << root;
    EXPECT_EQ((UINT)DriveType((std::string(1, letter) + ":").c_str()), expected) << letter;
    EXPECT_EQ((UINT)DriveType((root + "Folder\\file.txt").c_str()), expected) << letter;
    fixed += expected == DRIVE_FIXED;
  }
  EXPECT_GE(fixed, 1);  // C: at least
  EXPECT_EQ(DriveType("C:\\"), kDriveFixed);
}

}  // namespace
}  // namespace cg
