// Native scratch folders live on C: of a fake prefix made per test.
#include "tests/unit/platform/scratch_folder.h"

#include <memory>

#include "platform/host_path.h"
#include "tests/unit/platform/fake_prefix.h"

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

}  // namespace test
}  // namespace cg
