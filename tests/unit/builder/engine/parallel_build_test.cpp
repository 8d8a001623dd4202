// Packages built on several threads: the same bytes whatever the thread
// count, pieced blocks that read back whole, the time SOURCE_DATE_EPOCH
// fixes, and a second build of the same setup file kept out.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <utime.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>

#include "builder/cli/cgpack/package_inspect.h"
#include "builder/engine/build_files.h"
#include "builder/engine/build_time.h"
#include "builder/engine/default_wizard_bitmap.h"
#include "builder/engine/output_claim.h"
#include "builder/engine/package_build.h"
#include "builder/engine/parallel_deflate.h"
#include "tests/unit/builder/engine/build_fixture.h"
#include "tests/support/reproducible_corpus.h"
#include "tests/support/package_contents.h"

namespace cg {
namespace test {
namespace {

std::string Noise(size_t size, uint32_t seed) {
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<char>(seed >> 24);
  }
  return bytes;
}

// Text that deflate shrinks, and that differs from piece to piece.
std::string Text(size_t size) {
  std::string bytes;
  for (int line = 0; bytes.size() < size; ++line)
    bytes += "line " + std::to_string(line) + " of a file that compresses well\r\n";
  bytes.resize(size);
  return bytes;
}

class ParallelBuildTest : public BuildFixture {
 protected:
  ParallelBuildTest() {
    setenv("TZ", "UTC", 1);
    tzset();
    unsetenv("SOURCE_DATE_EPOCH");
    runtime_.assign(65536, 0);
    runtime_[0] = 'M';
    runtime_[1] = 'Z';
    images_.runtime = runtime_.data();
    images_.runtimeSize = static_cast<uint32_t>(runtime_.size());
    images_.wizardBitmap = DefaultWizardBitmap();
    // Small files, one just below and one just above the piece size, one of
    // several pieces, an empty file and an incompressible one.
    files_ = {{"src\\small.txt", Text(1000)},
              {"src\\below.bin", Text(kPieceSize - 1)},
              {"src\\exact.bin", Text(kPieceSize)},
              {"src\\above.bin", Text(kPieceSize + 1)},
              {"src\\sub\\large.txt", Text(3 * kPieceSize + 12345)},
              {"src\\sub\\empty.dat", ""},
              {"src\\noise.bin", Noise(2 * kPieceSize + 777, 11)}};
    for (const auto& file : files_) scratch.WriteFile(file.first, file.second);
  }
  ~ParallelBuildTest() override { unsetenv("SOURCE_DATE_EPOCH"); }

  // A build of the fixture's project with that many threads; the setup
  // file's bytes.
  std::string BuildWith(int threads) {
    BuildState fresh;
    fresh.threads = threads;
    state = fresh;
    host.events.clear();
    EXPECT_EQ(BuildProject(host, project, scratch.Path("builder"), images_, &state),
              BuildOutcome::kBuilt)
        << (host.events.empty() ? "" : host.events.back());
    return scratch.ReadFile("out/setup.exe");
  }

  std::vector<uint8_t> runtime_;
  BuildImages images_;
  std::vector<std::pair<std::string, std::string>> files_;
};

TEST_F(ParallelBuildTest, SameBytesForOneTwoAndSevenThreads) {
  // The install information block carries the build's time; fix it so that
  // only the threads differ between the builds.
  setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  std::string one = BuildWith(1);
  ASSERT_GT(one.size(), 65536u);
  EXPECT_EQ(BuildWith(2), one);
  EXPECT_EQ(BuildWith(7), one);
  std::string reason;
  EXPECT_TRUE(VerifyPackage(scratch.Path("out") + "\\setup.exe", &reason)) << reason;
}

TEST_F(ParallelBuildTest, PiecedBlocksReadBackWholeWithTheirCrc) {
  BuildWith(4);
  PackageContents package = ReadPackage(scratch.Path("out") + "\\setup.exe");
  ASSERT_TRUE(package.ok);
  for (const auto& file : files_) {
    std::string name = "Src\\" + file.first.substr(4);
    const ReadBlock* block = package.Find(name);
    ASSERT_NE(block, nullptr) << name;
    EXPECT_EQ(block->data, file.second) << name;
    EXPECT_EQ(block->crc, crc32(0, reinterpret_cast<const Bytef*>(file.second.data()),
                                static_cast<uInt>(file.second.size())))
        << name;
  }
}

TEST_F(ParallelBuildTest, SourceDateEpochFixesTheTimeOfTheInstallInformationAndTheReport) {
  setenv("SOURCE_DATE_EPOCH", "1700000000", 1);  // 2023-11-14 22:13:20 UTC
  std::string first = BuildWith(3);
  PackageContents package = ReadPackage(scratch.Path("out") + "\\setup.exe");
  ASSERT_TRUE(package.ok);
  // DOS date 2023-11-14 (43 << 9 | 11 << 5 | 14), time 22:13:20 (22 << 11 | 13 << 5 | 10).
  EXPECT_EQ(package.Find("CGII")->dosTime, (0x576Eu << 16) | 0xB1AAu);
  EXPECT_NE(scratch.ReadFile("out/setup.exe.txt").find("작성: 2023-11-14/22:13:20"),
            std::string::npos);

  // A copy of the source folder elsewhere, its file times kept, built into
  // another folder, gives the same package.
  std::filesystem::create_directories(scratch.Host("copy/of"));
  std::filesystem::copy(scratch.Host("src"), scratch.Host("copy/of/src"),
                        std::filesystem::copy_options::recursive);
  for (auto& entry : std::filesystem::recursive_directory_iterator(scratch.Host("src"))) {
    std::string relative = entry.path().string().substr(scratch.Host("src").size());
    struct stat info;
    ASSERT_EQ(stat(entry.path().c_str(), &info), 0);
    struct utimbuf times = {info.st_atime, info.st_mtime};
    utime((scratch.Host("copy/of/src") + relative).c_str(), &times);
  }
  SetKeys({{"SourceFolder", "$ROOT\\copy\\of\\src"}, {"OutputFolder", "$ROOT\\elsewhere"}});
  scratch.MakeFolder("elsewhere");
  BuildState fresh;
  state = fresh;
  ASSERT_EQ(BuildProject(host, project, scratch.Path("builder"), images_, &state),
            BuildOutcome::kBuilt);
  EXPECT_EQ(scratch.ReadFile("elsewhere/setup.exe"), first);
}

TEST_F(ParallelBuildTest, CorpusSharedWithTheWindowsBuildGivesTheKnownBytes) {
  namespace corpus = reproducible;
  struct tm local = {};
  local.tm_year = corpus::kYear - 1900;
  local.tm_mon = corpus::kMonth - 1;
  local.tm_mday = corpus::kDay;
  local.tm_hour = corpus::kHour;
  local.tm_min = corpus::kMinute;
  local.tm_sec = corpus::kSecond;
  local.tm_isdst = -1;
  time_t when = mktime(&local);
  for (const auto& file : corpus::Files()) {
    std::string relative = "corpus\\" + file.first;
    if (relative.back() == '\\')
      scratch.MakeFolder(relative);
    else
      scratch.WriteFile(relative, file.second);
    struct utimbuf times = {when, when};
    utime(scratch.Host(relative).c_str(), &times);
  }
  for (const auto& key : corpus::Keys()) project.keys[key.first] = key.second;
  SetKeys({{"SourceFolder", "$ROOT\\corpus"}});
  setenv("SOURCE_DATE_EPOCH", corpus::kEpoch, 1);
  std::string tail = BuildWith(3).substr(65536);
  EXPECT_EQ(tail.size(), corpus::kTailSize);
  EXPECT_EQ(crc32(0, reinterpret_cast<const Bytef*>(tail.data()), static_cast<uInt>(tail.size())),
            corpus::kTailCrc);
}

TEST(SourceDateEpoch, OnlyPlainSecondsOfTheDosDateRange) {
  struct Case {
    const char* text;
    bool ok;
    int64_t seconds;
  } cases[] = {{"1700000000", true, 1700000000},
               {"315532800", true, 315532800},    // 1980-01-01, the first DOS date
               {"315532799", false, 0},           // before it
               {"4354819199", true, 4354819199},  // 2107-12-31 23:59:59
               {"4354819200", false, 0},
               {"", false, 0},
               {"-5", false, 0},
               {"17e8", false, 0},
               {" 1700000000", false, 0},
               {"99999999999999999999999", false, 0}};
  for (const Case& c : cases) {
    int64_t seconds = 0;
    EXPECT_EQ(ParseSourceDateEpoch(c.text, &seconds), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(seconds, c.seconds) << c.text;
    }
  }
}

TEST_F(ParallelBuildTest, SecondBuildOfTheSameSetupFileIsRefusedAndTheFirstGoesOn) {
  scratch.WriteFile("out\\setup.exe", "old package");
  // What a killed build left: its temporary volume goes with the next build.
  scratch.WriteFile("out\\setup.cgpart.001", "left by a killed build");
  FileClaim other;
  ASSERT_EQ(other.Take(scratch.Path("out") + "\\setup.cgpart.exe"), FileClaim::Result::kClaimed);
  BuildState fresh;
  state = fresh;
  EXPECT_EQ(BuildProject(host, project, scratch.Path("builder"), images_, &state),
            BuildOutcome::kRefused);
  EXPECT_EQ(host.events.back(), "error: '" + scratch.Path("out") +
                                    "\\setup.exe' 화일은 지금 다른 설치화일 만들기가 만들고 "
                                    "있습니다.\n\n설치화일 만들기를 중단합니다.");
  // The other build's files are not touched.
  EXPECT_EQ(scratch.ReadFile("out/setup.exe"), "old package");
  EXPECT_TRUE(scratch.Exists("out/setup.cgpart.001"));
  other.Release();

  BuildWith(2);
  EXPECT_TRUE(ReadPackage(scratch.Path("out") + "\\setup.exe").ok);
  EXPECT_FALSE(scratch.Exists("out/setup.cgpart.exe"));
  EXPECT_FALSE(scratch.Exists("out/setup.cgpart.001"));
}

TEST_F(ParallelBuildTest, OldVolumesBeyondTheNewCountGoWhenThePackageIsInPlace) {
  scratch.WriteFile("out\\setup.exe", "old package");
  scratch.WriteFile("out\\setup.001", "old volume");
  scratch.WriteFile("out\\setup.007", "old volume");
  BuildWith(2);
  EXPECT_TRUE(ReadPackage(scratch.Path("out") + "\\setup.exe").ok);
  EXPECT_FALSE(scratch.Exists("out/setup.001"));
  EXPECT_FALSE(scratch.Exists("out/setup.007"));
}

// Small files are read on the compressing threads, ahead of the writing:
// one that cannot be opened any more is still reported as the build comes
// to it, in block order, after the files before it and before any after it.
TEST_F(ParallelBuildTest, FileGoneWhileReadAheadIsReportedInItsPlace) {
  char name[32];
  for (int i = 0; i < 120; ++i) {
    snprintf(name, sizeof name, "src\\many\\f%03d.txt", i);
    scratch.WriteFile(name, Text(2000 + i));
  }
  host.onStatus = [&](const std::string& status) {
    if (status.find("폴더의 내용을 압축하는 중입니다") != std::string::npos)
      unlink(scratch.Host("src/many/f060.txt").c_str());
  };
  BuildState fresh;
  fresh.threads = 7;
  state = fresh;
  EXPECT_EQ(BuildProject(host, project, scratch.Path("builder"), images_, &state),
            BuildOutcome::kFailed);
  std::string path = scratch.Path("src\\many\\f060.txt");
  ASSERT_FALSE(host.events.empty());
  EXPECT_EQ(host.events.back(),
            "error: '" + path + "' 화일을 열수 없습니다.\n\n설치화일 만들기를 중단합니다.");
  ASSERT_FALSE(host.items.empty());
  EXPECT_EQ(host.items.back(), "many\\f060.txt");
  EXPECT_EQ(std::count(host.items.begin(), host.items.end(), "many\\f059.txt"), 1);
  EXPECT_FALSE(scratch.Exists("out/setup.exe"));
  EXPECT_TRUE(std::filesystem::is_empty(scratch.Host("temp")));
}

// An executable's version comes from the thread that read it, as the
// header of its block carries it.
TEST_F(ParallelBuildTest, VersionOfASmallExecutableReadOnAThread) {
  // One of Wine's DLLs, a real PE with a version resource, below a piece.
  const char kDll[] = "/usr/lib/i386-linux-gnu/wine/i386-windows/version.dll";
  if (!std::filesystem::exists(kDll)) GTEST_SKIP() << "Wine's DLLs are not installed here";
  ASSERT_LE(std::filesystem::file_size(kDll), kPieceSize);
  std::filesystem::copy_file(kDll, scratch.Host("src/tool.dll"));
  uint32_t high = 0, low = 0;
  ASSERT_TRUE(build::FileVersion(scratch.Path("src\\tool.dll"), &high, &low));
  ASSERT_NE(high, kNoVersion);
  BuildWith(5);
  PackageContents package = ReadPackage(scratch.Path("out") + "\\setup.exe");
  ASSERT_TRUE(package.ok);
  const ReadBlock* block = package.Find("Src\\tool.dll");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->versionHigh, high);
  EXPECT_EQ(block->versionLow, low);
  EXPECT_EQ(package.Find("Src\\small.txt")->versionHigh, kNoVersion);
}

class ThreadedCancelTest : public ParallelBuildTest, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Threads, ThreadedCancelTest, ::testing::Values(1, 4));

TEST_P(ThreadedCancelTest, CancelInThePiecesLeavesTheOldPackageAndNothingElse) {
  scratch.WriteFile("out\\setup.exe", "old package");
  host.cancelAfterBytes = kPieceSize + 1000;
  BuildState fresh;
  fresh.threads = GetParam();
  state = fresh;
  EXPECT_EQ(BuildProject(host, project, scratch.Path("builder"), images_, &state),
            BuildOutcome::kCancelled);
  for (const std::string& event : host.events)
    EXPECT_EQ(event.find("error"), std::string::npos) << event;
  std::vector<std::string> left;
  for (auto& entry : std::filesystem::directory_iterator(scratch.Host("out")))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, std::vector<std::string>({"old.exe", "setup.exe"}));
  EXPECT_EQ(scratch.ReadFile("out/setup.exe"), "old package");
  EXPECT_TRUE(std::filesystem::is_empty(scratch.Host("temp")));
}

}  // namespace
}  // namespace test
}  // namespace cg
