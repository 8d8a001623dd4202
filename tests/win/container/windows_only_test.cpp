// What only the Windows side can show: the reader's DOS time conversion
// against the system's own, the time an extracted file gets, and a target
// held open by another handle.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include "container/format.h"
#include "container/package_reader.h"
#include "runtime/block_services.h"
#include "tests/support/package_fixture.h"

namespace cg {
namespace test {
namespace {

TEST(WindowsDosTime, ReaderConversionMatchesTheSystem) {
  const uint32_t cases[] = {
      0x00210000,
      0x00220000,
      0x005D0000,
      0x00000000,
      0x5A8C6123,
      0x4E210842,
      0xFF9FBF7D,
      0x00210000 | (24u << 11),
      0x00210000 | (60u << 5),
      0x00210000 | 30u,
      0x0021001D,
      0x01A00000,
      0x00400000,
      0x003F0000,
      0x7F9F0000,
      0x5A8CBF7D,
  };
  // A day past the end of its month (1981-02-29, 1980-04-31) is refused by
  // the reader; systems differ there (Wine rolls it into the next month).
  for (uint32_t dos : {0x025D0000u, 0x009F0000u}) EXPECT_EQ(0u, DosDateTimeToLocalFileTime(dos));
  for (uint32_t dos : cases) {
    FILETIME system;
    BOOL ok = DosDateTimeToFileTime(static_cast<WORD>(dos >> 16), static_cast<WORD>(dos), &system);
    uint64_t ours = DosDateTimeToLocalFileTime(dos);
    if (!ok) {
      EXPECT_EQ(0u, ours) << std::hex << dos;
    } else {
      uint64_t expected = static_cast<uint64_t>(system.dwHighDateTime) << 32 | system.dwLowDateTime;
      EXPECT_EQ(expected, ours) << std::hex << dos;
    }
  }
}

TEST(WindowsExtract, FileGetsTheBlockTimeAsLocalTime) {
  std::string folder = CaseFolder();
  std::string setup = Join(folder, "setup.exe");
  PackageSpec spec;
  BlockSpec block;
  block.name = "Src\\a.txt";
  block.data = Pattern(3000, 1, false);
  block.dosTime = 0x5A8C6123;  // 2025-04-12 12:09:06
  spec.blocks = {block};
  ASSERT_TRUE(WritePackage(setup, spec));
  PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
  ASSERT_NE(nullptr, r);
  std::string target = Join(folder, "a.txt");
  Bytes buffer(kIoBufferSize);
  ASSERT_EQ(3000, ExtractBlockToFile(r, target.c_str(), buffer.data(), kIoBufferSize, nullptr,
                                     nullptr, nullptr));
  ClosePackage(r);
  WIN32_FILE_ATTRIBUTE_DATA data;
  ASSERT_TRUE(GetFileAttributesExA(target.c_str(), GetFileExInfoStandard, &data));
  FILETIME local;
  ASSERT_TRUE(FileTimeToLocalFileTime(&data.ftLastWriteTime, &local));
  WORD date = 0, time = 0;
  ASSERT_TRUE(FileTimeToDosDateTime(&local, &date, &time));
  EXPECT_EQ(0x5A8Cu, date);
  EXPECT_EQ(0x6123u, time);
}

TEST(WindowsExtract, TargetHeldWithoutSharingIsReportedInUse) {
  std::string folder = CaseFolder();
  std::string setup = Join(folder, "setup.exe");
  PackageSpec spec;
  spec.blocks = {{"CGII", Pattern(100, 1, false)}};
  ASSERT_TRUE(WritePackage(setup, spec));
  std::string target = Join(folder, "held.dll");
  WriteWhole(target, Pattern(10, 2, true));
  HANDLE held = CreateFileA(target.c_str(), GENERIC_READ, 0, 0, OPEN_EXISTING, 0, 0);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);
  PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
  ASSERT_NE(nullptr, r);
  Bytes buffer(kIoBufferSize);
  ExtractFault fault = kExtractNoFault;
  EXPECT_EQ(-1, ExtractBlockToFile(r, target.c_str(), buffer.data(), kIoBufferSize, nullptr,
                                   nullptr, &fault));
  EXPECT_EQ(kExtractTargetInUse, fault);
  CloseHandle(held);
  // The file in use is left as it was.
  EXPECT_TRUE(ReadWhole(target) == Pattern(10, 2, true));
  ClosePackage(r);
}

}  // namespace
}  // namespace test
}  // namespace cg
