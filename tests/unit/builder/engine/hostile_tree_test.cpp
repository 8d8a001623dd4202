// Source trees that no package can hold as the author sees them: each is
// refused by the scan with its path named, before anything is written, and
// the old package stays as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "builder/engine/default_wizard_bitmap.h"
#include "builder/engine/package_build.h"
#include "platform/terminal_text.h"
#include "settings/profile.h"
#include "tests/unit/builder/engine/build_fixture.h"

extern char** environ;

namespace cg {
namespace test {
namespace {

struct HostileCase {
  const char* label;
  // Makes the fault below the scratch folder; false when this machine
  // cannot make it (a device needs root).
  std::function<bool(const BuildScratch&)> make;
  // The entry named first in the message (scratch-relative, Windows form).
  const char* path;
  const char* words;
  // The fault is one of permissions, which root does not meet: run as root,
  // the build runs as an unprivileged user.
  bool unprivileged = false;
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.label; }

bool Link(const BuildScratch& s, const char* target, const char* at) {
  return symlink(target, s.Host(at).c_str()) == 0;
}

std::function<bool(const BuildScratch&)> FileNamed(std::string name) {
  return [name](const BuildScratch& s) {
    s.WriteFile("src\\" + name, "x");
    return true;
  };
}

const std::string kLong = std::string(200, 'a') + "\\" + std::string(52, 'b');

const HostileCase kCases[] = {
    {"Colon", FileNamed("a:b.txt"), "src\\a:b.txt", "이름에는 Windows에서 쓸 수 없는 글자가"},
    {"Star", FileNamed("a*b"), "src\\a*b", "이름에는 Windows에서 쓸 수 없는 글자가"},
    {"Question", FileNamed("a?b"), "src\\a?b", "이름에는 Windows에서 쓸 수 없는 글자가"},
    {"Quote", FileNamed("a\"b"), "src\\a\"b", "이름에는 Windows에서 쓸 수 없는 글자가"},
    {"Angles", FileNamed("<b>"), "src\\<b>", "이름에는 Windows에서 쓸 수 없는 글자가"},
    {"Bar", FileNamed("a|b"), "src\\a|b", "이름에는 Windows에서 쓸 수 없는 글자가"},
    {"Control", FileNamed("bell\x07"), "src\\bell\x07", "이름에는 Windows에서 쓸 수 없는 글자가"},
    {"TrailingDot", FileNamed("name."), "src\\name.", "점이나 빈칸으로 끝나므로"},
    {"TrailingBlank", FileNamed("name "), "src\\name ", "점이나 빈칸으로 끝나므로"},
    {"Con", FileNamed("CON"), "src\\CON", "장치 이름이므로"},
    {"NulLower", FileNamed("nul"), "src\\nul", "장치 이름이므로"},
    {"AuxWithExtension", FileNamed("aux.txt"), "src\\aux.txt", "장치 이름이므로"},
    {"Lpt1", FileNamed("LPT1"), "src\\LPT1", "장치 이름이므로"},
    {"Com1Log", FileNamed("com1.log"), "src\\com1.log", "장치 이름이므로"},
    {"DeviceFolder",
     [](const BuildScratch& s) {
       s.WriteFile("src\\Aux\\inside.txt", "x");
       return true;
     },
     "src\\Aux", "폴더의 이름은 Windows의 장치 이름이므로"},
    {"CaseCollision",
     [](const BuildScratch& s) {
       s.WriteFile("src\\README.TXT", "another read me");
       return true;
     },
     "src\\readme.txt", "는 대소문자만 다른 이름이므로"},
    {"NoCodePageForm",
     [](const BuildScratch& s) {
       s.WriteFile("src\\smile\xF0\x9F\x98\x80.txt", "x");
       return true;
     },
     "src\\smile?.txt", "코드 페이지 949로 나타낼 수 없는 글자가"},
    {"BlockNameTooLong",
     [](const BuildScratch& s) {
       s.WriteFile("src\\" + kLong, "x");
       return true;
     },
     nullptr, "경로가 너무 깁니다. 소스 폴더 안의 경로는 251 바이트를"},
    {"LinkToItsOwnFolder", [](const BuildScratch& s) { return Link(s, ".", "src/self"); },
     "src\\self", "폴더는 자신을 담고 있는 '"},
    {"LinkToTheParent",
     [](const BuildScratch& s) {
       s.MakeFolder("src\\deep");
       return Link(s, "..", "src/deep/up");
     },
     "src\\deep\\up", "폴더는 자신을 담고 있는 '"},
    {"TwoLinksToItsOwnFolder",
     [](const BuildScratch& s) { return Link(s, ".", "src/l1") && Link(s, ".", "src/l2"); },
     "src\\l1", "폴더는 자신을 담고 있는 '"},
    {"Fifo", [](const BuildScratch& s) { return mkfifo(s.Host("src/pipe").c_str(), 0644) == 0; },
     "src\\pipe", "화일이나 폴더가 아니므로(FIFO, 소켓 또는 장치)"},
    {"Socket",
     [](const BuildScratch& s) {
       int fd = socket(AF_UNIX, SOCK_STREAM, 0);
       sockaddr_un address = {};
       address.sun_family = AF_UNIX;
       std::string path = s.Host("src/sock");
       if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
       path.copy(address.sun_path, path.size());
       bool ok = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
       close(fd);
       return ok;
     },
     "src\\sock", "화일이나 폴더가 아니므로(FIFO, 소켓 또는 장치)"},
    {"Device",
     [](const BuildScratch& s) {
       return mknod(s.Host("src/null").c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0;
     },
     "src\\null", "화일이나 폴더가 아니므로(FIFO, 소켓 또는 장치)"},
    {"DanglingLink", [](const BuildScratch& s) { return Link(s, "nowhere", "src/dangling"); },
     "src\\dangling", "링크가 가리키는 곳이 없거나"},
    {"LinkCircle",
     [](const BuildScratch& s) { return Link(s, "b", "src/a") && Link(s, "a", "src/b"); }, "src\\a",
     "링크가 가리키는 곳이 없거나"},
    {"UnreadableFile",
     [](const BuildScratch& s) {
       s.WriteFile("src\\secret.txt", "x");
       return chmod(s.Host("src/secret.txt").c_str(), 0) == 0;
     },
     "src\\secret.txt", "화일을 읽을 수 없습니다.", true},
    {"UnreadableFolder",
     [](const BuildScratch& s) {
       s.WriteFile("src\\closed\\inside.txt", "x");
       return chmod(s.Host("src/closed").c_str(), 0) == 0;
     },
     "src\\closed", "폴더의 내용을 읽을 수 없습니다.", true},
};

// What a build run as another program said and how it ended.
struct ProgramRun {
  int status = -1;
  std::string err;  // standard error, UTF-8
};

constexpr uid_t kNobody = 65534;

// Root reads a file whatever its mode says, so a fault of permissions is
// only met by another user: the scratch folder is handed to the user
// nobody, and cgbuild builds the fixture's project from a store there as
// that user.
ProgramRun BuildAsNobody(const BuildScratch& scratch, const MemoryProject& project) {
  ProgramRun run;
#ifdef CG_CGBUILD
  std::string store = scratch.Path("builder\\CargoMkr.prj");
  WriteText("WindowPos", "XPos", "", store.c_str());
  WriteText("Project", "ActiveProject", "Project1", store.c_str());
  WriteText("Project", "Project1", project.displayName.c_str(), store.c_str());
  for (const auto& key : project.keys)
    WriteText("Project1", key.first.c_str(), key.second.c_str(), store.c_str());
  FlushStore(store.c_str());
  std::string root = scratch.Host("");
  if (lchown(root.c_str(), kNobody, kNobody) != 0) return run;
  for (auto& entry : std::filesystem::recursive_directory_iterator(
           root, std::filesystem::directory_options::skip_permission_denied))
    if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) return run;

  std::string builder = scratch.Host("builder");
  std::string storeHost = scratch.Host("builder/CargoMkr.prj");
  std::vector<const char*> argv = {
      "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",  "--",   CG_CGBUILD, "--yes",
      "--quiet", "--builder-dir", builder.c_str(), storeHost.c_str(), nullptr};
  int fds[2];
  if (pipe(fds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  pid_t pid;
  int spawned = posix_spawnp(&pid, "setpriv", &actions, nullptr,
                             const_cast<char* const*>(argv.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned == 0) {
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) run.err.append(buffer, n);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  close(fds[0]);
#else
  (void)scratch;
  (void)project;
  run.err = "this tree has no cgbuild";
#endif
  return run;
}

class HostileTreeTest : public BuildFixture, public ::testing::WithParamInterface<HostileCase> {
 protected:
  HostileTreeTest() {
    runtime_.assign(65536, 0);
    images_.runtime = runtime_.data();
    images_.runtimeSize = static_cast<uint32_t>(runtime_.size());
    images_.wizardBitmap = DefaultWizardBitmap();
    scratch.WriteFile("out\\setup.exe", "old package");
  }

  BuildOutcome Build() {
    return BuildProject(host, project, scratch.Path("builder"), images_, &state);
  }

  // The old package alone in the output folder, no temporary file anywhere.
  void ExpectOutputsUnchanged() {
    std::vector<std::string> left;
    for (auto& entry : std::filesystem::directory_iterator(scratch.Host("out")))
      left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, std::vector<std::string>({"old.exe", "setup.exe"}));
    EXPECT_EQ(scratch.ReadFile("out/setup.exe"), "old package");
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Host("temp")));
  }

  std::vector<uint8_t> runtime_;
  BuildImages images_;
};

INSTANTIATE_TEST_SUITE_P(Trees, HostileTreeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                           return std::string(info.param.label);
                         });

TEST_P(HostileTreeTest, RefusedByTheScanWithItsPath) {
  const HostileCase& c = GetParam();
  if (!c.make(scratch)) GTEST_SKIP() << "this machine cannot make the case";
  if (c.unprivileged && geteuid() == 0) {
    ProgramRun run = BuildAsNobody(scratch, project);
    EXPECT_EQ(run.status, 1) << run.err;
    std::string path = scratch.Path(c.path);
    EXPECT_NE(run.err.find(SystemToTerminal("설치화일 만들기: '" + path + "' " + c.words +
                                            "\n\n설치화일 만들기를 중단합니다.")),
              std::string::npos)
        << run.err;
    ExpectOutputsUnchanged();
    return;
  }
  EXPECT_EQ(Build(), BuildOutcome::kRefused);
  ASSERT_FALSE(host.events.empty());
  const std::string& message = host.events.back();
  std::string path = c.path ? scratch.Path(c.path) : scratch.Path("src\\" + kLong);
  EXPECT_EQ(message.find("error: '" + path + "'"), 0u) << message;
  EXPECT_NE(message.find(c.words), std::string::npos) << message;
  EXPECT_NE(message.find("\n\n설치화일 만들기를 중단합니다."), std::string::npos) << message;
  if (std::string(c.label) == "CaseCollision") {
    EXPECT_NE(message.find("'" + scratch.Path("src\\README.TXT") + "'"), std::string::npos)
        << message;
  }
  ExpectOutputsUnchanged();
}

TEST_F(HostileTreeTest, FileThatChangesDuringTheBuildIsRefused) {
  for (const char* change : {"grows", "shrinks"}) {
    SCOPED_TRACE(change);
    scratch.WriteFile("src\\log.txt", std::string(5000, 'x'));
    host.onStatus = [&](const std::string& status) {
      if (status.find("폴더의 내용을 압축하는 중입니다") == std::string::npos) return;
      scratch.WriteFile("src\\log.txt",
                        std::string(std::string(change) == "grows" ? 9000 : 10, 'y'));
    };
    BuildState fresh;
    state = fresh;
    host.events.clear();
    EXPECT_EQ(Build(), BuildOutcome::kFailed);
    ASSERT_FALSE(host.events.empty());
    EXPECT_EQ(host.events.back(), "error: '" + scratch.Path("src\\log.txt") +
                                      "' 화일이 설치화일을 만드는 동안 바뀌었습니다.\n\n설치화일 "
                                      "만들기를 중단합니다.");
    ExpectOutputsUnchanged();
  }
}

}  // namespace
}  // namespace test
}  // namespace cg
