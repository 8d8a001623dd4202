// cgbuild as a program: its answers, messages, exit status, what it writes
// into the store, and Ctrl+C.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "builder/cli/cgpack/package_inspect.h"
#include "builder/engine/build_files.h"
#include "platform/path_rules_std.h"
#include "platform/terminal_text.h"
#include "settings/profile.h"
#include "tests/support/build_scratch.h"
#include "tests/support/package_contents.h"

// Handed to each cgbuild that RunCgbuild starts, so a variable set in the test process reaches the
// program.
extern char** environ;

namespace cg {
namespace test {
namespace {

struct ProgramRun {
  // Stays -1 when the program did not start, and is -1 too when a signal ended it.
  int status = -1;
  std::string err;  // standard error, UTF-8
};

// Starts cgbuild with stdin from /dev/null and standard error on a pipe.
// interruptWhen sees the output so far and may return true to send the
// signal (Ctrl+C unless another is named).
ProgramRun RunCgbuild(const std::vector<std::string>& args,
                      bool (*interruptWhen)(const std::string&) = nullptr, int signal = SIGINT) {
  std::vector<char*> argv;
  std::string program = CG_CGBUILD;
  // The argument array points into program and args, so both must stay unchanged until the spawn
  // has been made.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  pid_t pid;
  ProgramRun run;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) return run;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write end: read reports the end of the output only when no process
  // holds one any more, and the loop below would otherwise never finish.
  close(pipeFds[1]);
  char buffer[4096];
  ssize_t n;
  bool interrupted = false;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
    run.err.append(buffer, n);
    // The test sees all output so far, not just the last piece, so words split over two reads are
    // still found. The signal goes out at most once.
    if (interruptWhen && !interrupted && interruptWhen(run.err)) {
      kill(pid, signal);
      interrupted = true;
    }
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // Only a program that exits by itself gives its status. An expected 130 therefore proves that
  // cgbuild caught the signal and ended in its own way.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Expected messages pass through this before they are compared with the UTF-8 output.
std::string Utf8(const char* systemText) { return SystemToTerminal(systemText); }

// Gives each test its own tree: app is the source folder, out receives the package, and builder
// holds the store with one active project that can be built as it stands. Tests then spoil or
// change one thing. Path and WriteFile take names with backslashes, while Host, Exists and
// ReadFile take names with slashes. The members are public because the prepare functions of the
// store cases work on the fixture from outside.
class CgbuildTest : public ::testing::Test {
 public:
  CgbuildTest() {
    scratch.WriteFile("app\\readme.txt", "read me\r\n");
    scratch.WriteFile("app\\bin\\tool.dat", "tool");
    scratch.MakeFolder("builder");
    scratch.MakeFolder("out");
    store = scratch.Path("builder") + "\\CargoMkr.prj";
    WriteText("WindowPos", "XPos", "", store.c_str());
    WriteText("WindowPos", "YPos", "", store.c_str());
    WriteText("Project", "ActiveProject", "Project1", store.c_str());
    WriteText("Project", "Project1", "Demo", store.c_str());
    Set("Title", "Demo");
    Set("SourceFolder", scratch.Path("app"));
    Set("DefInstallFolder", "{ProgramFiles}\\Demo");
    Set("OutputFolder", scratch.Path("out"));
    Set("OutputFilename", "setup.exe");
    // cgbuild is another process and sees only what is in the file, so the values must be written
    // out before it starts.
    FlushStore(store.c_str());
  }

  void Set(const char* key, const std::string& value) {
    WriteText("Project1", key, value.c_str(), store.c_str());
    FlushStore(store.c_str());
  }
  std::string Get(const char* section, const char* key) {
    char value[1024];
    // The default tells a key that is not there from one with an empty value; the tests expect
    // both.
    ReadText(section, key, "<absent>", value, sizeof value, store.c_str());
    return value;
  }
  // Options come first and the store's path last, so a name that a test appends afterwards is
  // taken as the project to build.
  std::vector<std::string> Args(std::vector<std::string> options) {
    options.push_back("--builder-dir");
    options.push_back(scratch.Host("builder"));
    options.push_back(scratch.Host("builder/CargoMkr.prj"));
    return options;
  }
  // A folder that cannot be listed gives false, so a missing folder does not pass for an empty
  // one.
  bool Nothing(const char* folder) {
    std::vector<build::FolderEntry> entries;
    return build::ListFolder(scratch.Path(folder), &entries) && entries.empty();
  }

  BuildScratch scratch;
  std::string store;
};

TEST_F(CgbuildTest, BuildsTheActiveProject) {
  ProgramRun run = RunCgbuild(Args({"--quiet"}));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ReadPackage(scratch.Path("out") + "\\setup.exe").ok);
  // The report has the package's full name with .txt added.
  EXPECT_TRUE(scratch.Exists("out/setup.exe.txt"));
  EXPECT_NE(run.err.find(Utf8("설치화일 만들기: 설치화일 만들기를 완료했습니다.")),
            std::string::npos);
}

TEST_F(CgbuildTest, ReportThatCannotBeReplacedWarnsAndTheBuildSucceeds) {
  scratch.WriteFile("out\\setup.exe.txt", "old report");
  // Only the old report is read-only; the folder stays writable, so the package itself can still
  // be made.
  ASSERT_EQ(chmod(scratch.Host("out/setup.exe.txt").c_str(), 0444), 0);
  ProgramRun run = RunCgbuild(Args({"--quiet"}));
  // As the window does: the warning, then the completion; the package works.
  EXPECT_EQ(run.status, 0) << run.err;
  std::string setup = scratch.Path("out") + "\\setup.exe";
  // The whole output is compared, which also fixes the order: warning first, completion after it.
  EXPECT_EQ(run.err, Utf8(("설치화일 만들기: '" + setup +
                           ".txt' 화일을 갱신할 수 없습니다.\n\nReport화일을 만들 수 없습니다.\n"
                           "설치화일 만들기: 설치화일 만들기를 완료했습니다.\n  " +
                           setup + "\n")
                              .c_str()));
  EXPECT_TRUE(ReadPackage(setup).ok);
  EXPECT_EQ(scratch.ReadFile("out/setup.exe.txt"), "old report");
  EXPECT_TRUE(Nothing("temp"));
}

// One way to answer the offer of a default output folder, and whether that folder must end up in
// the store.
struct AnswerCase {
  const char* name;
  std::vector<std::string> options;
  int status;
  bool defaultStored;
};

class CgbuildAnswerTest : public CgbuildTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(CgbuildAnswerTest, OutputFolderDefault) {
  // The empty value is what makes cgbuild offer its default folder.
  Set("OutputFolder", "");
  ProgramRun run = RunCgbuild(Args(GetParam().options));
  EXPECT_EQ(run.status, GetParam().status) << run.err;
  std::string question =
      Utf8("설치화일 만들기: 설치화일이 만들어질 폴더를 지정하지 않았습니다.\n\n'");
  EXPECT_NE(run.err.find(question), std::string::npos) << run.err;
  // Only the builder folder's part is in lower case: a builder folder C:\T\Builder gives
  // c:\t\builder\Release\Demo.
  std::string expectedFolder = LowerAscii(scratch.Path("builder")) + "\\Release\\Demo";
  if (GetParam().defaultStored) {
    EXPECT_EQ(Get("Project1", "OutputFolder"), expectedFolder);
    EXPECT_TRUE(ReadPackage(expectedFolder + "\\setup.exe").ok);
  } else {
    EXPECT_EQ(Get("Project1", "OutputFolder"), "");
    EXPECT_NE(run.err.find(Utf8("  설정: 일반 > OutputFolder")), std::string::npos) << run.err;
  }
}

// The case without options depends on RunCgbuild connecting standard input to /dev/null, which is
// no terminal.
INSTANTIATE_TEST_SUITE_P(Modes, CgbuildAnswerTest,
                         ::testing::Values(AnswerCase{"Yes", {"--yes"}, 0, true},
                                           AnswerCase{"No", {"--no"}, 1, false},
                                           AnswerCase{"NoTerminalMeansNo", {}, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// On a terminal the question is asked; the answer comes from the keyboard.
struct TypedCase {
  const char* name;
  // The command adds the line end, so an empty string is the Enter key alone.
  const char* typed;
  int status;
};

class CgbuildTerminalTest : public CgbuildTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(CgbuildTerminalTest, AsksOnATerminal) {
  if (system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "no script(1)";
  Set("OutputFolder", "");
  // script gives cgbuild a terminal of its own, and its option e passes on cgbuild's exit status.
  // The pause of a second lets the question come up before the answer is typed. All output is
  // thrown away, so the status and the store are what the test judges by.
  std::string command = "(sleep 1; printf '" + std::string(GetParam().typed) +
                        "\\n') | script -qec \"" + CG_CGBUILD + " --quiet --builder-dir " +
                        scratch.Host("builder") + " " + scratch.Host("builder/CargoMkr.prj") +
                        "\" /dev/null >/dev/null 2>&1";
  int status = system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), GetParam().status);
  // The folder is stored exactly when the answer was accepted: status 0 needs a value, status 1 an
  // empty one.
  EXPECT_EQ(Get("Project1", "OutputFolder").empty(), GetParam().status != 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, CgbuildTerminalTest,
                         ::testing::Values(TypedCase{"Yes", "y", 0}, TypedCase{"No", "n", 1},
                                           TypedCase{"EnterTakesNo", "", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CgbuildTest, RefusalNamesThePageAndTheSetting) {
  // Unlike an empty output folder, a missing source folder has no default to accept, so --yes does
  // not get past it.
  Set("SourceFolder", scratch.Path("missing"));
  ProgramRun run = RunCgbuild(Args({"--yes"}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            Utf8("설치화일 만들기: 소스 폴더를 찾을 수 없습니다.\n  설정: 일반 > SourceFolder\n"));
  EXPECT_TRUE(Nothing("out"));
}

TEST_F(CgbuildTest, ReadFailureWhileWritingIsStatusTwo) {
  // Reading this file fails at its first byte.
  ASSERT_EQ(symlink("/proc/self/mem", scratch.Host("app/mem.bin").c_str()), 0);
  ProgramRun run = RunCgbuild(Args({"--yes"}));
  // Status 1 stands for a build that was refused, 2 for one that failed while it was under way.
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find(Utf8("화일을 읽는 중 오류가 발생했습니다.")), std::string::npos)
      << run.err;
  EXPECT_TRUE(Nothing("out"));
}

TEST_F(CgbuildTest, NameWithoutACodePage949FormStopsTheBuildWithAMessage) {
  // A host folder name that no Windows path in code page 949 can hold.
  ASSERT_EQ(mkdir(scratch.Host("app/sub\xF0\x9F\x98\x80").c_str(), 0755), 0);
  ProgramRun run = RunCgbuild(Args({"--yes"}));
  // Refused by the scan, with the folder named ('?' for the character).
  EXPECT_EQ(run.status, 1) << run.err;
  // The four bytes at the end of the name are a single character, U+1F600, so the message shows a
  // single question mark.
  EXPECT_NE(run.err.find(Utf8("\\app\\sub?' 폴더의 이름에는 코드 페이지 949로 나타낼 수 없는 "
                              "글자가 있습니다.")),
            std::string::npos)
      << run.err;
  EXPECT_TRUE(Nothing("out"));
  EXPECT_TRUE(Nothing("temp"));
}

TEST_F(CgbuildTest, UnknownProjectIsRefused) {
  std::vector<std::string> args = Args({"--yes"});
  // Follows the store's path, where cgbuild expects the project's name.
  args.push_back("Nobody");
  ProgramRun run = RunCgbuild(args);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Nobody"), std::string::npos);
}

TEST_F(CgbuildTest, FromFolderMakesTheTemporaryProject) {
  ProgramRun run = RunCgbuild({"--yes", "--quiet", "--builder-dir", scratch.Host("builder"),
                               "--from-folder", scratch.Host("app")});
  EXPECT_EQ(run.status, 0) << run.err;
  // The folder's parent receives the package; the store beside the builder
  // holds the temporary project, now active, with the folder's fields.
  EXPECT_TRUE(ReadPackage(scratch.Path("app.exe")).ok);
  // The new project's section name is read from the store rather than assumed; before the run the
  // active one was Project1.
  std::string id = Get("Project", "ActiveProject");
  EXPECT_EQ(Get("Project", id.c_str()), "임시 프로젝트");
  EXPECT_EQ(Get(id.c_str(), "Title"), "app");
  EXPECT_EQ(Get(id.c_str(), "SourceFolder"), scratch.Path("app"));
  EXPECT_EQ(Get(id.c_str(), "DefInstallFolder"), "app");
  EXPECT_EQ(Get(id.c_str(), "OutputFilename"), "app.exe");
  // The project that was there stays.
  EXPECT_EQ(Get("Project", "Project1"), "Demo");
}

// Asks for a percentage and the large file's name, so the signal arrives while the build is at
// work and not during its start.
bool CompressingStarted(const std::string& err) {
  return err.find("%") != std::string::npos && err.find("big.bin") != std::string::npos;
}

class CgbuildSignalTest : public CgbuildTest, public ::testing::WithParamInterface<int> {};

// Ctrl+C, and a service stopped or a terminal closed.
INSTANTIATE_TEST_SUITE_P(Signals, CgbuildSignalTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP));

TEST_P(CgbuildSignalTest, SignalLeavesNoPackageAndNoReport) {
  // 24 << 20 is 25,165,824 bytes. Noise hardly compresses, which keeps the build busy long enough
  // to be interrupted.
  std::string noise(24 << 20, '\0');
  uint32_t seed = 7;
  for (char& c : noise) {
    // The arithmetic wraps at 32 bits. The top byte is used because the low bits of such a
    // generator repeat after a few steps; the first seed becomes 1025555898, which gives the byte
    // 61.
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<char>(seed >> 24);
  }
  scratch.WriteFile("app\\big.bin", noise);
  // --progress is needed here: CompressingStarted looks for the percentage in the output, and
  // without it the signal might not be sent.
  ProgramRun run =
      RunCgbuild(Args({"--yes", "--progress", "--jobs", "2"}), CompressingStarted, GetParam());
  // The same status for all three signals, not 128 plus the number of each.
  EXPECT_EQ(run.status, 130) << run.err;
  EXPECT_TRUE(Nothing("out"));
  EXPECT_TRUE(Nothing("temp"));
}

// Starts cgbuild with standard error into errPath; a file size limit stands
// for a disk that fills up (writes beyond it fail as on a full disk).
pid_t StartCgbuild(const std::vector<std::string>& args, const std::string& errPath,
                   rlim_t fileLimit = RLIM_INFINITY) {
  // Returns while cgbuild is still running, so a test can start a second one or kill the first.
  // Output goes to a file, so nobody has to empty a pipe meanwhile; WaitFor must collect the
  // process.
  pid_t pid = fork();
  if (pid != 0) return pid;
  int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int in = open("/dev/null", O_RDONLY);
  dup2(in, 0);
  dup2(err, 2);
  if (fileLimit != RLIM_INFINITY) {
    // By default this signal ends a process that writes past the limit. Ignoring it makes the
    // write fail with an error instead, and an ignored signal stays ignored across execv. Both
    // settings are made after the fork, so the test program keeps its own.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {fileLimit, fileLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  std::vector<char*> argv;
  std::string program = CG_CGBUILD;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  // Reached only when execv failed. _exit leaves out the exit handlers and buffered output that
  // the child copied from the test program.
  _exit(127);
}

// A death by signal comes back as a negative number, for instance -9 for SIGKILL, so it cannot be
// mistaken for an exit status.
int WaitFor(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Cases in which builds meet a full disk, each other or a kill. The large source file makes a
// build last long enough for that, and the fixed seed gives the same bytes in every run.
class CgbuildHostileTest : public CgbuildTest {
 protected:
  CgbuildHostileTest() { scratch.WriteFile("app\\big.bin", Noise(24 << 20)); }
  static std::string Noise(size_t size) {
    std::string noise(size, '\0');
    uint32_t seed = 7;
    for (char& c : noise) {
      seed = seed * 1664525u + 1013904223u;
      c = static_cast<char>(seed >> 24);
    }
    return noise;
  }
  // Error files lie beside out and temp, not in them, so they do not disturb the checks for empty
  // folders.
  std::string Err(const char* name) { return scratch.Host(name); }
  // Names in the output folder that are not the finished package.
  std::vector<std::string> Leftovers() {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(scratch.Host("out"))) {
      std::string name = entry.path().filename().string();
      if (name != "setup.exe" && name != "setup.exe.txt") names.push_back(name);
    }
    return names;
  }
};

TEST_F(CgbuildHostileTest, FullDiskNamesTheOutputAndLeavesNothing) {
  // The limit of 2 << 20, or 2,097,152 bytes, is about a twelfth of the noise, so the package must
  // run into it.
  pid_t pid = StartCgbuild(Args({"--yes", "--quiet", "--jobs", "4"}), Err("err.txt"), 2 << 20);
  EXPECT_EQ(WaitFor(pid), 2);
  std::string err = Slurp(Err("err.txt"));
  EXPECT_NE(
      err.find(Utf8(("'" + scratch.Path("out") + "\\setup.exe' 화일을 쓰는 중 오류가 발생했습니다.")
                        .c_str())),
      std::string::npos)
      << err;
  EXPECT_TRUE(Nothing("out"));
  EXPECT_TRUE(Nothing("temp"));
}

TEST_F(CgbuildHostileTest, TwoBuildsOfOneSetupFileStartedTogether) {
  pid_t first = StartCgbuild(Args({"--yes", "--quiet", "--jobs", "1"}), Err("first.txt"));
  pid_t second = StartCgbuild(Args({"--yes", "--quiet", "--jobs", "1"}), Err("second.txt"));
  // Both processes are waited for before their error files are read, so the texts are complete.
  int statuses[2] = {WaitFor(first), WaitFor(second)};
  std::string errs[2] = {Slurp(Err("first.txt")), Slurp(Err("second.txt"))};
  // Either build may win. If both succeed, the first counts as the winner and the second fails the
  // check for status 1; if neither does, the check for status 0 fails.
  int built = statuses[0] == 0 ? 0 : 1;
  EXPECT_EQ(statuses[built], 0) << errs[built];
  EXPECT_EQ(statuses[1 - built], 1) << errs[1 - built];
  EXPECT_NE(errs[1 - built].find(Utf8(("'" + scratch.Path("out") +
                                       "\\setup.exe' 화일은 지금 다른 설치화일 만들기가 만들고 "
                                       "있습니다.")
                                          .c_str())),
            std::string::npos)
      << errs[1 - built];
  std::string reason;
  // The refused build must not have touched the winner's file, so the package is verified as a
  // whole.
  EXPECT_TRUE(VerifyPackage(scratch.Path("out") + "\\setup.exe", &reason)) << reason;
  EXPECT_TRUE(Leftovers().empty());
}

TEST_F(CgbuildHostileTest, KilledAtAnyPointNeverLeavesAHalfPackageUnderItsName) {
  const int delaysMs[] = {5, 40, 120, 300, 700};
  int round = 0;
  for (int delay : delaysMs) {
    // Rounds alternate: SIGKILL after 5, 120 and 700 ms, SIGTERM after 40 and 300 ms.
    int signal = round++ % 2 == 0 ? SIGKILL : SIGTERM;
    SCOPED_TRACE("signal " + std::to_string(signal) + " after " + std::to_string(delay) + " ms");
    pid_t pid = StartCgbuild(Args({"--yes", "--quiet", "--jobs", "2"}), Err("err.txt"));
    usleep(delay * 1000);
    // The build may already be over, but its process id stays reserved until WaitFor collects it,
    // so the signal cannot hit another process.
    kill(pid, signal);
    int status = WaitFor(pid);
    std::string path = scratch.Path("out") + "\\setup.exe";
    if (scratch.Exists("out/setup.exe")) {
      // Only a build that finished before the signal leaves a package.
      std::string reason;
      EXPECT_TRUE(VerifyPackage(path, &reason)) << reason;
    }
    // SIGKILL cannot be caught, so unfinished files are allowed after it. After a SIGTERM that
    // ended in 130 the folder must be clean, including what an earlier SIGKILL round left.
    if (signal == SIGTERM) {
      EXPECT_TRUE(status == 130 || status == 0) << status;
      if (status == 130) {
        EXPECT_TRUE(Leftovers().empty());
      }
    }
  }
  // The next build removes what the killed ones left.
  pid_t pid = StartCgbuild(Args({"--yes", "--quiet"}), Err("err.txt"));
  EXPECT_EQ(WaitFor(pid), 0) << Slurp(Err("err.txt"));
  EXPECT_TRUE(Leftovers().empty());
  std::string reason;
  EXPECT_TRUE(VerifyPackage(scratch.Path("out") + "\\setup.exe", &reason)) << reason;
}

TEST_F(CgbuildTest, HelpAndContradictoryOptions) {
  struct Case {
    std::vector<std::string> args;
    int status;
    // The empty string is found in any text, so for the help cases the check for empty output does
    // the work.
    const char* words;
  } cases[] = {
      {{"--help"}, 0, ""},
      {{"-h"}, 0, ""},
      {{"--yes", "--no"}, 1, "--yes and --no contradict each other"},
      {{"--quiet", "--progress"}, 1, "--quiet and --progress contradict each other"},
      {{"--jobs", "0"}, 1, "--jobs needs a number of threads"},
      {{"--jobs", "many"}, 1, "--jobs needs a number of threads"},
      {{"-x"}, 1, "unknown option -x"},
      {{"--sign-url", "https://example.com"}, 1, "--sign-pass-file and --sign-url go with --sign"}};
  for (const Case& c : cases) {
    ProgramRun run = RunCgbuild(Args(c.args));
    EXPECT_EQ(run.status, c.status) << c.args[0] << run.err;
    EXPECT_NE(run.err.find(c.words), std::string::npos) << run.err;
    if (c.status == 0) {
      // Help must leave standard error empty; standard output is not captured by RunCgbuild.
      EXPECT_TRUE(run.err.empty()) << run.err;
    } else {
      EXPECT_TRUE(Nothing("out"));
    }
  }
  // Help alone, without a store, is the help.
  ProgramRun help = RunCgbuild({"--help"});
  EXPECT_EQ(help.status, 0) << help.err;
  EXPECT_TRUE(help.err.empty()) << help.err;
}

TEST_F(CgbuildTest, ProgressIntoAFileIsOneLinePerPercent) {
  // With the fixture's two files this makes 302, far more than the 101 lines allowed below, so a
  // line per file would be noticed.
  for (int i = 0; i < 300; ++i)
    scratch.WriteFile("app\\many\\file" + std::to_string(i) + ".txt",
                      std::string(4000, 'a' + i % 26));
  ProgramRun run = RunCgbuild(Args({"--yes", "--progress"}));
  EXPECT_EQ(run.status, 0) << run.err;
  int percentLines = 0;
  std::istringstream lines(run.err);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.find('\r'), std::string::npos);
    // The number is right-aligned in three places, which puts the sign at index 3 for 7% as well
    // as for 100%. The length is tested first so that short lines are not read past their end.
    if (line.size() > 4 && line[3] == '%') ++percentLines;
  }
  EXPECT_GE(percentLines, 2);
  // 0 to 100 percent are 101 different values.
  EXPECT_LE(percentLines, 101);
}

TEST_F(CgbuildTest, MalformedSourceDateEpochIsRefused) {
  setenv("SOURCE_DATE_EPOCH", "yesterday", 1);
  ProgramRun run = RunCgbuild(Args({"--yes"}));
  // Removed at once, since later tests in this process would pass it on to their builds.
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("SOURCE_DATE_EPOCH 'yesterday'"), std::string::npos) << run.err;
  EXPECT_TRUE(Nothing("out"));
}

// The store is the author's input: what cgbuild may write into it.
struct StoreCase {
  const char* label;
  // Replaces the fixture's store (or changes it); the bytes to expect after.
  std::string (*prepare)(CgbuildTest& test, std::vector<std::string>* args);
  int status;
  const char* words;  // in the output
};

// Reads the file itself instead of going through the profile functions, so a change in line ends
// or key order shows as well.
std::string StoreBytes(CgbuildTest& t) { return Slurp(t.scratch.Host("builder/CargoMkr.prj")); }

// The functions capture nothing, which lets them convert to the plain function pointer in
// StoreCase; all they need comes in through the fixture and args.
const StoreCase kStoreCases[] = {
    {"OlderStoreAndAProjectThatIsNot",
     [](CgbuildTest& t, std::vector<std::string>* args) {
       // Keys of an older builder: the switches under their old names.
       std::string old =
           "[Project]\r\nActiveProject=Project1\r\nProject1=Demo\r\n[Project1]\r\n"
           "Title=Demo\r\nEnableLicense=1\r\nEnableRegistry=1\r\n";
       t.scratch.WriteFile("builder\\CargoMkr.prj", old);
       args->push_back("Typo");
       return old;
     },
     1, "'Typo' 프로젝트가 없습니다."},
    {"Garbage",
     [](CgbuildTest& t, std::vector<std::string>*) {
       std::string garbage = "this is no store\r\njust=text\r\n";
       t.scratch.WriteFile("builder\\CargoMkr.prj", garbage);
       return garbage;
     },
     1, "Cargomaker 프로젝트 화일이 아닙니다"},
    {"Utf16",
     [](CgbuildTest& t, std::vector<std::string>*) {
       // Each character becomes two bytes, low byte first, so [ is 5B 00; the bytes FF FE in front
       // mark the order. The string keeps the zero bytes because it knows its length.
       std::string wide;
       for (char c : std::string("[Project]\r\nActiveProject=Project1\r\n")) {
         wide += c;
         wide += '\0';
       }
       t.scratch.WriteFile("builder\\CargoMkr.prj", "\xFF\xFE" + wide);
       return "\xFF\xFE" + wide;
     },
     1, "Cargomaker 프로젝트 화일이 아닙니다"},
    {"LargerThanTheProfileEngineReads",
     [](CgbuildTest& t, std::vector<std::string>*) {
       // One line of 34,603,008 semicolons under a genuine section header, so it is the size that
       // is put to the test.
       std::string big = "[Project]\r\n" + std::string(33u << 20, ';');
       t.scratch.WriteFile("builder\\CargoMkr.prj", big);
       return big;
     },
     1, "프로젝트 화일을 읽을 수 없습니다"},
    {"RefusedBeforeAnOfferWasAccepted",
     [](CgbuildTest& t, std::vector<std::string>* args) {
       // The change is made before the bytes are taken, so the expected store already has the
       // empty folder.
       t.Set("OutputFolder", "");
       args->insert(args->begin(), "--no");
       return StoreBytes(t);
     },
     1, "설치화일이 만들어질 폴더를 지정하지 않았습니다."},
    {"BuiltWithoutAnOffer",
     [](CgbuildTest& t, std::vector<std::string>* args) {
       // The output folder is set here, so --yes has no folder to accept and even a successful
       // build must write nothing.
       args->insert(args->begin(), "--yes");
       return StoreBytes(t);
     },
     0, "설치화일 만들기를 완료했습니다."},
};

class CgbuildStoreTest : public CgbuildTest, public ::testing::WithParamInterface<StoreCase> {};

INSTANTIATE_TEST_SUITE_P(Stores, CgbuildStoreTest, ::testing::ValuesIn(kStoreCases),
                         [](const ::testing::TestParamInfo<StoreCase>& info) {
                           return std::string(info.param.label);
                         });

TEST_P(CgbuildStoreTest, StoreLeftByteForByte) {
  std::vector<std::string> extra;
  // Must come before the arguments are put together, as it both changes the store and fills extra.
  std::string expected = GetParam().prepare(*this, &extra);
  std::vector<std::string> args = {"--quiet", "--builder-dir", scratch.Host("builder"),
                                   scratch.Host("builder/CargoMkr.prj")};
  for (const std::string& arg : extra) {
    // Options go to the front; anything else goes behind the store's path, where Typo is read as a
    // project name.
    if (arg.rfind("--", 0) == 0)
      args.insert(args.begin(), arg);
    else
      args.push_back(arg);
  }
  ProgramRun run = RunCgbuild(args);
  EXPECT_EQ(run.status, GetParam().status) << run.err;
  EXPECT_NE(run.err.find(Utf8(GetParam().words)), std::string::npos) << run.err;
  // Compared inside EXPECT_TRUE so that a failure does not print the stores, one of which is over
  // 34 million bytes long.
  EXPECT_TRUE(StoreBytes(*this) == expected);
}

TEST_F(CgbuildTest, AnAcceptedDefaultIsTheOnlyValueWritten) {
  Set("OutputFolder", "");
  std::string before = StoreBytes(*this);
  ProgramRun run = RunCgbuild(Args({"--yes", "--quiet"}));
  EXPECT_EQ(run.status, 0) << run.err;
  std::string after = StoreBytes(*this);
  // The default output folder is in; no other key of the project was added.
  // The builder folder's letters A to Z in lower case, as the default is made.
  std::string folder = LowerAscii(scratch.Path("builder")) + "\\Release\\Demo";
  EXPECT_EQ(Get("Project1", "OutputFolder"), folder);
  EXPECT_EQ(Get("Project1", "LicenseInfo"), "<absent>");
  EXPECT_EQ(Get("Project1", "VolumeSize"), "<absent>");
  // The key was already there with an empty value, so the file may grow by the folder's length
  // alone: a folder of 40 characters adds 40 bytes.
  EXPECT_EQ(after.size() - before.size(), folder.size());
}

TEST_F(CgbuildTest, FolderThatIsNotThereLeavesTheStoreAlone) {
  std::string before = StoreBytes(*this);
  // The store is named with --store here because --from-folder takes the place of the project file
  // argument.
  ProgramRun run =
      RunCgbuild({"--no", "--quiet", "--builder-dir", scratch.Host("builder"), "--from-folder",
                  scratch.Host("missing"), "--store", scratch.Host("builder/CargoMkr.prj")});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find(Utf8("폴더를 찾을 수 없습니다.")), std::string::npos) << run.err;
  // The temporary project must not be entered before the folder has been found.
  EXPECT_TRUE(StoreBytes(*this) == before);
}

}  // namespace
}  // namespace test
}  // namespace cg
