// The program is looked for on the PATH alone (not in the current folder
// first, where a file of that name could lie), and started with every
// argument quoted as the C runtime splits a command line.
#include <windows.h>

#include "builder/engine/sign_tool.h"

namespace cg {

namespace {

bool FindSignTool(std::string* program) {
  char path[32768];
  DWORD length = GetEnvironmentVariableA("PATH", path, sizeof path);
  if (length == 0 || length >= sizeof path) return false;
  char found[MAX_PATH];
  DWORD got = SearchPathA(path, kSignToolName, ".exe", sizeof found, found, nullptr);
  if (got == 0 || got >= sizeof found) return false;
  *program = found;
  return true;
}

// One argument as the C runtime reads it back: in quotes, a quote escaped,
// and the backslashes before a quote (or before the closing one) doubled.
std::string Quoted(const std::string& argument) {
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') backslashes = backslashes * 2 + 1;
    quoted.append(backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  return quoted + "\"";
}

}  // namespace

bool SignToolFound() {
  std::string program;
  return FindSignTool(&program);
}

SignToolRun RunSignTool(const std::vector<std::string>& arguments) {
  SignToolRun run;
  std::string program;
  run.found = FindSignTool(&program);
  if (!run.found) return run;
  std::string commandLine = Quoted(program);
  for (const std::string& argument : arguments) commandLine += " " + Quoted(argument);

  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return run;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  HANDLE input = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                             OPEN_EXISTING, 0, nullptr);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  PROCESS_INFORMATION process = {};
  BOOL started = CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE,
                                CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
  CloseHandle(writeEnd);
  if (input != INVALID_HANDLE_VALUE) CloseHandle(input);
  if (started) {
    run.started = true;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0)
      run.output.append(buffer, got);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    run.status = static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(readEnd);
  return run;
}

std::string SignToolPath(const std::string& windowsPath) { return windowsPath; }

}  // namespace cg
