// Writes the benchmark corpus: the same bytes on every machine and every
// run, a few hundred megabytes of the kinds of files packages carry.
//
//   cg_make_corpus FOLDER [SCALE]
//
// SCALE (default 1) multiplies the number of files of every kind.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

// A small, fast generator with a fixed seed per file, so each file is
// reproducible on its own.
class Random {
 public:
  // The multiplication spreads neighbouring seeds far apart, so files 1 and 2 do not start from
  // similar states. The + 1 makes seed 0 start from 1: a zero state would stay zero through all
  // three shifts.
  explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  // The result runs from 0 to n - 1, so Below(12) gives 0 to 11. n must not be zero, as it is the
  // divisor.
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next() % n); }

 private:
  uint64_t state_;
};

const char* const kWords[] = {
    "setup",  "package", "volume", "install", "folder", "registry", "shortcut", "window",
    "value",  "record",  "source", "target",  "system", "program",  "version",  "report",
    "header", "block",   "stream", "buffer",  "length", "offset",   "compress", "archive",
    "the",    "and",     "of",     "to",      "a",      "in",       "for",      "is"};
const int kWordCount = sizeof kWords / sizeof kWords[0];

// Makes every level in turn: for "out/docs/set00" first "out", then "out/docs", then the whole
// path. Results are ignored because a level that exists also makes mkdir fail; a real failure
// shows when WriteFile cannot open its file.
void MakeFolders(const std::string& path) {
  for (size_t i = 1; i <= path.size(); ++i)
    if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  FILE* file = fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose writes out what is still buffered, so a full disk may show only here. It stands first
  // so that the file is closed even after a short write.
  return fclose(file) == 0 && ok;
}

std::string Prose(Random& random, size_t size) {
  std::string text;
  while (text.size() < size) {
    // A sentence has 6 to 17 words, and the last one gets the full stop and line end instead of a
    // space.
    int words = 6 + random.Below(12);
    for (int i = 0; i < words; ++i) {
      text += kWords[random.Below(kWordCount)];
      text += i + 1 < words ? " " : ".\r\n";
    }
  }
  // The loop runs past the size by up to one sentence; the cut makes the length exact, even in the
  // middle of a word.
  text.resize(size);
  return text;
}

std::string Source(Random& random, size_t size) {
  std::string text;
  int depth = 0;
  while (text.size() < size) {
    std::string indent(depth * 2, ' ');
    switch (random.Below(6)) {
      case 0:
        text += indent + "if (" + kWords[random.Below(kWordCount)] + "Count > " +
                std::to_string(random.Below(1000)) + ") {\n";
        ++depth;
        break;
      case 1:
        // At depth 0 there is no block to close, so this draw adds nothing and the loop draws
        // again. The depth therefore never goes negative, which the indent's length relies on.
        if (depth > 0) {
          --depth;
          text += std::string(depth * 2, ' ') + "}\n";
        }
        break;
      case 2:
        text += indent + "// The " + kWords[random.Below(kWordCount)] + " " +
                kWords[random.Below(kWordCount)] + " is kept for the next " +
                kWords[random.Below(kWordCount)] + ".\n";
        break;
      default:
        text += indent + kWords[random.Below(kWordCount)] +
                "Total += " + kWords[random.Below(kWordCount)] + "Size * " +
                std::to_string(random.Below(64)) + ";\n";
    }
  }
  text.resize(size);
  return text;
}

// Code-like bytes: runs of repeated instruction patterns, tables and zeros,
// compressing about as well as real executables.
std::string Binary(Random& random, size_t size) {
  std::string bytes;
  // The 64 patterns, 3 to 14 bytes each, are drawn once per call and then reused; these repeats
  // are what a compressor can find.
  std::vector<std::string> patterns;
  for (int i = 0; i < 64; ++i) {
    std::string pattern;
    int length = 3 + random.Below(12);
    for (int j = 0; j < length; ++j) pattern += static_cast<char>(random.Below(256));
    patterns.push_back(pattern);
  }
  while (bytes.size() < size) {
    switch (random.Below(8)) {
      case 0:
        bytes.append(16 + random.Below(200), '\0');
        break;
      case 1:
        for (int i = 0; i < 32; ++i) bytes += static_cast<char>(random.Below(256));
        break;
      default:
        bytes += patterns[random.Below(64)];
    }
  }
  bytes.resize(size);
  return bytes;
}

// Fills whole groups of 8 bytes; a rest of fewer than 8 would stay zero. The shifts store the low
// byte first, whatever the byte order of the machine.
std::string Noise(Random& random, size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i + 8 <= size; i += 8) {
    uint64_t value = random.Next();
    for (int j = 0; j < 8; ++j) bytes[i + j] = static_cast<char>(value >> (8 * j));
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: cg_make_corpus FOLDER [SCALE]\n");
    return 1;
  }
  std::string root = argv[1];
  // Text that is no number reads as 0 and so becomes scale 1.
  int scale = argc > 2 ? atoi(argv[2]) : 1;
  if (scale < 1) scale = 1;
  uint64_t seed = 1;
  uint64_t total = 0;
  // Every relative name passed in holds a slash, so the folder part is always found. The first
  // failed write ends the program, which leaves no total printed for an incomplete corpus.
  auto emit = [&](const std::string& relative, const std::string& bytes) {
    std::string path = root + "/" + relative;
    MakeFolders(path.substr(0, path.rfind('/')));
    if (!WriteFile(path, bytes)) {
      fprintf(stderr, "cg_make_corpus: cannot write %s\n", path.c_str());
      exit(1);
    }
    total += bytes.size();
  };
  char name[128];
  for (int i = 0; i < 3000 * scale; ++i) {
    // The seeds run on from one kind of file to the next, so the scale changes later files too:
    // the first dll gets seed 4201 at scale 1, but 8401 at scale 2.
    Random random(seed++);
    snprintf(name, sizeof name, "docs/set%02d/note%04d.txt", i % 40, i);
    emit(name, Prose(random, 1024 + random.Below(7 * 1024)));
  }
  for (int i = 0; i < 1200 * scale; ++i) {
    Random random(seed++);
    snprintf(name, sizeof name, "src/module%02d/unit%04d.cpp", i % 30, i);
    emit(name, Source(random, 4096 + random.Below(32 * 1024)));
  }
  for (int i = 0; i < 300 * scale; ++i) {
    Random random(seed++);
    snprintf(name, sizeof name, "bin/lib%03d.dll", i);
    emit(name, Binary(random, 128 * 1024 + random.Below(256 * 1024)));
  }
  for (int i = 0; i < 16 * scale; ++i) {
    Random random(seed++);
    snprintf(name, sizeof name, "media/clip%02d.dat", i);
    emit(name, Noise(random, 3 * 1024 * 1024));
  }
  // Each round adds 48 KiB of prose and 16 KiB of binary, so 120 MiB is reached after exactly 1920
  // rounds. The whole file is held in memory until it is written.
  for (int i = 0; i < scale; ++i) {
    Random random(seed++);
    snprintf(name, sizeof name, "data/archive%d.log", i);
    std::string large;
    while (large.size() < 120u * 1024 * 1024) {
      large += Prose(random, 48 * 1024);
      large += Binary(random, 16 * 1024);
    }
    emit(name, large);
  }
  printf("%llu\n", static_cast<unsigned long long>(total));
  return 0;
}
