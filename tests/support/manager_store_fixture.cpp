/*
 * Gives each test its own folder and works on the store files in it through plain stdio. Tests
 * hold Windows paths from Path or WriteStore, and HostPath turns them back just before a file is
 * opened. Value searches what Section parses, and Section works on the raw content from Bytes, so
 * no profile function takes part in the check.
 */
#include "tests/support/manager_store_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include "platform/host_path.h"
#endif

namespace cg {
namespace testing {

// Lets a test tell a missing key from one stored with an empty value.
const char kAbsent[] = "<absent>";

namespace {

#ifdef _WIN32
const char kSeparator = '\\';
#else
const char kSeparator = '/';
#endif

std::string TrimBlanks(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return "";
  size_t end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

// Only the letters A to Z are folded; other bytes must be equal, whatever the locale.
bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
    if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
    if (x != y) return false;
  }
  return true;
}

}  // namespace

void StoreFixture::SetUp() {
#ifdef _WIN32
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  char folder[MAX_PATH];
  std::snprintf(folder, sizeof folder, "%scgmgr%lu_%lu", temp, GetCurrentProcessId(),
                GetTickCount());
  CreateDirectoryA(folder, nullptr);
  folder_ = folder;
#else
  char pattern[] = "/tmp/cgmgrXXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  folder_ = pattern;
#endif
}

void StoreFixture::TearDown() {
#ifdef _WIN32
  std::string pattern = folder_ + "\\*";
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA(pattern.c_str(), &found);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      if (found.cFileName[0] != '.') DeleteFileA((folder_ + "\\" + found.cFileName).c_str());
    } while (FindNextFileA(find, &found));
    FindClose(find);
  }
  // Windows removes only an empty folder, so the files are deleted and the search handle is closed
  // first.
  RemoveDirectoryA(folder_.c_str());
#else
  std::string command = "rm -rf '" + folder_ + "'";
  if (std::system(command.c_str()) != 0) ADD_FAILURE() << "could not remove " << folder_;
#endif
}

std::string StoreFixture::Path(const std::string& name) const {
  std::string host = folder_ + kSeparator + name;
#ifdef _WIN32
  return host;
#else
  char windows[1024];
  EXPECT_TRUE(WindowsPathFromHost(host.c_str(), windows, sizeof windows)) << host;
  return windows;
#endif
}

std::string StoreFixture::HostPath(const std::string& path) const {
#ifdef _WIN32
  return path;
#else
  char host[1024];
  EXPECT_TRUE(HostPathFromWindows(path.c_str(), host, sizeof host)) << path;
  return host;
#endif
}

std::string StoreFixture::WriteStore(const std::string& name,
                                     const std::vector<std::string>& lines) {
  std::string path = Path(name);
  // Binary mode keeps the CRLF written below from being changed on the way to the disk.
  FILE* file = std::fopen(HostPath(path).c_str(), "wb");
  EXPECT_NE(file, nullptr) << path;
  // EXPECT_NE records the failure but does not return, so the null file has to be caught here.
  if (!file) return path;
  for (const std::string& line : lines) std::fprintf(file, "%s\r\n", line.c_str());
  std::fclose(file);
  return path;
}

bool StoreFixture::Exists(const std::string& path) const {
  FILE* file = std::fopen(HostPath(path).c_str(), "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

// A file that cannot be opened gives the same empty result as an empty file; Exists tells them
// apart.
std::string StoreFixture::Bytes(const std::string& path) const {
  std::string bytes;
  FILE* file = std::fopen(HostPath(path).c_str(), "rb");
  if (!file) return bytes;
  char chunk[4096];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  std::fclose(file);
  return bytes;
}

// Section names match without regard to ASCII case, and a repeated section adds its entries to the
// same list. For section "main", the lines "[Main]" and "Key = a=b" give the pair "Key" and "a=b",
// as only the first equals sign divides.
std::vector<std::pair<std::string, std::string>> StoreFixture::Section(
    const std::string& path, const std::string& section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  std::string text = Bytes(path);
  bool inside = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The last line counts even without a line feed.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string trimmed = TrimBlanks(line);
    if (!trimmed.empty() && trimmed[0] == '[') {
      size_t close = trimmed.find(']');
      // Without a closing bracket the count stays huge and substr takes the rest of the line as
      // the name.
      inside = EqualIgnoringAsciiCase(trimmed.substr(1, close - 1), section);
      continue;
    }
    size_t equals = line.find('=');
    if (inside && equals != std::string::npos)
      entries.emplace_back(TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1)));
  }
  return entries;
}

std::string StoreFixture::Value(const std::string& path, const std::string& section,
                                const std::string& key) const {
  // Of duplicate keys the first in file order wins.
  for (const auto& entry : Section(path, section))
    if (EqualIgnoringAsciiCase(entry.first, key)) return entry.second;
  return kAbsent;
}

}  // namespace testing
}  // namespace cg
