// One source tree and project built natively and by cgbuild.exe under Wine:
// both must give the same package bytes behind the runtime image, whatever
// the number of threads. The tree holds what shapes pieced compression:
// small files, files just below and just above the piece size, a file of
// several pieces, an empty file, an incompressible file, an empty folder.
#pragma once

#include <stdint.h>

#include <string>
#include <utility>
#include <vector>

namespace cg::test::reproducible {

// The piece size of the engine; the corpus is laid out around it.
constexpr uint32_t kPiece = 256 * 1024;

// SOURCE_DATE_EPOCH of both builds.
constexpr const char kEpoch[] = "1700000000";

// Every file's last-write time in local time (so that the DOS times in the
// package agree whatever the machine's time zone).
constexpr int kYear = 2024, kMonth = 3, kDay = 15, kHour = 10, kMinute = 20, kSecond = 30;

// Bytes after the runtime image of the package (size and CRC-32), as this
// engine makes them. A deliberate change of the install information or the
// compression changes them: then both suites are updated together.
constexpr uint32_t kTailSize = 609003;
constexpr uint32_t kTailCrc = 0x8D14134E;

inline std::string Noise(size_t size, uint32_t seed) {
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<char>(seed >> 24);
  }
  return bytes;
}

inline std::string Lines(size_t size) {
  std::string bytes;
  for (int line = 0; bytes.size() < size; ++line)
    bytes += "line " + std::to_string(line) + " of a text that compresses well\r\n";
  bytes.resize(size);
  return bytes;
}

// Relative paths (Windows form) and contents; a path ending in "\" is an
// empty folder.
inline std::vector<std::pair<std::string, std::string>> Files() {
  return {{"readme.txt", "read me\r\n"},
          {"small.txt", Lines(1000)},
          {"below.bin", Lines(kPiece - 1)},
          {"above.bin", Lines(kPiece + 1)},
          {"sub\\large.txt", Lines(3 * kPiece + 12345)},
          {"sub\\empty.dat", ""},
          {"noise.bin", Noise(2 * kPiece + 777, 11)},
          {"nothing\\", ""}};
}

// The project's keys besides SourceFolder and OutputFolder.
inline std::vector<std::pair<std::string, std::string>> Keys() {
  return {{"Title", "Reproducible"},
          {"DefInstallFolder", "{ProgramFiles}\\Reproducible"},
          {"OutputFilename", "setup.exe"}};
}

}  // namespace cg::test::reproducible
