/*
 * Makes a fresh folder under /tmp and keeps its host path beside its Windows path. The file
 * operations take relative names with backslashes, and Host turns these into slashes before the
 * standard library sees them. The destructor deletes the whole tree.
 */
#include "tests/support/build_scratch.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/host_path.h"

namespace cg {
namespace test {

BuildScratch::BuildScratch() {
  char pattern[] = "/tmp/cgbuild_test_XXXXXX";
  // mkdtemp writes the final name into its argument, so the pattern has to be a writable array.
  host_ = mkdtemp(pattern);
  char windows[4096];
  WindowsPathFromHost(host_.c_str(), windows, sizeof windows);
  windows_ = windows;
  // Both paths must be set by now, and the folder has to exist before TEMP names it.
  MakeFolder("temp");
  setenv("TEMP", Path("temp").c_str(), 1);
}

BuildScratch::~BuildScratch() {
  std::error_code ignored;
  // Read-only files made by a test must not keep the folder alive.
  for (auto& entry : std::filesystem::recursive_directory_iterator(host_, ignored))
    chmod(entry.path().c_str(), 0755);
  std::filesystem::remove_all(host_, ignored);
}

std::string BuildScratch::Path(const std::string& relative) const {
  return relative.empty() ? windows_ : windows_ + "\\" + relative;
}

std::string BuildScratch::Host(const std::string& relative) const {
  std::string host = host_ + "/" + relative;
  for (char& c : host)
    if (c == '\\') c = '/';
  return host;
}

void BuildScratch::WriteFile(const std::string& relative, const std::string& bytes) const {
  std::filesystem::path path = Host(relative);
  std::filesystem::create_directories(path.parent_path());
  // The unnamed stream is closed at the end of the statement, so a test can read the file right
  // away.
  std::ofstream(path, std::ios::binary) << bytes;
}

void BuildScratch::MakeFolder(const std::string& relative) const {
  std::filesystem::create_directories(Host(relative));
}

std::string BuildScratch::ReadFile(const std::string& relative) const {
  std::ifstream in(Host(relative), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool BuildScratch::Exists(const std::string& relative) const {
  return std::filesystem::exists(Host(relative));
}

}  // namespace test
}  // namespace cg
