// Whole builds into real folders: the package's blocks, the install
// information, the report, and what is left behind when a build fails.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>

#include "builder/engine/build_files.h"
#include "builder/engine/default_wizard_bitmap.h"
#include "builder/engine/package_build.h"
#include "builder/cli/cgpack/package_inspect.h"
#include "container/block_names.h"
#include "tests/unit/builder/engine/build_fixture.h"
#include "tests/support/package_contents.h"

namespace cg {
namespace test {
namespace {

// 2024-03-15 10:20:30 in the test's time zone (UTC): DOS date 0x586F, time 0x528F.
const time_t kFileTime = 1710498030;
const uint32_t kFileDosTime = 0x586F528F;

class PackageTest : public BuildFixture {
 protected:
  PackageTest() {
    setenv("TZ", "UTC", 1);
    tzset();
    runtime_.assign(65536, 0);
    for (size_t i = 0; i < runtime_.size(); ++i) runtime_[i] = static_cast<uint8_t>(i * 7);
    runtime_[0] = 'M';
    runtime_[1] = 'Z';
    images_.runtime = runtime_.data();
    images_.runtimeSize = static_cast<uint32_t>(runtime_.size());
    images_.wizardBitmap = DefaultWizardBitmap();
  }

  void Touch(const std::string& relative) {
    struct utimbuf times = {kFileTime, kFileTime};
    utime(scratch.Host(relative).c_str(), &times);
  }

  BuildOutcome Build() {
    return BuildProject(host, project, scratch.Path("builder"), images_, &state);
  }

  // Nothing of the build is left: no package, no volume, no report, no
  // temporary file.
  void ExpectNothingLeft() {
    std::vector<build::FolderEntry> entries;
    ASSERT_TRUE(build::ListFolder(scratch.Path("out"), &entries));
    for (const auto& entry : entries) EXPECT_EQ(entry.name, "old.exe") << "left behind";
    ASSERT_TRUE(build::ListFolder(scratch.Path("temp"), &entries));
    EXPECT_TRUE(entries.empty()) << "temporary files left behind";
  }

  std::string Setup() const { return scratch.Path("out") + "\\setup.exe"; }

  std::vector<uint8_t> runtime_;
  BuildImages images_;
};

TEST_F(PackageTest, SimpleProjectBuildsAVerifiablePackage) {
  ASSERT_EQ(Build(), BuildOutcome::kBuilt);
  PackageContents package = ReadPackage(Setup());
  ASSERT_TRUE(package.ok);
  EXPECT_EQ(package.volumeSize, 0xFFFFFFFFu);
  EXPECT_EQ(package.volumeCount, 1u);
  uint64_t size = 0;
  ASSERT_TRUE(build::FileSize(Setup(), &size));
  EXPECT_EQ(package.totalSize, size);
  // The runtime image is the head, byte for byte.
  EXPECT_EQ(scratch.ReadFile("out/setup.exe").substr(0, 65536),
            std::string(runtime_.begin(), runtime_.end()));
  // Listing order is NTFS-like: upper-cased names.
  EXPECT_EQ(package.Names(),
            (std::vector<std::string>{kBlockInstallInfo, kBlockWizardBitmap,
                                      SourceBlockName("app.exe"), SourceBlockName("bin\\tool.exe"),
                                      SourceBlockName("empty\\"), SourceBlockName("readme.txt")}));
  const ReadBlock* wizard = package.Find(kBlockWizardBitmap);
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(wizard->data.size(), 33846u);
  EXPECT_EQ(wizard->data.substr(0, 2), "CG");
  EXPECT_EQ(wizard->dosTime, 0u);
  EXPECT_EQ(package.Find(SourceBlockName("empty\\"))->data, "");
  EXPECT_EQ(package.Find(SourceBlockName("readme.txt"))->data, "read me\r\n");
  EXPECT_TRUE(scratch.Exists("out/setup.exe.txt"));
  EXPECT_FALSE(scratch.Exists("out/setup.001"));
}

TEST_F(PackageTest, DriveRootSourceShowsTheDriveInTheStatus) {
  // A prefix whose drive D: is a folder of the scratch, Z: the root as usual.
  scratch.MakeFolder("prefix\\dosdevices");
  scratch.WriteFile("drive\\tool.dat", "tool");
  ASSERT_EQ(symlink(scratch.Host("drive").c_str(), scratch.Host("prefix/dosdevices/d:").c_str()),
            0);
  ASSERT_EQ(symlink("/", scratch.Host("prefix/dosdevices/z:").c_str()), 0);
  setenv("WINEPREFIX", scratch.Host("prefix").c_str(), 1);
  SetKeys({{"SourceFolder", "D:"}});
  BuildOutcome outcome = Build();
  unsetenv("WINEPREFIX");
  ASSERT_EQ(outcome, BuildOutcome::kBuilt) << ::testing::PrintToString(host.events);
  EXPECT_NE(std::find(host.statuses.begin(), host.statuses.end(),
                      "'D:' 드라이브의 내용을 압축하는 중입니다..."),
            host.statuses.end());
  PackageContents package = ReadPackage(Setup());
  ASSERT_TRUE(package.ok);
  EXPECT_EQ(package.Names(), (std::vector<std::string>{kBlockInstallInfo, kBlockWizardBitmap,
                                                       SourceBlockName("tool.dat")}));
}

TEST_F(PackageTest, FolderSourceShowsItsLastName) {
  ASSERT_EQ(Build(), BuildOutcome::kBuilt);
  EXPECT_NE(std::find(host.statuses.begin(), host.statuses.end(),
                      "'src' 폴더의 내용을 압축하는 중입니다..."),
            host.statuses.end());
}

TEST_F(PackageTest, InstallInformationOfAPlainProject) {
  ASSERT_EQ(Build(), BuildOutcome::kBuilt);
  PackageContents package = ReadPackage(Setup());
  ASSERT_TRUE(package.ok);
  // Seven General keys and the stamp; the files total 14 + 9 + 7 bytes.
  EXPECT_EQ(package.Find(kBlockInstallInfo)->data,
            "[General]\r\nTitle=Demo\r\nDefInstallFolder={ProgramFiles}\\Demo\r\n"
            "ForceInstallFolder=0\r\nLanguage=0\r\nConfirmOverwriteSourceFolderFile=1\r\n"
            "NeedRestart=0\r\nSpaceNeeded=30\r\n[Window]\r\nWizardStamp=\r\n");
}

TEST_F(PackageTest, CancelDuringCompressionLeavesNothing) {
  std::string big(300000, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 2654435761u) >> 13);
  scratch.WriteFile("src\\big.bin", big);
  host.cancelAfterBytes = 40000;
  EXPECT_EQ(Build(), BuildOutcome::kCancelled);
  ExpectNothingLeft();
  // No message is shown for a cancelled build.
  for (const std::string& event : host.events)
    EXPECT_EQ(event.find("error"), std::string::npos) << event;
}

TEST_F(PackageTest, FileGoneBeforeCompressionGivesItsMessage) {
  // Listed by the scan, gone when the compression pass reaches the source
  // folder and opens it.
  host.onStatus = [this](const std::string& status) {
    if (status.find("폴더의 내용을 압축하는 중입니다") != std::string::npos)
      unlink(scratch.Host("src/readme.txt").c_str());
  };
  EXPECT_EQ(Build(), BuildOutcome::kFailed);
  ASSERT_FALSE(host.events.empty());
  EXPECT_EQ(host.events.back(), "error: '" + scratch.Path("src") +
                                    "\\readme.txt' 화일을 열수 없습니다.\n\n설치화일 만들기를 "
                                    "중단합니다.");
  ExpectNothingLeft();
}

TEST_F(PackageTest, OutputFolderGoneBeforeWritingGivesItsMessage) {
  host.onStatus = [this](const std::string& status) {
    if (status != "준비 중입니다...") return;
    unlink(scratch.Host("out/old.exe").c_str());
    // The build's claim on its temporary setup file goes with the folder.
    unlink(scratch.Host("out/setup.cgpart.exe").c_str());
    rmdir(scratch.Host("out").c_str());
    scratch.WriteFile("out", "a file where the folder was");
  };
  EXPECT_EQ(Build(), BuildOutcome::kFailed);
  EXPECT_EQ(host.events.back(),
            "error: '" + Setup() + "' 화일을 갱신할 수 없습니다.\n\n설치화일 만들기를 중단합니다.");
  std::vector<build::FolderEntry> entries;
  ASSERT_TRUE(build::ListFolder(scratch.Path("temp"), &entries));
  EXPECT_TRUE(entries.empty());
}

TEST_F(PackageTest, ReadOnlyOldReportKeepsThePackageAndWarns) {
  scratch.WriteFile("out\\setup.exe.txt", "old report");
  chmod(scratch.Host("out/setup.exe.txt").c_str(), 0444);
  // The package is in place; the build's last step failed and says so.
  EXPECT_EQ(Build(), BuildOutcome::kReportFailed);
  EXPECT_EQ(host.events.back(), "warning: '" + Setup() +
                                    ".txt' 화일을 갱신할 수 없습니다.\n\nReport화일을 만들 수 "
                                    "없습니다.");
  EXPECT_TRUE(ReadPackage(Setup()).ok);
  EXPECT_EQ(scratch.ReadFile("out/setup.exe.txt"), "old report");
  std::vector<build::FolderEntry> entries;
  ASSERT_TRUE(build::ListFolder(scratch.Path("temp"), &entries));
  EXPECT_TRUE(entries.empty());
}

class FirstVolumeTest : public PackageTest, public ::testing::WithParamInterface<const char*> {};

// Below the runtime and header, and between that and the first blocks.
INSTANTIATE_TEST_SUITE_P(Sizes, FirstVolumeTest, ::testing::Values("64K", "66000"));

TEST_P(FirstVolumeTest, TooSmallReportsTheMinimum) {
  SetKeys({{"VolumeSize", GetParam()}});
  EXPECT_EQ(Build(), BuildOutcome::kRefused);
  ASSERT_GE(host.events.size(), 2u);
  std::string message = host.events[host.events.size() - 2];
  EXPECT_EQ(host.events.back(), "stop 0/1017");
  const char prefix[] = "warning: 설치화일의 볼륨 크기를 ";
  ASSERT_EQ(message.find(prefix), 0u) << message;
  unsigned long minimum = strtoul(message.c_str() + sizeof prefix - 1, nullptr, 10);
  EXPECT_EQ(message, std::string(prefix) + std::to_string(minimum) +
                         " 바이트 이상으로 지정하세요.\n\n설치화일 만들기를 중단합니다.");
  EXPECT_GT(minimum, 65536u + 17u);
  ExpectNothingLeft();

  // Exactly the minimum is enough.
  host.events.clear();
  state = BuildState();
  SetKeys({{"VolumeSize", std::to_string(minimum)}});
  ASSERT_EQ(Build(), BuildOutcome::kBuilt);
  PackageContents package = ReadPackage(Setup());
  EXPECT_TRUE(package.ok);
  EXPECT_EQ(package.volumeSize, minimum);
  EXPECT_GT(package.volumeCount, 1u);
}

TEST_F(PackageTest, SplitPackageTotalsInTheReport) {
  std::string noise(200000, '\0');
  uint32_t seed = 12345;
  for (char& c : noise) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 24);
  }
  scratch.WriteFile("src\\noise.bin", noise);
  SetKeys({{"VolumeSize", "100000"}});
  ASSERT_EQ(Build(), BuildOutcome::kBuilt);
  PackageContents package = ReadPackage(Setup());
  ASSERT_TRUE(package.ok);
  ASSERT_GE(package.volumeCount, 3u);
  std::string reason;
  EXPECT_TRUE(VerifyPackage(Setup(), &reason)) << reason;
  uint32_t full = package.volumeCount - 1;
  uint32_t last = package.totalSize - full * 100000;
  std::string report = scratch.ReadFile("out/setup.exe.txt");
  std::string expected =
      "총 소스화일의 수  : 4\r\n총 소스화일의 크기: 200,030 바이트\r\n\r\n"
      "총 설치화일의 수  : " +
      std::to_string(package.volumeCount) +
      "\r\n총 설치화일의 크기: " + WithThousands(package.totalSize) + " 바이트 (" +
      std::to_string(full) + " * 100,000 + " + WithThousands(last) + ")";
  ASSERT_GE(report.size(), expected.size());
  EXPECT_EQ(report.substr(report.size() - expected.size()), expected);
  EXPECT_TRUE(scratch.Exists("out/setup.001"));
}

TEST_F(PackageTest, MoreThan255VolumesAreRefusedAndLeaveNothing) {
  std::string noise(26 << 20, '\0');
  uint64_t seed = 99;
  for (char& c : noise) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    c = static_cast<char>(seed >> 56);
  }
  scratch.WriteFile("src\\noise.bin", noise);
  SetKeys({{"VolumeSize", "100000"}});
  EXPECT_EQ(Build(), BuildOutcome::kFailed);
  EXPECT_EQ(host.events.back(),
            "error: 설치화일의 볼륨이 255개를 넘습니다. 설치화일의 볼륨 크기를 더 크게 "
            "지정하세요.\n\n설치화일 만들기를 중단합니다.");
  ExpectNothingLeft();
}

// Sparse files stand for very large ones without taking disk space.
void MakeSparse(const std::string& host, uint64_t size) {
  FILE* file = fopen(host.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(ftruncate(fileno(file), static_cast<off_t>(size)), 0);
  fclose(file);
}

TEST_F(PackageTest, FileOfFourGigabytesIsRefusedBeforeWriting) {
  MakeSparse(scratch.Host("src/huge.iso"), 0x100000000ull);
  EXPECT_EQ(Build(), BuildOutcome::kRefused);
  EXPECT_EQ(host.events.back(), "error: '" + scratch.Path("src") +
                                    "\\huge.iso' 화일은 4GB 이상이므로 설치화일에 넣을 수 "
                                    "없습니다.\n\n설치화일 만들기를 중단합니다.");
  ExpectNothingLeft();
}

TEST_F(PackageTest, TotalOfTwoGigabytesIsRefusedBeforeWriting) {
  MakeSparse(scratch.Host("src/part1.bin"), 0x40000000ull);
  MakeSparse(scratch.Host("src/part2.bin"), 0x40000000ull);
  EXPECT_EQ(Build(), BuildOutcome::kRefused);
  EXPECT_EQ(host.events.back(),
            "error: 설치할 화일의 크기가 모두 2GB 이상이므로 설치화일을 만들 수 없습니다.\n\n"
            "설치화일 만들기를 중단합니다.");
  ExpectNothingLeft();
}

}  // namespace
}  // namespace test
}  // namespace cg
