// The release as its users get it: make dist gives the same setup file,
// report and tarball twice, with the release's time in them; make install
// puts every file where the manual pages and the README say, and the
// installed tools build the example; make uninstall takes it all away
// again; the manual pages render and name every option of the usage.
#include <gtest/gtest.h>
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

std::string Lines(const ShellRun& run) { return run.out + run.err; }

// A scratch folder with a blank in its name, so that every script and rule
// is seen to quote its paths; removed with what is in it.
class ReleaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/cg release XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    scratch_ = pattern;
    // Host paths become Windows ones with Z: as the root, whatever the
    // user's own Wine prefix maps.
    std::filesystem::create_directory(scratch_ + "/no prefix");
    noPrefix_ = "WINEPREFIX=" + Quoted(scratch_ + "/no prefix") + " ";
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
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

  std::string scratch_;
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

struct ManualPage {
  const char* page;
  // The program whose usage the page must cover, and how to have it shown.
  const char* program;
  const char* usageArguments;
};

const ManualPage kPages[] = {
    {"cgbuild", CG_CGBUILD, "--help"},
    {"cgpack", CG_CGPACK, ""},
    {"cgstore", CG_CGSTORE, ""},
    {"cargomaker", nullptr, nullptr},
};

void PrintTo(const ManualPage& c, std::ostream* out) { *out << c.page << "(1)"; }

class ManualPageTest : public ::testing::TestWithParam<ManualPage> {};

// word stands in text on its own, not as part of a longer word or option.
bool NamesWord(const std::string& text, const std::string& word) {
  auto partOfWord = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    size_t end = at + word.size();
    if ((at == 0 || !partOfWord(text[at - 1])) && (end == text.size() || !partOfWord(text[end])))
      return true;
  }
  return false;
}

// The options ("--jobs") and commands ("verify") a usage text names in
// small letters: on its lines "usage: PROGRAM ..." and "       PROGRAM ...",
// after the program's name, and on the lines that continue them; and the
// options heading the lines of an option table ("  --jobs N   threads").
std::set<std::string> UsageWords(const std::string& usage, const std::string& program) {
  std::set<std::string> words;
  auto collect = [&words](const std::string& text) {
    std::string word;
    for (char c : text + " ") {
      if ((c >= 'a' && c <= 'z') || c == '-') {
        word += c;
        continue;
      }
      if (word.rfind("--", 0) == 0 || (!word.empty() && word[0] != '-')) words.insert(word);
      word.clear();
    }
  };
  bool continuing = false;
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream tokens(line);
    std::string first;
    tokens >> first;
    if (first == "usage:") tokens >> first;
    size_t indent = line.find_first_not_of(' ');
    bool indented = indent != std::string::npos && indent > 0;
    if (first == program) {
      collect(line.substr(line.find(program) + program.size()));
      continuing = true;
    } else if (continuing && indented && (line[indent] == '[' || line[indent] == '-')) {
      collect(line.substr(indent));
    } else {
      continuing = false;
      // The option and its argument end where the description's column
      // begins.
      if (indented && line.compare(indent, 2, "--") == 0)
        collect(line.substr(indent, line.find("  ", indent) - indent));
    }
  }
  return words;
}

TEST_P(ManualPageTest, RendersWithoutWarningsAndNamesEveryWordOfTheUsage) {
  const ManualPage& c = GetParam();
  std::string page = kSource + "/docs/man/" + c.page + ".1";
  // Wide and without hyphenation, so that no option is broken across lines.
  ShellRun man = RunShell(
      "LANG=C.UTF-8 LC_ALL=C.UTF-8 MANWIDTH=250 MANROFFOPT=-rHY=0 man "
      "--warnings -l " +
      Quoted(page));
  ASSERT_EQ(man.status, 0) << man.err;
  EXPECT_EQ(man.err, "");
  for (const char* section :
       {"NAME", "SYNOPSIS", "DESCRIPTION", "EXIT STATUS", "ENVIRONMENT", "SEE ALSO"})
    EXPECT_NE(man.out.find("\n" + std::string(section) + "\n"), std::string::npos) << section;
  if (c.program == nullptr) return;
  EXPECT_NE(man.out.find("\nEXAMPLES\n"), std::string::npos);
  EXPECT_NE(man.out.find("\nPATHS ON LINUX\n"), std::string::npos);
  EXPECT_NE(man.out.find("Z:"), std::string::npos) << "the drive mapping";
  EXPECT_NE(man.out.find("dosdevices"), std::string::npos) << "the Wine prefix lookup";
  ShellRun usage = RunShell(Quoted(c.program) + " " + c.usageArguments);
  std::set<std::string> words = UsageWords(usage.out + usage.err, c.page);
  EXPECT_GE(words.size(), 3u) << usage.out << usage.err;
  for (const std::string& word : words)
    EXPECT_TRUE(NamesWord(man.out, word)) << c.page << "(1) does not name " << word;
}

INSTANTIATE_TEST_SUITE_P(Pages, ManualPageTest, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.page); });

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

// The release's time: SOURCE_DATE_EPOCH when an outer build sets it, else
// the last commit's time; neither is refused with a message.
struct EpochCase {
  const char* name;
  const char* variable;  // SOURCE_DATE_EPOCH, or null for unset
  bool commit;           // the folder is a git checkout with one commit
  int status;
  const char* printed;
};

void PrintTo(const EpochCase& c, std::ostream* out) { *out << c.name; }

class SourceDateEpochTest : public ReleaseTest, public ::testing::WithParamInterface<EpochCase> {};

TEST_P(SourceDateEpochTest, ComesFromTheVariableOrTheLastCommit) {
  const EpochCase& c = GetParam();
  std::string repo = scratch_ + "/repo";
  std::filesystem::create_directory(repo);
  if (c.commit) {
    ShellRun made = RunShell("cd " + Quoted(repo) +
                             " && git init -q && GIT_COMMITTER_DATE=@1700000000 "
                             "GIT_AUTHOR_DATE=@1600000000 git -c user.name=t -c user.email=t@t "
                             "-c commit.gpgsign=false commit -q --allow-empty -m one");
    ASSERT_EQ(made.status, 0) << Lines(made);
  }
  std::string variable =
      c.variable ? "SOURCE_DATE_EPOCH=" + Quoted(c.variable) : "-u SOURCE_DATE_EPOCH";
  ShellRun run = RunShell("env " + variable + " " + Quoted(kSource + "/dist/source-date-epoch") +
                          " " + Quoted(repo));
  EXPECT_EQ(run.status, c.status) << run.err;
  EXPECT_EQ(run.out, c.printed);
  EXPECT_EQ(run.err.empty(), c.status == 0) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SourceDateEpochTest,
    ::testing::Values(EpochCase{"CommitTime", nullptr, true, 0, "1700000000\n"},
                      EpochCase{"VariableFirst", "1234567890", true, 0, "1234567890\n"},
                      EpochCase{"VariableWithoutGit", "1234567890", false, 0, "1234567890\n"},
                      EpochCase{"NotANumber", "yesterday", true, 1, ""},
                      EpochCase{"NoCheckout", nullptr, false, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
}  // namespace cg
