/*
 * Finds the certificate table entry in a file's PE headers and classifies where that table lies
 * relative to the package's end. FindPackageSignature loads up to 4096 bytes from the front, has
 * ReadPeSignatureFields take the fields from memory, then returns to the file for the padding and
 * the entry heads. The result starts as unreadable, and the later loops go on only while it still
 * says kSignatureAtEnd.
 */
#include "container/package_signature.h"

#include "platform/file_io.h"

namespace cg {

namespace {

// The DOS header's pointer to the PE signature.
const uint32_t kPeOffsetField = 0x3C;
const uint32_t kFileHeaderSize = 20;
const uint16_t kPe32Magic = 0x10B;
const uint16_t kPe32PlusMagic = 0x20B;
const uint32_t kCertificateDirectory = 4;
// Enough of the file's head for the PE headers of any image we write.
const uint32_t kHeadRead = 4096;

// Returns 32 bits so that Le32 can shift the upper half by 16 without leaving the unsigned range.
uint32_t Le16(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8;
}

uint32_t Le32(const uint8_t* p) { return Le16(p) | Le16(p + 2) << 16; }

// Reads exactly count bytes at offset; 0 or -1.
int ReadAt(FileHandle file, uint32_t offset, uint8_t* into, uint32_t count) {
  if (FileSeek(file, offset) != 0) return -1;
  uint32_t got = 0;
  // A read may deliver less than asked, so the rest is requested again; the end of the file before
  // count bytes is a failure.
  while (got < count) {
    int32_t n = FileRead(file, into + got, count - got);
    if (n <= 0) return -1;
    got += static_cast<uint32_t>(n);
  }
  return 0;
}

}  // namespace

int ReadPeSignatureFields(const uint8_t* head, uint32_t size, PeSignatureFields* fields) {
  if (size < kPeOffsetField + 4 || head[0] != 'M' || head[1] != 'Z') return -1;
  uint32_t pe = Le32(head + kPeOffsetField);
  // Unsigned arithmetic below stays in range: pe is bounded first.
  if (pe > size || size - pe < 4 + kFileHeaderSize + 2) return -1;
  if (head[pe] != 'P' || head[pe + 1] != 'E' || head[pe + 2] != 0 || head[pe + 3] != 0) return -1;
  uint32_t optionalSize = Le16(head + pe + 4 + 16);
  uint32_t optional = pe + 4 + kFileHeaderSize;
  uint32_t magic = Le16(head + optional);
  uint32_t countField, directories;
  if (magic == kPe32Magic) {
    countField = 92;
    directories = 96;
  } else if (magic == kPe32PlusMagic) {
    countField = 108;
    directories = 112;
  } else {
    return -1;
  }
  // The entry starts at 96 + 32 = 128 in a PE32 optional header and at 112 + 32 = 144 in a PE32+
  // one.
  uint32_t entry = directories + 8 * kCertificateDirectory;
  if (optionalSize < entry + 8 || size - optional < entry + 8) return -1;
  // The header states how many directory entries it has; with 4 or fewer, index 4 does not exist
  // even if the bytes are there.
  if (Le32(head + optional + countField) <= kCertificateDirectory) return -1;
  fields->checksumOffset = optional + 64;
  fields->directoryOffset = optional + entry;
  fields->tableOffset = Le32(head + optional + entry);
  fields->tableSize = Le32(head + optional + entry + 4);
  return 0;
}

SignatureLayout FindPackageSignature(const char* path, uint32_t dataEnd,
                                     PeSignatureFields* fields) {
  FileHandle file = FileOpenRead(path);
  if (file == kNoFile) return kSignatureUnreadable;
  uint8_t head[kHeadRead];
  uint32_t length = FileLength(file);
  uint32_t headSize = length < kHeadRead ? length : kHeadRead;
  SignatureLayout layout = kSignatureUnreadable;
  if (length != 0xFFFFFFFFu && ReadAt(file, 0, head, headSize) == 0 &&
      ReadPeSignatureFields(head, headSize, fields) == 0) {
    // The table must start at the first multiple of 8 at or after dataEnd and run to the end of
    // the file. With dataEnd 1001 only offset 1008 passes; with dataEnd 1000 only 1000 does.
    uint32_t offset = fields->tableOffset;
    uint32_t size = fields->tableSize;
    if (offset == 0 && size == 0) {
      layout = kSignatureNone;
    } else if (offset < dataEnd || offset - dataEnd >= kCertificateAlignment ||
               offset % kCertificateAlignment != 0 || offset > length || length - offset != size ||
               size < kCertificateEntryHeadSize) {
      layout = kSignatureMisplaced;
    } else {
      layout = kSignatureAtEnd;
      // The bytes that bring the package to the boundary are zeros.
      uint8_t pad[kCertificateAlignment];
      // At most 7, by the distance check above, so the bytes fit into pad.
      uint32_t padSize = offset - dataEnd;
      if (padSize > 0 && ReadAt(file, dataEnd, pad, padSize) != 0) layout = kSignatureUnreadable;
      for (uint32_t i = 0; layout == kSignatureAtEnd && i < padSize; ++i) {
        if (pad[i] != 0) layout = kSignatureMisplaced;
      }
      // Each entry's length covers its head; the next one starts on the
      // boundary after it, and the last one ends the table.
      uint32_t at = 0;
      while (layout == kSignatureAtEnd && at < size) {
        uint8_t entry[kCertificateEntryHeadSize];
        if (size - at < kCertificateEntryHeadSize ||
            ReadAt(file, offset + at, entry, sizeof entry) != 0) {
          layout = kSignatureDamaged;
          break;
        }
        uint32_t entryLength = Le32(entry);
        // A length below the head size is refused, since a length of 0 would keep the loop at the
        // same entry.
        if (entryLength < kCertificateEntryHeadSize || entryLength > size - at) {
          layout = kSignatureDamaged;
          break;
        }
        // A length of 13 advances by 16 when at least 8 bytes follow the entry, which also keeps
        // the rounding from wrapping. With fewer left, as in a table of 20 bytes, the remainder
        // counts as padding and ends the loop.
        uint32_t padded =
            size - at - entryLength < kCertificateAlignment
                ? size - at
                : (entryLength + kCertificateAlignment - 1) & ~(kCertificateAlignment - 1);
        at += padded;
      }
    }
  }
  FileClose(file);
  return layout;
}

}  // namespace cg
