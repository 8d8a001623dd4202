// The program is started with posix_spawnp, which looks it up on the PATH
// as a shell would, without a shell.
#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdlib.h>

#include "builder/engine/sign_tool.h"
#include "platform/host_path.h"

extern char** environ;

namespace cg {

// Walks the PATH folder by folder and accepts a regular file that this user may execute. An empty
// entry, as in "/bin::/usr/bin", stands for the current folder.
bool SignToolFound() {
  const char* path = getenv("PATH");
  std::string folders = path ? path : "";
  size_t start = 0;
  for (;;) {
    size_t end = folders.find(':', start);
    std::string folder = folders.substr(start, end == std::string::npos ? end : end - start);
    std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + kSignToolName;
    struct stat info;
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        access(candidate.c_str(), X_OK) == 0)
      return true;
    // Tested after the candidate, so the last folder, which has no colon behind it, is looked at
    // too.
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

SignToolRun RunSignTool(const std::vector<std::string>& arguments) {
  SignToolRun run;
  run.found = SignToolFound();
  if (!run.found) return run;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(kSignToolName));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  // posix_spawnp finds the end of the arguments by this null pointer. The other pointers lead into
  // arguments, which must stay unchanged until the spawn.
  argv.push_back(nullptr);
  int fds[2];
  // Close-on-exec keeps both pipe ends out of the child; the copies that dup2 makes as 1 and 2
  // stay open there.
  if (pipe2(fds, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  pid_t pid;
  int spawned = posix_spawnp(&pid, kSignToolName, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must go before the reading starts, or read would never see the end of
  // the output.
  close(fds[1]);
  if (spawned == 0) {
    run.started = true;
    char buffer[4096];
    ssize_t n;
    // Reads to the end before waiting: a child blocked on a full pipe would never exit.
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
      if (n > 0) run.output.append(buffer, static_cast<size_t>(n));
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal has no exit status and gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  close(fds[0]);
  return run;
}

std::string SignToolPath(const std::string& windowsPath) {
  char host[4096];
  if (!HostPathFromWindows(windowsPath.c_str(), host, sizeof host)) return std::string();
  return host;
}

}  // namespace cg
