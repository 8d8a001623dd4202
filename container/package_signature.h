// A signed setup file: Authenticode puts its certificate table behind the
// last byte of the file and points at it from the PE header of the runtime
// at the head. Only the first volume (the program that Windows starts) is
// signed; the table follows the package's own bytes of that volume, after
// zero bytes up to the next multiple of 8, and the volume arithmetic stays
// as the package header says. This tells such a table from anything else
// behind a package. Lean: no allocation, results as values.
#pragma once

#include <stdint.h>

namespace cg {

// The certificate table's entries start on 8-byte boundaries.
const uint32_t kCertificateAlignment = 8;
// An entry's head: its length (4), revision (2) and type (2).
const uint32_t kCertificateEntryHeadSize = 8;
const uint16_t kCertificateRevision1 = 0x0100;
const uint16_t kCertificateRevision2 = 0x0200;
const uint16_t kCertificateTypePkcsSignedData = 0x0002;

// The fields of a PE header that signing changes, where they are in the
// file and what the certificate table's directory entry holds.
struct PeSignatureFields {
  uint32_t checksumOffset;   // the 4-byte image checksum
  uint32_t directoryOffset;  // the 8-byte directory entry: file offset, size
  uint32_t tableOffset;      // 0 when the file is not signed
  uint32_t tableSize;
};

// Reads the fields from the first size bytes of a file (the PE headers lie
// within them); 0, or -1 when these bytes hold no PE image with a
// certificate table directory entry.
int ReadPeSignatureFields(const uint8_t* head, uint32_t size, PeSignatureFields* fields);

enum SignatureLayout {
  kSignatureNone = 0,         // the directory entry is empty
  kSignatureAtEnd = 1,        // a whole certificate table right behind the package's bytes
  kSignatureMisplaced = -1,   // the entry points elsewhere, or other bytes lie in between
  kSignatureDamaged = -2,     // the table's entries do not fill it as their lengths say
  kSignatureUnreadable = -3,  // no PE header, or the file cannot be read
};

// Where the certificate table of the first volume at path lies. dataEnd is
// where the package's own bytes end in that file: the total size of a
// single volume, the volume size of a split package. fields is filled
// whenever the PE header could be read.
SignatureLayout FindPackageSignature(const char* path, uint32_t dataEnd, PeSignatureFields* fields);

}  // namespace cg
