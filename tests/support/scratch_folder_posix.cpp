// Native scratch folders live on C: of a fake prefix made per test.
#include "tests/support/scratch_folder.h"

#include <stdio.h>
#include <stdlib.h>

#include <memory>

#include "platform/host_path.h"
#include "tests/support/fake_prefix.h"

namespace cg {
namespace test {

namespace {
// One prefix per scratch folder; tests of one executable run one at a time.
std::unique_ptr<FakePrefix> prefix;
}  // namespace

ScratchFolder::ScratchFolder() {
  prefix.reset(new FakePrefix());
  host_ = prefix->DriveC() + "/Scratch";
  MakeHostFolders(host_);
  path_ = "C:\\Scratch";
  // D: is another folder of the prefix.
  MakeHostFolders(prefix->DriveD() + "/Elsewhere");
  elsewhere_ = "D:\\Elsewhere";
}

ScratchFolder::ScratchFolder(const std::string& stem) {
  prefix.reset(new FakePrefix());
  host_ = prefix->DriveC() + "/" + stem;
  MakeHostFolders(host_);
  path_ = "C:\\" + stem;
}

ScratchFolder::~ScratchFolder() { prefix.reset(); }

bool ScratchFolder::Write(const std::string& name, const std::string& bytes) const {
  char host[1024];
  if (!HostPathFromWindows(Child(name).c_str(), host, sizeof host)) return false;
  FILE* file = fopen(host, "wb");
  if (file == nullptr) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return fclose(file) == 0 && ok;
}

std::string ScratchFolder::Read(const std::string& name) const {
  char host[1024];
  if (!HostPathFromWindows(Child(name).c_str(), host, sizeof host)) return "<missing>";
  FILE* file = fopen(host, "rb");
  if (file == nullptr) return "<missing>";
  std::string bytes;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  fclose(file);
  return bytes;
}

ScopedVariable::ScopedVariable(const char* name, const char* value) : name_(name) {
  const char* old = getenv(name);
  hadOld_ = old != nullptr;
  if (old != nullptr) old_ = old;
  if (value != nullptr) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

ScopedVariable::~ScopedVariable() {
  if (hadOld_) {
    setenv(name_.c_str(), old_.c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

}  // namespace test
}  // namespace cg
