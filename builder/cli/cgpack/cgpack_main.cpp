// cgpack: lists, verifies and extracts packages and uninstall information
// files from the command line.
//
//   cgpack list FILE                one line per block, then the signature
//   cgpack verify [--ca CERT] FILE  exit 0 only when every block is whole and
//                                   a signature covers them (checked by
//                                   osslsigncode too when it is installed)
//   cgpack extract FILE DIR         every block into DIR
//
// Texts inside are code page 949; the terminal gets UTF-8.
#include <string>
#include <vector>

#include "builder/cli/cgpack/package_inspect.h"
#include "platform/dll_search.h"
#include "platform/terminal_text.h"

namespace {

int Usage() {
  cg::WriteTerminal(true,
                    "usage: cgpack list FILE\n"
                    "       cgpack verify [--ca CERT] FILE\n"
                    "       cgpack extract FILE DIR\n");
  return 2;
}

void Say(bool error, const std::string& systemText) {
  cg::WriteTerminal(error, cg::SystemToTerminal(systemText) + "\n");
}

// The argument as a Windows path, or a message and false.
bool PathArgument(const cg::Argument& argument, std::string* path) {
  if (argument.path.empty()) {
    Say(true, "cgpack: the path " + argument.text + " cannot be used");
    return false;
  }
  *path = argument.path;
  return true;
}

int Fail(const std::string& file, const std::string& reason) {
  Say(true, "cgpack: " + file + ": " + reason);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  cg::LimitDllSearch();
  std::vector<cg::Argument> args = cg::ProgramArguments(argc, argv);
  if (args.size() < 2) return Usage();
  const std::string& command = args[0].text;
  std::string file;
  std::string reason;
  if (command == "list" && args.size() == 2) {
    if (!PathArgument(args[1], &file)) return 1;
    std::vector<cg::BlockListing> blocks;
    cg::PackageSignatureInfo signature;
    bool ok = cg::ListBlocks(file, &blocks, &reason, &signature);
    for (const cg::BlockListing& b : blocks) Say(false, cg::FormatListing(b));
    if (ok && signature.present) cg::WriteTerminal(false, cg::FormatSignature(signature) + "\n");
    return ok ? 0 : Fail(file, reason);
  }
  if (command == "verify" && (args.size() == 2 || (args.size() == 4 && args[1].text == "--ca"))) {
    std::string ca;
    if (args.size() == 4 && !PathArgument(args[2], &ca)) return 1;
    if (!PathArgument(args.back(), &file)) return 1;
    cg::PackageSignatureInfo signature;
    if (!cg::VerifyPackage(file, &reason, &signature)) return Fail(file, reason);
    Say(false, file + ": ok");
    if (!signature.present) return 0;
    cg::WriteTerminal(false, cg::FormatSignature(signature) + "\n");
    cg::ToolVerification tool = cg::VerifyWithSignTool(file, ca);
    if (!tool.run) {
      cg::WriteTerminal(false,
                        "osslsigncode verify: not run (osslsigncode is not installed); the "
                        "signature's certificates and cryptography are not checked\n");
      return 0;
    }
    if (!tool.passed)
      return Fail(file, "the signature does not verify with osslsigncode: " + tool.reason);
    cg::WriteTerminal(false, "osslsigncode verify: ok\n");
    return 0;
  }
  if (command == "extract" && args.size() == 3) {
    std::string folder;
    if (!PathArgument(args[1], &file) || !PathArgument(args[2], &folder)) return 1;
    if (!cg::ExtractPackage(file, folder, &reason)) return Fail(file, reason);
    return 0;
  }
  return Usage();
}
