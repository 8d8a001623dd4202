// cgpack: lists, verifies and extracts packages and uninstall information
// files from the command line.
//
//   cgpack list FILE          one line per block
//   cgpack verify FILE        exit 0 only when every block is whole
//   cgpack extract FILE DIR   every block into DIR
#include <stdio.h>

#include <string>
#include <vector>

#include "builder/cli/cgpack/package_inspect.h"
#include "platform/host_path.h"

namespace {

// Block names and paths are code page 949. Conversion to UTF-8 for the
// terminal belongs to the platform layer's terminal text, which is not there
// yet; until then the bytes go out as stored.
std::string ForTerminal(const std::string& text) { return text; }

int Usage() {
  fprintf(stderr,
          "usage: cgpack list FILE\n"
          "       cgpack verify FILE\n"
          "       cgpack extract FILE DIR\n");
  return 2;
}

bool ToWindowsPath(const char* argument, std::string* out) {
  char path[260];
  if (!cg::WindowsPathFromHost(argument, path, sizeof(path))) {
    fprintf(stderr, "cgpack: the path %s cannot be used\n", argument);
    return false;
  }
  *out = path;
  return true;
}

int Fail(const std::string& file, const std::string& reason) {
  fprintf(stderr, "cgpack: %s: %s\n", ForTerminal(file).c_str(), ForTerminal(reason).c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string command = argv[1];
  std::string file;
  std::string reason;
  if (command == "list" && argc == 3) {
    if (!ToWindowsPath(argv[2], &file)) return 1;
    std::vector<cg::BlockListing> blocks;
    bool ok = cg::ListBlocks(file, &blocks, &reason);
    for (const cg::BlockListing& b : blocks)
      printf("%s\n", ForTerminal(cg::FormatListing(b)).c_str());
    fflush(stdout);
    return ok ? 0 : Fail(argv[2], reason);
  }
  if (command == "verify" && argc == 3) {
    if (!ToWindowsPath(argv[2], &file)) return 1;
    if (!cg::VerifyPackage(file, &reason)) return Fail(argv[2], reason);
    printf("%s: ok\n", argv[2]);
    return 0;
  }
  if (command == "extract" && argc == 4) {
    std::string folder;
    if (!ToWindowsPath(argv[2], &file) || !ToWindowsPath(argv[3], &folder)) return 1;
    if (!cg::ExtractPackage(file, folder, &reason)) return Fail(argv[2], reason);
    return 0;
  }
  return Usage();
}
