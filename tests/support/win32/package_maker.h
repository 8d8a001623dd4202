// Packages for whole-installation tests, made as an author makes them: a
// project store written with the project's keys, then cgbuild.exe run on it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace cg::test {

using ProjectKeys = std::vector<std::pair<std::string, std::string>>;

struct MadePackage {
  bool built = false;
  std::string setupPath;  // the first volume
  std::string output;     // what cgbuild printed, for failure messages
};

// Writes a store "CargoMkr.prj" into storeFolder with one project (keys
// are code page 949 text, as the system's texts are) and runs cgbuild.exe
// on it with every question answered yes. OutputFolder and OutputFilename
// must be among the keys. options go before the store on cgbuild's
// command line.
MadePackage BuildPackage(const std::string& storeFolder, const ProjectKeys& keys,
                         const std::string& options = "");

// Runs cgpack.exe verify on a setup file or an uninstall information file;
// its exit code (0 when every block reads back whole), output in *output.
int VerifyWithCgpack(const std::string& path, const std::string& scratchFolder,
                     std::string* output);

// Runs commandLine (the program's path first, quoted where needed) with
// standard output and standard error in outputPath, waits up to two
// minutes, reads the output into *output and deletes the file; the exit
// code, or -1 when it could not start or was still running (then ended,
// so it holds no file of the next case), with the reason in *output.
int RunCaptured(const std::string& commandLine, const std::string& outputPath, std::string* output);

// A program or file of this build tree, named by its host path, in Windows
// form (Z: is the host's root).
std::string HostProgram(const char* hostPath);

// Writes bytes to path, replacing the file; false when it cannot.
bool WriteFileBytes(const std::string& path, const std::string& bytes);
std::string ReadFileBytes(const std::string& path);
// An existing file, not a folder.
bool FileExists(const std::string& path);

}  // namespace cg::test
