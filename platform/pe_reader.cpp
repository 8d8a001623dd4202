// A small reader of PE images on disk: headers, section table, the resource
// directory down to the version resource, and the export name table. Every
// offset read from the file is checked against the file's length before it
// is used, so a damaged file only ever gives "no version" or "not exported".
#include "platform/pe_reader.h"

#include "platform/file_io.h"

namespace cg {

namespace {

const uint32_t kFixedInfoSignature = 0xFEEF04BDu;
const uint32_t kResourceTypeVersion = 16;  // RT_VERSION
const uint32_t kVersionResourceId = 1;     // VS_VERSION_INFO
const uint32_t kMaxSections = 96;

uint16_t Word(const unsigned char* p) { return (uint16_t)(p[0] | (p[1] << 8)); }

uint32_t Dword(const unsigned char* p) {
  return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

struct Section {
  uint32_t virtualAddress;
  uint32_t virtualSize;
  uint32_t rawSize;
  uint32_t rawOffset;
};

struct Image {
  FileHandle file;
  uint32_t length;
  uint32_t neOffset;  // a 16-bit (NE) module's header, else 0
  uint32_t sectionCount;
  Section sections[kMaxSections];
  uint32_t directoryCount;
  uint32_t directoryRva[16];
  uint32_t directorySize[16];
};

int ReadAt(const Image* image, uint32_t offset, void* buffer, uint32_t count) {
  if (offset > image->length || count > image->length - offset) return 0;
  if (FileSeek(image->file, offset) != 0) return 0;
  return FileRead(image->file, buffer, count) == (int32_t)count;
}

// File offset of an RVA whose count bytes lie in one section's file data.
int RvaToOffset(const Image* image, uint32_t rva, uint32_t count, uint32_t* offset) {
  for (uint32_t i = 0; i < image->sectionCount; ++i) {
    const Section& s = image->sections[i];
    uint32_t span = s.virtualSize > s.rawSize ? s.virtualSize : s.rawSize;
    if (rva < s.virtualAddress || rva - s.virtualAddress >= span) continue;
    uint32_t inside = rva - s.virtualAddress;
    if (inside > s.rawSize || count > s.rawSize - inside) return 0;
    *offset = s.rawOffset + inside;
    return *offset >= s.rawOffset;  // no wrap-around
  }
  return 0;
}

int OpenImage(const char* path, Image* image) {
  image->file = FileOpenRead(path);
  image->neOffset = 0;
  image->sectionCount = 0;
  image->directoryCount = 0;
  if (image->file == kNoFile) return 0;
  image->length = FileLength(image->file);
  if (image->length == 0xFFFFFFFFu) return 0;
  unsigned char dos[64];
  if (!ReadAt(image, 0, dos, sizeof dos) || dos[0] != 'M' || dos[1] != 'Z') return 0;
  uint32_t peOffset = Dword(dos + 0x3C);
  unsigned char header[24];
  if (!ReadAt(image, peOffset, header, sizeof header)) return 0;
  if (header[0] == 'N' && header[1] == 'E' && peOffset != 0) {
    image->neOffset = peOffset;
    return 1;
  }
  if (header[0] != 'P' || header[1] != 'E' || header[2] != 0 || header[3] != 0) return 0;
  uint32_t sectionCount = Word(header + 6);
  uint32_t optionalSize = Word(header + 20);
  uint32_t optionalOffset = peOffset + 24;
  unsigned char magic[2];
  if (!ReadAt(image, optionalOffset, magic, 2)) return 0;
  // PE32 keeps its data directories at 96 bytes into the optional header,
  // PE32+ at 112.
  uint32_t directoriesAt = Word(magic) == 0x20B ? 112 : Word(magic) == 0x10B ? 96 : 0;
  if (directoriesAt == 0 || optionalSize < directoriesAt) return 0;
  unsigned char count[4];
  if (!ReadAt(image, optionalOffset + directoriesAt - 4, count, 4)) return 0;
  uint32_t directories = Dword(count);
  uint32_t room = (optionalSize - directoriesAt) / 8;
  if (directories > room) directories = room;
  if (directories > 16) directories = 16;
  image->directoryCount = directories;
  for (uint32_t i = 0; i < directories; ++i) {
    unsigned char entry[8];
    if (!ReadAt(image, optionalOffset + directoriesAt + i * 8, entry, 8)) return 0;
    image->directoryRva[i] = Dword(entry);
    image->directorySize[i] = Dword(entry + 4);
  }
  if (sectionCount > kMaxSections) return 0;
  image->sectionCount = sectionCount;
  uint32_t sectionsAt = optionalOffset + optionalSize;
  for (uint32_t i = 0; i < sectionCount; ++i) {
    unsigned char raw[40];
    if (!ReadAt(image, sectionsAt + i * 40, raw, sizeof raw)) return 0;
    Section& s = image->sections[i];
    s.virtualSize = Dword(raw + 8);
    s.virtualAddress = Dword(raw + 12);
    s.rawSize = Dword(raw + 16);
    s.rawOffset = Dword(raw + 20);
    // Data past the end of the file is not there to read.
    if (s.rawOffset > image->length) s.rawSize = 0;
    if (s.rawSize > image->length - s.rawOffset) s.rawSize = image->length - s.rawOffset;
  }
  return 1;
}

void CloseImage(Image* image) {
  if (image->file != kNoFile) FileClose(image->file);
  image->file = kNoFile;
}

// In the resource directory at directoryOffset (relative to the resource
// section start base), the entry with the given id, or with id == 0xFFFFFFFF
// the first entry of any kind. Returns its OffsetToData word.
int FindResourceEntry(const Image* image, uint32_t base, uint32_t directoryOffset, uint32_t id,
                      uint32_t* data) {
  unsigned char directory[16];
  if (!ReadAt(image, base + directoryOffset, directory, sizeof directory)) return 0;
  uint32_t named = Word(directory + 12);
  uint32_t ids = Word(directory + 14);
  uint32_t first = id == 0xFFFFFFFFu ? 0 : named;  // id entries follow named ones
  uint32_t last = named + ids;
  for (uint32_t i = first; i < last; ++i) {
    unsigned char entry[8];
    if (!ReadAt(image, base + directoryOffset + 16 + i * 8, entry, 8)) return 0;
    if (id == 0xFFFFFFFFu || Dword(entry) == id) {
      *data = Dword(entry + 4);
      return 1;
    }
  }
  return 0;
}

// The version resource of a 16-bit module: resource table entries of type
// RT_VERSION with id 1, offsets in units of the table's alignment shift. Its
// VS_VERSIONINFO has an 8-bit key, so the fixed info starts at byte 20.
int ReadNeVersion(const Image* image, uint32_t* high, uint32_t* low) {
  unsigned char header[0x28];
  if (!ReadAt(image, image->neOffset, header, sizeof header)) return 0;
  uint32_t table = image->neOffset + Word(header + 0x24);
  unsigned char shiftWord[2];
  if (!ReadAt(image, table, shiftWord, 2)) return 0;
  uint32_t shift = Word(shiftWord);
  if (shift > 16) return 0;
  uint32_t at = table + 2;
  for (int types = 0; types < 256; ++types) {
    unsigned char typeInfo[8];
    if (!ReadAt(image, at, typeInfo, sizeof typeInfo)) return 0;
    uint32_t type = Word(typeInfo);
    uint32_t count = Word(typeInfo + 2);
    if (type == 0) return 0;
    at += 8;
    for (uint32_t i = 0; i < count; ++i, at += 12) {
      if (type != (0x8000u | kResourceTypeVersion)) continue;
      unsigned char nameInfo[12];
      if (!ReadAt(image, at, nameInfo, sizeof nameInfo)) return 0;
      if (Word(nameInfo + 6) != (0x8000u | kVersionResourceId)) continue;
      uint32_t offset = (uint32_t)Word(nameInfo) << shift;
      uint32_t length = (uint32_t)Word(nameInfo + 2) << shift;
      const uint32_t kFixedAt = 20;
      const uint32_t kFixedSize = 52;
      unsigned char info[kFixedAt + kFixedSize];
      if (length < sizeof info || !ReadAt(image, offset, info, sizeof info)) return 0;
      if (Word(info + 2) < kFixedSize) return 0;
      static const char kKey[] = "VS_VERSION_INFO";
      for (int k = 0; k < 16; ++k) {
        if (info[4 + k] != (unsigned char)kKey[k]) return 0;
      }
      if (Dword(info + kFixedAt) != kFixedInfoSignature) return 0;
      *high = Dword(info + kFixedAt + 8);
      *low = Dword(info + kFixedAt + 12);
      return 1;
    }
  }
  return 0;
}

int ReadVersion(const Image* image, uint32_t* high, uint32_t* low) {
  if (image->neOffset != 0) return ReadNeVersion(image, high, low);
  if (image->directoryCount <= 2 || image->directoryRva[2] == 0) return 0;
  uint32_t base;
  if (!RvaToOffset(image, image->directoryRva[2], 16, &base)) return 0;
  uint32_t types, names, languages;
  // Type RT_VERSION, then resource 1, then its first language.
  if (!FindResourceEntry(image, base, 0, kResourceTypeVersion, &types)) return 0;
  if (!(types & 0x80000000u)) return 0;
  if (!FindResourceEntry(image, base, types & 0x7FFFFFFFu, kVersionResourceId, &names)) return 0;
  if (!(names & 0x80000000u)) return 0;
  if (!FindResourceEntry(image, base, names & 0x7FFFFFFFu, 0xFFFFFFFFu, &languages)) return 0;
  if (languages & 0x80000000u) return 0;
  unsigned char dataEntry[16];
  if (!ReadAt(image, base + languages, dataEntry, sizeof dataEntry)) return 0;
  uint32_t rva = Dword(dataEntry);
  uint32_t size = Dword(dataEntry + 4);
  // VS_VERSIONINFO: length, value length, type, the key "VS_VERSION_INFO"
  // in UTF-16 with its terminator, padding to 32 bits, then the fixed info.
  const uint32_t kFixedAt = 40;
  const uint32_t kFixedSize = 52;
  if (size < kFixedAt + kFixedSize) return 0;
  uint32_t offset;
  if (!RvaToOffset(image, rva, kFixedAt + kFixedSize, &offset)) return 0;
  unsigned char info[kFixedAt + kFixedSize];
  if (!ReadAt(image, offset, info, sizeof info)) return 0;
  if (Word(info + 2) < kFixedSize) return 0;
  static const char kKey[] = "VS_VERSION_INFO";
  for (int i = 0; i < 16; ++i) {
    if (Word(info + 6 + i * 2) != (uint16_t)(unsigned char)kKey[i]) return 0;
  }
  if (Dword(info + kFixedAt) != kFixedInfoSignature) return 0;
  *high = Dword(info + kFixedAt + 8);
  *low = Dword(info + kFixedAt + 12);
  return 1;
}

int HasExport(const Image* image, const char* name) {
  // A 16-bit module's entry points are no functions a program can call.
  if (image->neOffset != 0) return 0;
  if (image->directoryCount == 0 || image->directoryRva[0] == 0) return 0;
  uint32_t length = 0;
  while (name[length] != 0) ++length;
  if (length == 0 || length > 255) return 0;
  uint32_t at;
  unsigned char directory[40];
  if (!RvaToOffset(image, image->directoryRva[0], sizeof directory, &at)) return 0;
  if (!ReadAt(image, at, directory, sizeof directory)) return 0;
  uint32_t nameCount = Dword(directory + 24);
  uint32_t namesRva = Dword(directory + 32);
  if (nameCount > image->length / 4) return 0;
  uint32_t namesAt;
  if (nameCount == 0 || !RvaToOffset(image, namesRva, nameCount * 4, &namesAt)) return 0;
  unsigned char rvas[256];
  for (uint32_t done = 0; done < nameCount;) {
    uint32_t chunk = nameCount - done > 64 ? 64 : nameCount - done;
    if (!ReadAt(image, namesAt + done * 4, rvas, chunk * 4)) return 0;
    for (uint32_t i = 0; i < chunk; ++i) {
      uint32_t nameAt;
      // The name and its terminator.
      if (!RvaToOffset(image, Dword(rvas + i * 4), length + 1, &nameAt)) continue;
      char text[256];
      if (!ReadAt(image, nameAt, text, length + 1)) continue;
      uint32_t k = 0;
      while (k < length && text[k] == name[k]) ++k;
      if (k == length && text[length] == 0) return 1;
    }
    done += chunk;
  }
  return 0;
}

// The module names of the import directory (entries of 20 bytes, the name's
// RVA at 12) or of the delay-load directory (32 bytes, the name at 4), up to
// the entry that is all zero.
int ListImports(const Image* image, uint32_t directory, uint32_t entrySize, uint32_t nameAt,
                ImportedModule onModule, void* context) {
  if (image->directoryCount <= directory || image->directoryRva[directory] == 0) return 1;
  const uint32_t kMaxModules = 1024;
  for (uint32_t i = 0; i < kMaxModules; ++i) {
    uint32_t at;
    unsigned char entry[32];
    if (!RvaToOffset(image, image->directoryRva[directory] + i * entrySize, entrySize, &at) ||
        !ReadAt(image, at, entry, entrySize))
      return 0;
    int empty = 1;
    for (uint32_t k = 0; k < entrySize; ++k) empty = empty && entry[k] == 0;
    if (empty) return 1;
    char name[256];
    uint32_t nameOffset;
    uint32_t nameRva = Dword(entry + nameAt);
    uint32_t length = 0;
    for (;;) {
      if (length == sizeof name || !RvaToOffset(image, nameRva + length, 1, &nameOffset) ||
          !ReadAt(image, nameOffset, name + length, 1))
        return 0;
      if (name[length] == 0) break;
      ++length;
    }
    onModule(name, context);
  }
  return 0;
}

}  // namespace

int PeFileVersion(const char* path, uint32_t* high, uint32_t* low) {
  *high = 0xFFFFFFFFu;
  *low = 0xFFFFFFFFu;
  if (path == 0 || path[0] == 0) return 0;
  Image image;
  image.file = kNoFile;
  int found = OpenImage(path, &image) && ReadVersion(&image, high, low);
  CloseImage(&image);
  if (!found) {
    *high = 0xFFFFFFFFu;
    *low = 0xFFFFFFFFu;
  }
  return found;
}

int PeExportsName(const char* path, const char* name) {
  if (path == 0 || path[0] == 0 || name == 0) return 0;
  Image image;
  image.file = kNoFile;
  int found = OpenImage(path, &image) && HasExport(&image, name);
  CloseImage(&image);
  return found;
}

int PeImportedModules(const char* path, ImportedModule onModule, void* context) {
  if (path == 0 || path[0] == 0 || onModule == 0) return 0;
  Image image;
  image.file = kNoFile;
  const uint32_t kImports = 1;
  const uint32_t kDelayImports = 13;
  int read = OpenImage(path, &image) && image.neOffset == 0 &&
             ListImports(&image, kImports, 20, 12, onModule, context) &&
             ListImports(&image, kDelayImports, 32, 4, onModule, context);
  CloseImage(&image);
  return read;
}

}  // namespace cg
