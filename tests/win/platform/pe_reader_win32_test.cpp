// The PE reader (the posix answers) against the system's own answers on
// the same files: Wine's DLLs in the prefix, and this test program, which
// carries a version resource of its own.
#include <stdio.h>
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_version.h"
#include "platform/pe_reader.h"

namespace cg {
namespace {

// Runs two implementations over the same files and demands equal answers: FileVersion and
// FileExportsName for the system, PeFileVersion and PeExportsName for the reader. The wide
// comparison uses the DLLs of the system folder; the test program and a broken file add cases
// whose results are known beforehand. Since two functions that both find nothing would also agree,
// the wide tests require a minimum number of hits as well. A folder that cannot be listed gives an
// empty list, which those minimums turn into a failure.
std::vector<std::string> SystemDlls() {
  char folder[MAX_PATH];
  GetSystemDirectoryA(folder, sizeof folder);
  std::vector<std::string> paths;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((std::string(folder) + "\\*.dll").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return paths;
  do {
    // The search returns bare file names, so the folder is put back in front to give a full path.
    paths.push_back(std::string(folder) + "\\" + data.cFileName);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return paths;
}

std::string OwnPath() {
  char path[MAX_PATH];
  GetModuleFileNameA(0, path, sizeof path);
  return path;
}

TEST(PeReaderWin32, VersionsAgreeWithTheSystemOnSystemDlls) {
  std::vector<std::string> dlls = SystemDlls();
  ASSERT_GT(dlls.size(), 100u);
  int versioned = 0;
  for (const std::string& dll : dlls) {
    uint32_t systemHigh, systemLow, peHigh, peLow;
    int system = FileVersion(dll.c_str(), &systemHigh, &systemLow);
    int pe = PeFileVersion(dll.c_str(), &peHigh, &peLow);
    EXPECT_EQ(pe, system) << dll;
    // The numbers are compared even when both calls return 0, so both functions must set them on
    // failure too.
    EXPECT_EQ(peHigh, systemHigh) << dll;
    EXPECT_EQ(peLow, systemLow) << dll;
    versioned += system;
  }
  EXPECT_GT(versioned, 50);
}

TEST(PeReaderWin32, ExportsAgreeWithTheSystemOnSystemDlls) {
  // "DllRegisterServe" is a real export name cut short by one letter, so a reader that compares
  // only prefixes would be caught.
  const char* names[] = {"DllRegisterServer", "DllUnregisterServer", "DllGetClassObject",
                         "DllCanUnloadNow",   "DllRegisterServe",    "DllMain",
                         "GetVersion",        "wine_get_version",    "NoSuchExport"};
  std::vector<std::string> dlls = SystemDlls();
  int exported = 0;
  for (const std::string& dll : dlls) {
    // The test harness disables these two, so the loader refuses them and
    // the system cannot answer for their files.
    if (dll.find("\\mscoree.dll") != std::string::npos ||
        dll.find("\\mshtml.dll") != std::string::npos) {
      continue;
    }
    for (const char* name : names) {
      int system = FileExportsName(dll.c_str(), name);
      EXPECT_EQ(PeExportsName(dll.c_str(), name), system) << dll << " " << name;
      exported += system;
    }
  }
  EXPECT_GT(exported, 100);
}

TEST(PeReaderWin32, TheTestProgramsOwnVersionAndExports) {
  std::string own = OwnPath();
  uint32_t high = 0, low = 0;
  ASSERT_EQ(FileVersion(own.c_str(), &high, &low), 1);
  // Each half packs two 16-bit numbers, the first in the upper bits: 2.7 becomes 0x00020007. The
  // 40000 below is above 32767, so treating it as a signed 16-bit number would spoil the result.
  EXPECT_EQ(high, (2u << 16) | 7u);       // 2.7
  EXPECT_EQ(low, (513u << 16) | 40000u);  // .513.40000
  uint32_t peHigh = 0, peLow = 0;
  ASSERT_EQ(PeFileVersion(own.c_str(), &peHigh, &peLow), 1);
  EXPECT_EQ(peHigh, high);
  EXPECT_EQ(peLow, low);
  // A program exports nothing.
  EXPECT_EQ(FileExportsName(own.c_str(), "DllRegisterServer"), 0);
  EXPECT_EQ(PeExportsName(own.c_str(), "DllRegisterServer"), 0);
}

TEST(PeReaderWin32, FilesWithoutVersionResource) {
  char temp[MAX_PATH], path[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  // Passing 0 makes the system pick an unused name and create the file, which is then overwritten
  // with text that has the MZ mark but no PE header behind it.
  GetTempFileNameA(temp, "_cg", 0, path);
  FILE* file = fopen(path, "wb");
  fputs("MZ but not a program", file);
  fclose(file);
  const std::string files[] = {path, std::string(temp) + "no_such_file.dll"};
  for (const std::string& f : files) {
    uint32_t high = 0, low = 0;
    EXPECT_EQ(FileVersion(f.c_str(), &high, &low), 0) << f;
    EXPECT_EQ(high, 0xFFFFFFFFu);
    EXPECT_EQ(low, 0xFFFFFFFFu);
    EXPECT_EQ(PeFileVersion(f.c_str(), &high, &low), 0) << f;
    EXPECT_EQ(FileExportsName(f.c_str(), "DllRegisterServer"), 0);
    EXPECT_EQ(PeExportsName(f.c_str(), "DllRegisterServer"), 0);
  }
  DeleteFileA(path);
}

}  // namespace
}  // namespace cg
