// Whole files read and written as byte strings, the files of a folder, and
// the folder of the running test program.
#pragma once

#include <string>
#include <vector>

namespace cg::test {

// Writes bytes into a new file (replacing one); true on success.
bool WriteTextFile(const std::string& path, const std::string& bytes);
// The whole file; empty when it cannot be read.
std::string ReadTextFile(const std::string& path);
// Names of the files (not folders) directly in folder whose names begin
// with prefix.
std::vector<std::string> FilesIn(const std::string& folder, const std::string& prefix = "");
// The SHA-256 of bytes in lower-case hex, as the system computes it.
std::string Sha256Hex(const std::string& bytes);
// The argument of an after-restart entry ("-i", "~i") for the file at path
// as it now is: its hash, a blank, the path.
std::string AfterRestartArgument(const std::string& path);
std::string TestProgramFolder();

}  // namespace cg::test
