// What an Authenticode signature says, read from the PKCS #7 signed data of
// a certificate table entry: the digest it signs of the file and who signed
// it. Nothing here checks the signature's cryptography (osslsigncode does);
// it tells what the signature claims, so that cgpack can compare the digest
// with the file's and name the signer.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

namespace cg {

struct AuthenticodeInfo {
  std::string digestName;       // "SHA256", "SHA1", ... or the algorithm's dotted number
  std::vector<uint8_t> digest;  // of the file, as the signature states it
  // The signer's certificate, as "/CN=.../O=..." in UTF-8 (control
  // characters and bytes that are no UTF-8 shown as \xNN).
  std::string subject;
  std::string issuer;
};

// Reads the signed data of one certificate table entry (its bytes after the
// 8-byte entry head). False with a reason when they are no Authenticode
// signature that can be read.
bool ReadAuthenticode(const uint8_t* data, size_t size, AuthenticodeInfo* info,
                      std::string* reason);

}  // namespace cg
