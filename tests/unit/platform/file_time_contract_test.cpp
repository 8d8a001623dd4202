// File times on real files behave the same on both systems, whatever the
// local zone of the machine.
#include <gtest/gtest.h>

#include <string>

#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/file_time.h"
#include "tests/support/scratch_folder.h"

namespace cg {
namespace {

TEST(FileTimeContract, SetTimeFromADosTimeAndReadItBack) {
  test::ScratchFolder folder;
  ASSERT_TRUE(folder.Write("f.bin", "data"));
  std::string path = folder.Child("f.bin");
  // DOS times as a package stores them, odd and even minutes, summer and
  // winter, the ends of the range.
  const uint32_t kTimes[] = {0x58A65C2Du, 0x21820000u, 0x3C3E9B7Bu, 0x00210000u, 0xEF9FBF7Du};
  for (uint32_t dos : kTimes) {
    FileTime utc = 0;
    ASSERT_EQ(FileTimeFromDosTime(dos, &utc), 1) << std::hex << dos;
    ASSERT_EQ(SetFileLastWriteTime(path.c_str(), utc), 1);
    FileTime read = 0;
    ASSERT_EQ(FileLastWriteTime(path.c_str(), &read), 1);
    EXPECT_EQ(read, utc);
    uint32_t again = 0;
    ASSERT_EQ(DosTimeFromFileTime(read, &again), 1);
    EXPECT_EQ(again, dos) << std::hex << dos;
  }
  EXPECT_EQ(folder.Read("f.bin"), "data");
}

// Set through the handle that wrote the file, the time stays once it is
// closed.
TEST(FileTimeContract, TimeSetThroughTheOpenFileStays) {
  test::ScratchFolder folder;
  std::string path = folder.Child("open.bin");
  FileTime utc = 0;
  ASSERT_EQ(FileTimeFromDosTime(0x58A65C2Du, &utc), 1);
  FileHandle file = FileCreate(path.c_str());
  ASSERT_NE(file, kNoFile);
  ASSERT_EQ(FileWrite(file, "data", 4), 0);
  EXPECT_EQ(SetOpenFileLastWriteTime(file, utc), 1);
  FileClose(file);
  FileTime read = 0;
  ASSERT_EQ(FileLastWriteTime(path.c_str(), &read), 1);
  EXPECT_EQ(read, utc);
  EXPECT_EQ(folder.Read("open.bin"), "data");
  EXPECT_EQ(SetOpenFileLastWriteTime(kNoFile, utc), 0);
}

TEST(FileTimeContract, FoldersHaveTimesAndLocalConversionRoundTrips) {
  test::ScratchFolder folder;
  ASSERT_TRUE(FolderCreate(folder.Child("sub").c_str()));
  FileTime time = 0;
  ASSERT_EQ(FileLastWriteTime(folder.Child("sub").c_str(), &time), 1);
  TimeParts now;
  LocalTimeNow(&now);
  FileTime local = 0, nowTime = 0, back = 0;
  ASSERT_EQ(FileTimeToLocal(time, &local), 1);
  ASSERT_EQ(PartsToTime(&now, &nowTime), 1);
  // Made a moment ago.
  int64_t age = (int64_t)(nowTime - local) / 10000000;
  EXPECT_LE(age < 0 ? -age : age, 120);
  ASSERT_EQ(LocalToFileTime(local, &back), 1);
  EXPECT_EQ(back, time);
}

}  // namespace
}  // namespace cg
