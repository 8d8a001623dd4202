/*
 * Finds out whether a file ends in a readable Authenticode signature and, on request, whether the
 * digest stored there equals one computed from the file. The certificate table's place comes from
 * the PE header; the table is read whole, its first entry is parsed, and the same open file then
 * supplies the byte ranges to digest. Results gather in one struct step by step, so a failed
 * inspection can leave it partly filled. The check by the external tool shares none of this: it
 * runs a command and condenses the output into a short reason.
 */
#include "builder/cli/cgpack/signature_inspect.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include "builder/cli/cgpack/sha_digest.h"
#include "builder/engine/sign_tool.h"
#include "container/package_signature.h"
#include "platform/file_io.h"

namespace cg {

namespace {

uint32_t Le32(const uint8_t* p) {
  // Each byte is widened before its shift, since a byte of 0x80 or more moved up by 24 would not
  // fit a signed int. The bytes 78 56 34 12 give 0x12345678.
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Reads count bytes at offset; false when they are not all there.
bool ReadAt(FileHandle file, uint32_t offset, uint8_t* into, uint32_t count) {
  if (FileSeek(file, offset) != 0) return false;
  uint32_t got = 0;
  // A read may deliver less than was asked for, so the loop goes on from what it has. Zero or a
  // negative count fails the call, which also keeps a file that is too short from looping forever.
  while (got < count) {
    int32_t n = FileRead(file, into + got, count - got);
    if (n <= 0) return false;
    got += static_cast<uint32_t>(n);
  }
  return true;
}

// The file's Authenticode digest: every byte before the certificate table
// but the PE checksum and the table's directory entry, which signing fills.
bool FileDigest(FileHandle file, const PeSignatureFields& fields, DigestKind kind,
                std::vector<uint8_t>* digest) {
  Digest sum(kind);
  std::vector<uint8_t> buffer(1 << 16);
  // With the checksum at 216, the directory entry at 280 and the table at 5000, the ranges are 0
  // to 216, 220 to 280 and 288 to 5000, each without its end. They must stay in file order,
  // because the digest depends on the order of the bytes.
  struct Range {
    uint32_t from, to;
  } ranges[] = {{0, fields.checksumOffset},
                {fields.checksumOffset + 4, fields.directoryOffset},
                {fields.directoryOffset + 8, fields.tableOffset}};
  for (const Range& range : ranges) {
    for (uint32_t at = range.from; at < range.to;) {
      uint32_t count = range.to - at;
      // A range of 150000 bytes goes through the 64 KB buffer as 65536, 65536 and 18928 bytes.
      if (count > buffer.size()) count = static_cast<uint32_t>(buffer.size());
      if (!ReadAt(file, at, buffer.data(), count)) return false;
      sum.Update(buffer.data(), count);
      at += count;
    }
  }
  *digest = sum.Final();
  return true;
}

// The lines of osslsigncode's verification that say what failed.
std::string VerificationReason(const std::string& output) {
  std::string reason;
  int kept = 0;
  size_t start = 0;
  // At most three telling lines are joined with "; "; the others do not count towards the three.
  while (start < output.size() && kept < 3) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    std::string line = output.substr(start, end - start);
    // Moved on before the tests below, whose continue would otherwise come back to the same line
    // for good.
    start = end + 1;
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    line = line.substr(first);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    // The size test keeps size() - 8 from wrapping below zero on short lines, and asks for some
    // text in front of ": failed".
    bool telling = line.compare(0, 6, "Error:") == 0 ||
                   line.find("MISMATCH") != std::string::npos ||
                   (line.size() > 8 && line.compare(line.size() - 8, 8, ": failed") == 0);
    if (!telling) continue;
    if (!reason.empty()) reason += "; ";
    reason += SignToolReason(line);
    ++kept;
  }
  // Without a telling line the whole output is condensed instead, so the reason does not depend on
  // known wording.
  return reason.empty() ? SignToolReason(output) : reason;
}

}  // namespace

bool InspectPackageSignature(const std::string& path, uint32_t dataEnd, bool withDigest,
                             PackageSignatureInfo* info, std::string* reason) {
  *info = PackageSignatureInfo();
  PeSignatureFields fields = {};
  switch (FindPackageSignature(path.c_str(), dataEnd, &fields)) {
    case kSignatureNone:
    case kSignatureUnreadable:  // no PE head: nothing is signed
      return true;
    case kSignatureMisplaced:
      *reason = "the PE header names a certificate table of " + std::to_string(fields.tableSize) +
                " bytes at " + std::to_string(fields.tableOffset) +
                ", but the first volume does not end with it right behind the package's bytes "
                "(they end at " +
                std::to_string(dataEnd) + ")";
      return false;
    case kSignatureDamaged:
      *reason = "the certificate table at " + std::to_string(fields.tableOffset) +
                " is damaged: its entries do not fill its " + std::to_string(fields.tableSize) +
                " bytes";
      return false;
    case kSignatureAtEnd:
      break;
  }
  // Set before the table is read, so a false result from here on comes with present true and the
  // table's place filled in.
  info->present = true;
  info->tableOffset = fields.tableOffset;
  info->tableSize = fields.tableSize;
  FileHandle file = FileOpenRead(path.c_str());
  if (file == kNoFile) {
    *reason = "cannot open " + path;
    return false;
  }
  // The first entry is the signature; its length covers its 8-byte head.
  std::vector<uint8_t> entry(fields.tableSize);
  // The file is open now, so failures below only clear ok and run on to the single FileClose at
  // the end.
  bool ok = ReadAt(file, fields.tableOffset, entry.data(), fields.tableSize);
  // The head is little-endian: length in bytes 0 to 3, revision in 4 and 5, type in 6 and 7. After
  // a failed read the zeros go unused, as the first branch below takes that case.
  uint32_t length = ok ? Le32(entry.data()) : 0;
  uint32_t revision = ok ? entry[4] | entry[5] << 8 : 0;
  uint32_t type = ok ? entry[6] | entry[7] << 8 : 0;
  if (!ok) {
    *reason = "the certificate table cannot be read";
  } else if ((revision != kCertificateRevision1 && revision != kCertificateRevision2) ||
             type != kCertificateTypePkcsSignedData) {
    *reason = "the certificate table holds no Authenticode signature";
    ok = false;
  } else if (!ReadAuthenticode(entry.data() + kCertificateEntryHeadSize,
                               length - kCertificateEntryHeadSize, &info->authenticode, reason)) {
    *reason = "the signature cannot be read: " + *reason;
    ok = false;
  }
  if (ok && withDigest) {
    // Any other digest leaves digestChecked false and the call still succeeds, so digestMatches
    // means something only when digestChecked is set.
    const std::string& name = info->authenticode.digestName;
    if (name == "SHA1" || name == "SHA256") {
      std::vector<uint8_t> digest;
      if (!FileDigest(file, fields, name == "SHA1" ? DigestKind::kSha1 : DigestKind::kSha256,
                      &digest)) {
        *reason = "the signed bytes cannot be read";
        ok = false;
      } else {
        info->digestChecked = true;
        // A mismatch is a finding and not a failure: the function still returns true, and callers
        // must look at this flag.
        info->digestMatches = digest == info->authenticode.digest;
      }
    }
  }
  FileClose(file);
  return ok;
}

std::string FormatSignature(const PackageSignatureInfo& info) {
  if (!info.present) return "signature: none";
  const AuthenticodeInfo& a = info.authenticode;
  std::string line = "signature: " + a.subject + " (issued by " + a.issuer + "), " + a.digestName;
  // A checked signature reads like "signature: A (issued by B), SHA256 digest of the package's
  // bytes matches, certificate table of 512 bytes at 4096"; an unchecked one goes from the
  // digest's name straight to the table.
  if (info.digestChecked)
    line += info.digestMatches ? " digest of the package's bytes matches"
                               : " digest does not match the package's bytes";
  return line + ", certificate table of " + std::to_string(info.tableSize) + " bytes at " +
         std::to_string(info.tableOffset);
}

ToolVerification VerifyWithSignTool(const std::string& path, const std::string& caFile) {
  ToolVerification result;
  std::vector<std::string> arguments = {"verify"};
  if (!caFile.empty()) {
    arguments.push_back("-CAfile");
    arguments.push_back(SignToolPath(caFile));
  }
  arguments.push_back("-in");
  arguments.push_back(SignToolPath(path));
  for (const std::string& argument : arguments) {
    // Only a path can be empty here, the other arguments being literals. With run set, the caller
    // sees a failed verification and not a missing program, although nothing was started.
    if (argument.empty()) {
      result.run = true;
      result.reason = "a path cannot be handed to " + std::string(kSignToolName);
      return result;
    }
  }
  SignToolRun run = RunSignTool(arguments);
  // The untouched result has run false and no reason, which is how a missing program is told from
  // a failed verification.
  if (!run.found) return result;
  result.run = true;
  // The exit status counts only when the program really started.
  result.passed = run.started && run.status == 0;
  if (!result.passed)
    result.reason = run.started ? VerificationReason(run.output) : std::string("not started");
  return result;
}

}  // namespace cg
