// Drive kinds on posix come from the drive mapping and the host's file
// systems.
#include <gtest/gtest.h>

#include "platform/drive_type.h"
#include "tests/support/fake_prefix.h"

namespace cg {
namespace {

TEST(DriveTypePosix, KindsOfMappedDrives) {
  test::FakePrefix prefix;
  prefix.Link('e', prefix.Root() + "/no_such_folder");
  struct Case {
    const char* path;
    DriveKind kind;
  } cases[] = {
      {"C:\\", kDriveFixed},
      {"c:", kDriveFixed},
      {"D:\\deep\\file.txt", kDriveFixed},
      {"Z:\\", kDriveFixed},
      {"E:\\", kDriveNoRoot},  // a link to nothing
      {"Q:\\", kDriveNoRoot},  // no link at all
      {"\\\\server\\share\\x", kDriveRemote},
  };
  for (const Case& c : cases) EXPECT_EQ(DriveType(c.path), c.kind) << c.path;
}

}  // namespace
}  // namespace cg
