/*
 * Checks the signing request before a build writes anything, then runs the external signing tool
 * on the finished temporary package and accepts its result only after comparing it with the input.
 * CheckSigning has to pass first, because SignPackage doesn't look at the certificate and key
 * files again. The tool writes to a second path, and that copy replaces the temporary file as the
 * last step. Failures go through Stop, which shows the message and gives the false that the caller
 * returns.
 */
#include "builder/engine/package_signing.h"

#include <string.h>

#include <vector>

#include "builder/engine/build_files.h"
#include "builder/engine/build_texts.h"
#include "builder/engine/sign_tool.h"
#include "builder/engine/text_format.h"
#include "container/package_signature.h"
#include "platform/file_io.h"
#include "settings/install_info_keys.h"

namespace cg {

namespace {

using build::Printf;

// A stop with its message; a build being cancelled says nothing more.
bool Stop(BuildHost& host, const std::string& text) {
  if (!host.CancelRequested())
    host.Message(MessageKind::kError, text + kTextBuildStops, kBuildCaption);
  return false;
}

// Windows shows a signed program's description; the signature keeps it as
// ASCII, so a title with other characters is left out (Windows then shows
// the file's name).
bool PlainTitle(const std::string& title) {
  // An empty title would add an option without a value, and the check for empty arguments in
  // SignPackage would then stop the build.
  if (title.empty()) return false;
  for (unsigned char c : title) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

// Whether signed holds exactly the bytes of unsigned up to dataEnd, but for
// the PE checksum and the certificate table's directory entry.
bool SameBytesButSignatureFields(const std::string& unsignedPath, const std::string& signedPath,
                                 uint32_t dataEnd, const PeSignatureFields& fields) {
  FileHandle a = FileOpenRead(unsignedPath.c_str());
  FileHandle b = FileOpenRead(signedPath.c_str());
  // If either file can't be opened, the loop is skipped and the result is false; whichever did
  // open is still closed below.
  bool same = a != kNoFile && b != kNoFile;
  std::vector<uint8_t> left(1 << 16), right(1 << 16);
  for (uint32_t at = 0; same && at < dataEnd;) {
    // With dataEnd 100000 the first round compares 65536 bytes and the second the remaining 34464.
    // Whatever lies behind dataEnd is not compared here.
    uint32_t count = dataEnd - at < left.size() ? dataEnd - at : static_cast<uint32_t>(left.size());
    // A short read counts as a difference, so a signed file that ends before dataEnd is refused.
    if (FileRead(a, left.data(), count) != static_cast<int32_t>(count) ||
        FileRead(b, right.data(), count) != static_cast<int32_t>(count)) {
      same = false;
      break;
    }
    for (uint32_t i = 0; i < count; ++i) {
      uint32_t offset = at + i;
      // Both ranges are half open: a checksum at offset 216 exempts bytes 216 to 219, and the
      // directory entry exempts eight bytes.
      bool field = (offset >= fields.checksumOffset && offset < fields.checksumOffset + 4) ||
                   (offset >= fields.directoryOffset && offset < fields.directoryOffset + 8);
      if (!field && left[i] != right[i]) {
        same = false;
        break;
      }
    }
    at += count;
  }
  if (a != kNoFile) FileClose(a);
  if (b != kNoFile) FileClose(b);
  return same;
}

}  // namespace

bool CheckSigning(BuildHost& host, const BuildState& state) {
  const SigningRequest& signing = state.signing;
  if (!signing.Requested()) return true;
  for (const std::string* file : {&signing.certificate, &signing.key, &signing.passwordFile}) {
    // An unnamed file is skipped, as the passphrase file is optional. A named one must exist and
    // also have a path form the tool can be given.
    if (!file->empty() && (!build::FileExists(*file) || SignToolPath(*file).empty()))
      return Stop(host, Printf(kTextSignFileMissing, file->c_str()));
  }
  if (!SignToolFound()) return Stop(host, kTextSignToolMissing);
  return true;
}

bool SignPackage(BuildHost& host, const BuildState& state, const PackageOutput& output,
                 uint32_t dataEnd) {
  const SigningRequest& signing = state.signing;
  host.ShowStatus(kStatusSigning);
  host.ShowCurrentItem("");
  const std::string& unsignedPath = output.TemporaryPath();
  const std::string& signedPath = output.SigningPath();
  // A copy left by an earlier run would otherwise pass the FileExists test below as this run's
  // output.
  build::RemoveFile(signedPath);
  std::vector<std::string> arguments = {"sign",
                                        "-h",
                                        "sha256",
                                        "-certs",
                                        SignToolPath(signing.certificate),
                                        "-key",
                                        SignToolPath(signing.key)};
  if (!signing.passwordFile.empty()) {
    // The passphrase stays in its file: a command line is seen by others.
    arguments.push_back("-readpass");
    arguments.push_back(SignToolPath(signing.passwordFile));
  }
  std::string title = state.installInfo.Read(kSectionGeneral, kInfoTitle);
  if (PlainTitle(title)) {
    arguments.push_back("-n");
    arguments.push_back(title);
  }
  if (!signing.url.empty()) {
    arguments.push_back("-i");
    arguments.push_back(signing.url);
  }
  // A fixed build time is the signing time too, so that a signed package
  // is as reproducible as the package it signs.
  if (state.buildTime.fixed) {
    arguments.push_back("-time");
    arguments.push_back(std::to_string(state.buildTime.epochSeconds));
  }
  arguments.push_back("-in");
  arguments.push_back(SignToolPath(unsignedPath));
  arguments.push_back("-out");
  arguments.push_back(SignToolPath(signedPath));
  // SignToolPath gives an empty string for a path it can't express. The tool hasn't run yet, so
  // there is no signed copy to remove.
  for (const std::string& argument : arguments) {
    if (argument.empty()) return Stop(host, Printf(kTextFileNotReplaced, state.outputPath.c_str()));
  }

  SignToolRun run = RunSignTool(arguments);
  if (!run.found) return Stop(host, kTextSignToolMissing);
  // Exit status 0 alone is not enough; the output file must exist too.
  if (!run.started || run.status != 0 || !build::FileExists(signedPath)) {
    build::RemoveFile(signedPath);
    std::string reason = SignToolReason(run.output);
    // The tool's own words come first. The last fallback is reached only when it started and
    // returned 0 but left no file.
    if (reason.empty()) {
      if (!run.started)
        reason = kTextSignToolNotStarted;
      else if (run.status != 0)
        reason = Printf(kTextSignToolStatus, run.status);
      else
        reason = kTextSignToolNoOutput;
    }
    return Stop(host, Printf(kTextSignFailed, state.outputPath.c_str(), reason.c_str()));
  }
  PeSignatureFields fields;
  // The order matters: the first call fills in the field offsets that the comparison exempts.
  if (FindPackageSignature(signedPath.c_str(), dataEnd, &fields) != kSignatureAtEnd ||
      !SameBytesButSignatureFields(unsignedPath, signedPath, dataEnd, fields)) {
    build::RemoveFile(signedPath);
    return Stop(host, Printf(kTextSignedFileBad, state.outputPath.c_str()));
  }
  // The signed bytes take over the temporary name, so the later rename into place picks them up.
  if (!build::ReplaceFileWith(signedPath, unsignedPath)) {
    build::RemoveFile(signedPath);
    return Stop(host, Printf(kTextFileNotReplaced, state.outputPath.c_str()));
  }
  return true;
}

}  // namespace cg
