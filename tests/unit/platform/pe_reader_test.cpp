// The PE reader on real images: Wine's DLLs as installed on this machine,
// built for 32-bit (PE32) and 64-bit (PE32+) from the same sources, so both
// builds of a DLL must give the same version; and damaged copies of one,
// which must never give a wrong answer.
#include <dirent.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host_path.h"
#include "platform/pe_reader.h"
#include "tests/support/fake_prefix.h"

namespace cg {
namespace {

const char kWin32Dlls[] = "/usr/lib/i386-linux-gnu/wine/i386-windows";
const char kWin64Dlls[] = "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows";

std::string Windows(const std::string& host) {
  char out[1024];
  return WindowsPathFromHost(host.c_str(), out, sizeof out) ? out : "";
}

std::vector<std::string> DllNames(const char* folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder);
  if (dir == nullptr) return names;
  while (struct dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name.size() > 4 && name.substr(name.size() - 4) == ".dll") names.push_back(name);
  }
  closedir(dir);
  return names;
}

TEST(PeReader, BothBuildsOfEachDllHaveTheSameVersion) {
  test::FakePrefix prefix;  // Z: is the host root
  std::vector<std::string> names = DllNames(kWin32Dlls);
  if (names.empty()) GTEST_SKIP() << "Wine's DLLs are not installed here";
  int compared = 0, versioned = 0;
  for (const std::string& name : names) {
    std::string other = std::string(kWin64Dlls) + "/" + name;
    if (access(other.c_str(), R_OK) != 0) continue;
    uint32_t high32, low32, high64, low64;
    int has32 =
        PeFileVersion(Windows(std::string(kWin32Dlls) + "/" + name).c_str(), &high32, &low32);
    int has64 = PeFileVersion(Windows(other).c_str(), &high64, &low64);
    EXPECT_EQ(has32, has64) << name;
    EXPECT_EQ(high32, high64) << name;
    EXPECT_EQ(low32, low64) << name;
    ++compared;
    versioned += has32;
  }
  EXPECT_GT(compared, 100);
  EXPECT_GT(versioned, 50);  // many of Wine's DLLs carry a version
}

TEST(PeReader, ExportNamesMatchWholeNamesOnly) {
  test::FakePrefix prefix;
  std::string ole32 = Windows(std::string(kWin32Dlls) + "/ole32.dll");
  if (access((std::string(kWin32Dlls) + "/ole32.dll").c_str(), R_OK) != 0) GTEST_SKIP();
  struct Case {
    const char* name;
    int exported;
  } cases[] = {
      {"DllRegisterServer", 1},  {"CoInitialize", 1},      {"DllRegisterServe", 0},
      {"DllRegisterServerX", 0}, {"dllregisterserver", 0}, {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PeExportsName(ole32.c_str(), c.name), c.exported) << c.name;
}

TEST(PeReader, FilesThatAreNoImagesHaveNothing) {
  test::FakePrefix prefix;
  const char* contents[] = {"", "MZ", "plain text, not a program", "MZ\0\0\0\0\0\0\0\0\0\0"};
  for (const char* bytes : contents) {
    test::MakeHostFile(prefix.DriveC() + "/file.bin", bytes);
    uint32_t high = 0, low = 0;
    EXPECT_EQ(PeFileVersion("C:\\file.bin", &high, &low), 0) << bytes;
    EXPECT_EQ(high, 0xFFFFFFFFu);
    EXPECT_EQ(low, 0xFFFFFFFFu);
    EXPECT_EQ(PeExportsName("C:\\file.bin", "DllRegisterServer"), 0);
  }
  uint32_t high = 0, low = 0;
  EXPECT_EQ(PeFileVersion("C:\\missing.dll", &high, &low), 0);
  EXPECT_EQ(PeExportsName("C:\\missing.dll", "x"), 0);
}

TEST(PeReader, DamagedCopiesGiveTheRightAnswerOrNone) {
  test::FakePrefix prefix;
  std::string source = std::string(kWin32Dlls) + "/ole32.dll";
  FILE* file = fopen(source.c_str(), "rb");
  if (file == nullptr) GTEST_SKIP();
  std::string image;
  char buffer[65536];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) image.append(buffer, got);
  fclose(file);
  test::MakeHostFile(prefix.DriveC() + "/whole.dll", image);
  uint32_t high, low;
  ASSERT_EQ(PeFileVersion("C:\\whole.dll", &high, &low), 1);
  ASSERT_EQ(PeExportsName("C:\\whole.dll", "DllRegisterServer"), 1);

  // Cut short at many places, and with bytes overwritten with 0xFF
  // (offsets and counts become huge).
  for (size_t cut = 0; cut < image.size(); cut += image.size() / 97 + 1) {
    for (int damage = 0; damage < 2; ++damage) {
      std::string copy = damage ? image : image.substr(0, cut);
      if (damage) {
        for (size_t i = cut; i < cut + 16 && i < copy.size(); ++i) copy[i] = '\xFF';
      }
      test::MakeHostFile(prefix.DriveC() + "/damaged.dll", copy);
      uint32_t h = 0, l = 0;
      if (PeFileVersion("C:\\damaged.dll", &h, &l)) {
        // A damaged byte may lie in the version itself; otherwise it is the
        // original.
        if (!damage) {
          EXPECT_EQ(h, high) << cut;
          EXPECT_EQ(l, low) << cut;
        }
      } else {
        EXPECT_EQ(h, 0xFFFFFFFFu);
        EXPECT_EQ(l, 0xFFFFFFFFu);
      }
      PeExportsName("C:\\damaged.dll", "DllRegisterServer");  // must not crash
    }
  }
}

}  // namespace
}  // namespace cg
