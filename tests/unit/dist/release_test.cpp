// The release as its users get it: make dist gives the same setup file,
// report and tarball twice, with the release's time in them; make install
// puts every file where the manual pages and the README say, and the
// installed tools build the example; make uninstall takes it all away
// again.
#include <gtest/gtest.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "builder/cli/cgpack/package_inspect.h"
#include "platform/host_path.h"
#include "platform/terminal_text.h"
#include "tests/unit/dist/shell_run.h"

namespace cg {
namespace test {
namespace {

const std::string kSource = CG_SOURCE_DIR;
const std::string kNativeTree = CG_BINARY_DIR;
const std::string kWindowsTree = CG_WINDOWS_TREE;
const char kPrefix[] = "/usr/local";

// Where make install puts each file (below the prefix), as the README and
// the manual pages' FILES sections say; the screenshots of the user guide
// come beside it.
const std::map<std::string, mode_t> kInstalled = {
    {"bin/cargomaker", 0755},
    {"bin/cgbuild", 0755},
    {"bin/cgpack", 0755},
    {"bin/cgstore", 0755},
    {"lib/cargomaker/CargoMkr.exe", 0755},
    {"share/doc/cargomaker/README.md", 0644},
    {"share/doc/cargomaker/docs/project-settings.md", 0644},
    {"share/doc/cargomaker/docs/user-guide.md", 0644},
    {"share/man/man1/cargomaker.1", 0644},
    {"share/man/man1/cgbuild.1", 0644},
    {"share/man/man1/cgpack.1", 0644},
    {"share/man/man1/cgstore.1", 0644},
};

std::map<std::string, mode_t> ExpectedInstall() {
  std::map<std::string, mode_t> files = kInstalled;
  for (const auto& shot : FilesBelow(kSource + "/docs/screenshots"))
    files["share/doc/cargomaker/docs/screenshots/" + shot.first] = 0644;
  return files;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class ReleaseTest : public ScratchTest {
 protected:
  void SetUp() override {
    ScratchTest::SetUp();
    // Host paths become Windows ones with Z: as the root, whatever the
    // user's own Wine prefix maps.
    std::filesystem::create_directory(scratch_ + "/no prefix");
    noPrefix_ = "WINEPREFIX=" + Quoted(scratch_ + "/no prefix") + " ";
  }

  // make install's rules into DESTDIR; the prefix's host folder.
  std::string Install(const std::string& destdir) {
    ShellRun run =
        RunShell("DESTDIR=" + Quoted(destdir) + " cmake --install " + Quoted(kNativeTree) +
                 " --component cargomaker --prefix " + kPrefix + " --strip");
    EXPECT_EQ(run.status, 0) << Lines(run);
    return destdir + kPrefix;
  }
  std::string Manifest() const { return kNativeTree + "/install_manifest_cargomaker.txt"; }

  std::string noPrefix_;
};

TEST_F(ReleaseTest, InstallPutsEveryFileWhereTheManualPagesAndTheReadmeSay) {
  std::string prefix = Install(scratch_ + "/dest dir");
  EXPECT_EQ(FilesBelow(prefix), ExpectedInstall());
  // Nothing beside the prefix.
  EXPECT_EQ(FilesBelow(scratch_ + "/dest dir").size(), ExpectedInstall().size());
  // The builder the launcher starts is the release's, without debugging
  // information.
  EXPECT_EQ(ReadAll(prefix + "/lib/cargomaker/CargoMkr.exe"),
            ReadAll(kWindowsTree + "/dist/Cargomaker/CargoMkr.exe"));
}

TEST_F(ReleaseTest, TheInstalledToolsBuildTheExampleAndTheLauncherFindsTheBuilder) {
  std::string prefix = Install(scratch_ + "/dest");
  std::string demo = scratch_ + "/demo";
  std::filesystem::create_directories(demo);
  std::filesystem::copy(kSource + "/examples/sample-app", demo + "/sample-app",
                        std::filesystem::copy_options::recursive);
  ShellRun build =
      RunShell(noPrefix_ + Quoted(prefix + "/bin/cgbuild") + " --yes --quiet --builder-dir " +
               Quoted(demo) + " --from-folder " + Quoted(demo + "/sample-app") + " --store " +
               Quoted(demo + "/CargoMkr.prj"));
  ASSERT_EQ(build.status, 0) << Lines(build);
  ShellRun verify = RunShell(noPrefix_ + Quoted(prefix + "/bin/cgpack") + " verify " +
                             Quoted(demo + "/sample-app.exe"));
  EXPECT_EQ(verify.status, 0) << Lines(verify);
  ShellRun list = RunShell(noPrefix_ + Quoted(prefix + "/bin/cgstore") + " list " +
                           Quoted(demo + "/CargoMkr.prj"));
  EXPECT_EQ(list.status, 0) << Lines(list);
  EXPECT_EQ(list.out, SystemToTerminal("임시 프로젝트") + "\n");
  // The launcher gets past the builder (its first check) to the display.
  ShellRun launcher = RunShell("env -u DISPLAY -u WAYLAND_DISPLAY -u CARGOMAKER_EXE " +
                               Quoted(prefix + "/bin/cargomaker"));
  EXPECT_EQ(launcher.status, 1);
  EXPECT_NE(launcher.err.find("no display to open the window on"), std::string::npos)
      << launcher.err;
  // Installed from a tree without the Windows build, the launcher names the
  // builder it misses, not one of a source tree.
  std::filesystem::remove(prefix + "/lib/cargomaker/CargoMkr.exe");
  ShellRun withoutBuilder =
      RunShell("env -u CARGOMAKER_EXE DISPLAY=:0 " + Quoted(prefix + "/bin/cargomaker"));
  EXPECT_EQ(withoutBuilder.status, 1);
  EXPECT_NE(withoutBuilder.err.find(prefix + "/lib/cargomaker/CargoMkr.exe is not installed"),
            std::string::npos)
      << withoutBuilder.err;
}

TEST_F(ReleaseTest, UninstallRemovesWhatTheManifestListsAndLeavesSharedFolders) {
  std::string prefix = Install(scratch_ + "/dest");
  std::filesystem::create_directories(prefix + "/share/man/man1");
  std::ofstream(prefix + "/share/man/man1/other.1") << ".TH OTHER 1\n";
  // The manifest names the files below the prefix; DESTDIR goes in front
  // again.
  const std::string uninstall = "DESTDIR=" + Quoted(scratch_ + "/dest") + " " +
                                Quoted(kSource + "/dist/uninstall-manifest") + " ";
  ShellRun removed = RunShell(uninstall + Quoted(Manifest()));
  EXPECT_EQ(removed.status, 0) << Lines(removed);
  EXPECT_EQ(FilesBelow(scratch_ + "/dest"),
            (std::map<std::string, mode_t>{{"usr/local/share/man/man1/other.1", 0644}}));
  EXPECT_FALSE(std::filesystem::exists(prefix + "/lib/cargomaker"));
  EXPECT_FALSE(std::filesystem::exists(prefix + "/share/doc/cargomaker"));
  EXPECT_TRUE(std::filesystem::exists(prefix + "/bin"));
  // Again: nothing left to remove, and nothing said.
  ShellRun again = RunShell(uninstall + Quoted(Manifest()));
  EXPECT_EQ(again.status, 0) << Lines(again);
  EXPECT_EQ(again.out, "");
  ShellRun missing = RunShell(uninstall + Quoted(scratch_ + "/no manifest.txt"));
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("nothing was installed"), std::string::npos) << missing.err;
}

// The time a package shows for its files: their DOS date and time, which
// keeps even seconds.
std::string DosTimeOf(time_t seconds) {
  struct tm utc;
  gmtime_r(&seconds, &utc);
  char text[96];
  snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", utc.tm_year + 1900, utc.tm_mon + 1,
           utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec / 2 * 2);
  return text;
}

// The link time in a Windows program's file header, or -1 when there is no
// such header.
int64_t LinkTime(const std::string& program) {
  auto word = [&program](size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(program[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(program[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(program[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(program[at + 3])) << 24;
  };
  if (program.size() < 0x40 || program.compare(0, 2, "MZ") != 0) return -1;
  size_t header = word(0x3c);
  if (header > program.size() || program.size() - header < 12 ||
      program.compare(header, 4, std::string("PE\0\0", 4)) != 0)
    return -1;
  return word(header + 8);
}

// The report's head line with the time of the build.
std::string ReportTimeOf(time_t seconds) {
  struct tm utc;
  gmtime_r(&seconds, &utc);
  char text[96];
  snprintf(text, sizeof text, "작성: %4d-%d-%d/%d:%02d:%02d", utc.tm_year + 1900, utc.tm_mon + 1,
           utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return SystemToTerminal(text);
}

TEST_F(ReleaseTest, DistGivesTheSameBytesTwiceWithTheReleasesTime) {
  std::string out = scratch_ + "/out dir";
  std::string command = noPrefix_ + Quoted(kSource + "/dist/make-dist") + " " +
                        Quoted(kWindowsTree) + " " + Quoted(kNativeTree) + " " + Quoted(out);
  ShellRun first = RunShell(command);
  ASSERT_EQ(first.status, 0) << Lines(first);
  std::string machine = RunShell("uname -m").out;
  const std::string top = "cargomaker-linux-" + machine.substr(0, machine.find('\n'));
  const std::string tarball = top + ".tar.gz";
  std::map<std::string, std::string> made;
  for (const auto& file : FilesBelow(out)) made[file.first] = ReadAll(out + "/" + file.first);
  for (const char* name : {"CargomakerSetup.exe", "CargomakerSetup.exe.txt", "CargoMkr.prj"})
    EXPECT_EQ(made.count(name), 1u) << name;
  ASSERT_EQ(made.count(tarball), 1u) << tarball;
  EXPECT_EQ(made.size(), 4u);
  ShellRun second = RunShell(command);
  ASSERT_EQ(second.status, 0) << Lines(second);
  for (const auto& file : made)
    EXPECT_TRUE(ReadAll(out + "/" + file.first) == file.second) << file.first << " differs";

  time_t epoch = atoll(ReadAll(kWindowsTree + "/dist/source_date_epoch").c_str());
  ASSERT_GT(epoch, 315532800) << "after 1980";
  std::string report = SystemToTerminal(made["CargomakerSetup.exe.txt"]);
  EXPECT_NE(report.find(ReportTimeOf(epoch)), std::string::npos) << report.substr(0, 200);

  // Every staged file is in the package, with the release's time.
  char setup[4096];
  ASSERT_TRUE(WindowsPathFromHost((out + "/CargomakerSetup.exe").c_str(), setup, sizeof setup));
  std::vector<BlockListing> blocks;
  std::string reason;
  ASSERT_TRUE(ListBlocks(setup, &blocks, &reason)) << reason;
  std::set<std::string> packed;
  for (const BlockListing& block : blocks) {
    if (block.name.rfind("Src\\", 0) != 0) continue;
    std::string name = block.name.substr(4);
    for (char& ch : name)
      if (ch == '\\') ch = '/';
    packed.insert(name);
    EXPECT_NE(FormatListing(block).find(DosTimeOf(epoch)), std::string::npos)
        << FormatListing(block);
  }
  std::set<std::string> staged;
  for (const auto& file : FilesBelow(kWindowsTree + "/dist/Cargomaker")) staged.insert(file.first);
  EXPECT_EQ(packed, staged);
  EXPECT_TRUE(staged.count("CargoMkr.exe") && staged.count("docs/user-guide.md"));

  // Nor does any program carry the time it was built at, so that another
  // build of the same commit gives the same bytes: the staged programs have
  // the release's link time, the runtime at the setup file's head none.
  for (const auto& file : staged) {
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".exe") != 0) continue;
    EXPECT_EQ(LinkTime(ReadAll(kWindowsTree + "/dist/Cargomaker/" + file)),
              static_cast<int64_t>(epoch))
        << file;
  }
  EXPECT_EQ(LinkTime(made["CargomakerSetup.exe"]), 0) << "the runtime";

  // The tarball holds what make install installs, below one folder.
  ShellRun listing = RunShell("tar tzvf " + Quoted(out + "/" + tarball));
  ASSERT_EQ(listing.status, 0) << Lines(listing);
  std::map<std::string, mode_t> expected;
  for (const auto& file : ExpectedInstall()) expected[file.first] = file.second;
  std::map<std::string, mode_t> archived;
  std::istringstream lines(listing.out);
  for (std::string line; std::getline(lines, line);) {
    std::string path = line.substr(line.rfind(' ') + 1);
    if (path.back() == '/') continue;
    EXPECT_EQ(path.rfind(top + "/", 0), 0u) << path;
    EXPECT_NE(line.find(" 0/0 "), std::string::npos) << "owner and group 0: " << line;
    archived[path.substr(path.find('/') + 1)] =
        line.compare(0, 10, "-rwxr-xr-x") == 0 ? 0755 : 0644;
  }
  EXPECT_EQ(archived, expected);
}

}  // namespace
}  // namespace test
}  // namespace cg
