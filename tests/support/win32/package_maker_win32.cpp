/*
 * Builds a setup package by writing a one-project store and running cgbuild.exe on it, and checks
 * files with cgpack.exe. Both programs go through RunCaptured, which sends their output to a file,
 * waits for them to end and for the file to be released, then reads and deletes it. The result
 * therefore carries the exit code together with the text a failing test needs to print.
 */
#include "tests/support/win32/package_maker.h"

#include <stdio.h>
#include <windows.h>

namespace cg::test {

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  FILE* file = fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Buffered bytes may reach the disk only at the close, so its result counts as well as that of
  // fwrite.
  return fclose(file) == 0 && ok;
}

// A file that cannot be opened and an empty file both give an empty string; FileExists tells them
// apart.
std::string ReadFileBytes(const std::string& path) {
  std::string bytes;
  FILE* file = fopen(path.c_str(), "rb");
  if (!file) return bytes;
  char buffer[4096];
  size_t count;
  while ((count = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
  fclose(file);
  return bytes;
}

bool FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

namespace {

// The first key of that name wins, and a missing one gives an empty string.
std::string ValueOf(const ProjectKeys& keys, const std::string& name) {
  for (const auto& key : keys)
    if (key.first == name) return key.second;
  return "";
}

// Waits up to ten seconds until no process holds path open any longer.
// Under Wine the output file of a console program is still held a moment
// after the program has ended (nearly every time): until then its output
// may be incomplete, and the file cannot be deleted or made again.
void WaitUntilReleased(const std::string& path) {
  for (int attempt = 0; attempt < 500; ++attempt) {
    // Share mode 0 asks for sole use, so the open fails with a sharing violation while another
    // handle to the file is open.
    HANDLE alone = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (alone != INVALID_HANDLE_VALUE) {
      CloseHandle(alone);
      return;
    }
    // Any other error, such as a missing file, would not be cured by waiting. The 500 attempts at
    // 20 ms make up the ten seconds.
    if (GetLastError() != ERROR_SHARING_VIOLATION) return;
    Sleep(20);
  }
}

}  // namespace

// A program still running after two minutes is ended, so that it holds no
// file of the next case; the reason of a -1 is in *output.
int RunCaptured(const std::string& commandLine, const std::string& outputPath,
                std::string* output) {
  // TRUE makes the file handle inheritable; together with the TRUE passed to CreateProcessA it
  // lets the child write to it.
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE out = CreateFileA(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) {
    *output = "cannot create " + outputPath + " (error " + std::to_string(GetLastError()) + ")";
    return -1;
  }
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = out;
  startup.hStdError = out;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION process = {};
  // CreateProcessA takes a writable command line, so it gets a copy instead of the caller's const
  // string.
  std::string line = commandLine;
  BOOL started = CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                nullptr, nullptr, &startup, &process);
  // Taken before CloseHandle, which could replace the error code.
  DWORD startError = GetLastError();
  // The child has its own inherited copy. If this one stayed open, WaitUntilReleased would meet
  // our own handle and wait its full time.
  CloseHandle(out);
  if (!started) {
    *output = "cannot start " + commandLine + " (error " + std::to_string(startError) + ")";
    return -1;
  }
  bool ended = WaitForSingleObject(process.hProcess, 120000) == WAIT_OBJECT_0;
  if (!ended) {
    TerminateProcess(process.hProcess, 1);
    // TerminateProcess only starts the ending, so a second wait of up to ten seconds lets the
    // process go before its output is read.
    WaitForSingleObject(process.hProcess, 10000);
  }
  // Stays -1 if the exit code cannot be read.
  DWORD code = static_cast<DWORD>(-1);
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  WaitUntilReleased(outputPath);
  *output = ReadFileBytes(outputPath);
  DeleteFileA(outputPath.c_str());
  if (!ended) {
    *output += "\n(still running after two minutes: ended)";
    return -1;
  }
  return static_cast<int>(code);
}

// "/work/cgbuild.exe" becomes "Z:\work\cgbuild.exe".
std::string HostProgram(const char* hostPath) {
  std::string path = "Z:" + std::string(hostPath);
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

MadePackage BuildPackage(const std::string& storeFolder, const ProjectKeys& keys,
                         const std::string& options) {
  MadePackage made;
  // The first section makes Project1 the active project and names it E2E; the caller's keys then
  // follow in the section of that project.
  std::string store = "[Project]\r\nActiveProject=Project1\r\nProject1=E2E\r\n[Project1]\r\n";
  for (const auto& key : keys) store += key.first + "=" + key.second + "\r\n";
  std::string storePath = storeFolder + "\\CargoMkr.prj";
  if (!WriteFileBytes(storePath, store)) {
    made.output = "cannot write " + storePath;
    return made;
  }
  // Paths are quoted because folder names may hold spaces; options is inserted as it stands, so
  // the caller quotes its parts.
  std::string command = "\"" + HostProgram(CG_CGBUILD_EXE) + "\" --yes --quiet " + options +
                        " --builder-dir \"" + storeFolder + "\" \"" + storePath + "\"";
  int code = RunCaptured(command, storeFolder + "\\cgbuild.out", &made.output);
  // Set even when the build fails, so a test can still name the file it expected.
  made.setupPath = ValueOf(keys, "OutputFolder") + "\\" + ValueOf(keys, "OutputFilename");
  // An exit code of 0 is not enough: the first volume must also be there.
  made.built = code == 0 && GetFileAttributesA(made.setupPath.c_str()) != INVALID_FILE_ATTRIBUTES;
  // cgbuild says nothing when quiet; a failure message needs its status.
  if (!made.built) made.output += "\n(cgbuild exit code " + std::to_string(code) + ")";
  return made;
}

int VerifyWithCgpack(const std::string& path, const std::string& scratchFolder,
                     std::string* output) {
#ifdef CG_CGPACK_EXE
  std::string command = "\"" + HostProgram(CG_CGPACK_EXE) + "\" verify \"" + path + "\"";
  return RunCaptured(command, scratchFolder + "\\cgpack.out", output);
#else
  *output = "cgpack.exe is not part of this build";
  // The same -1 as a program that could not start, with the reason in *output.
  return -1;
#endif
}

}  // namespace cg::test
