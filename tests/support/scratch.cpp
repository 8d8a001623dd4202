/*
 * Gives each test an empty folder of its own and simple file access by Windows-style paths.
 * Whole-file reads and writes go through the platform file layer, while folders and deletions use
 * the system's own means, for which Host translates the path outside Windows. Pattern makes
 * repeatable input, and RawInflate unpacks raw streams with zlib alone.
 */
#include "tests/support/scratch.h"

#include <stdio.h>
#include <zlib.h>

#ifdef _WIN32
#include <windows.h>

#include "tests/support/win32/remove_tree.h"
#else
#include <sys/stat.h>
#include <unistd.h>
#include "platform/host_path.h"
#endif

#include <gtest/gtest.h>

#include "platform/file_io.h"

namespace cg {
namespace test {
namespace {

#ifndef _WIN32
std::string Host(const std::string& path) {
  char host[4096];
  if (!HostPathFromWindows(path.c_str(), host, sizeof(host))) return std::string();
  return host;
}
#endif

// Read-only and hidden files included.
void RemoveFolder(const std::string& path) {
#ifdef _WIN32
  RemoveTree(path);
#else
  // With -f a missing folder counts as success, so a first run passes here.
  std::string command = "rm -rf '" + Host(path) + "'";
  if (system(command.c_str()) != 0) ADD_FAILURE() << command;
#endif
}

}  // namespace

std::string CaseFolder() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name) {
    // Parameterised tests have slashes in their names, which would otherwise mean nested folders:
    // Sizes/Writer.Splits/0 becomes Sizes_Writer.Splits_0.
    if (c == '/' || c == '\\') c = '_';
  }
#ifdef _WIN32
  char temp[MAX_PATH];
  GetTempPathA(sizeof(temp), temp);
  std::string base = std::string(temp) + "cgcontainer";
  CreateDirectoryA(base.c_str(), 0);
  std::string folder = base + "\\" + name;
#else
  std::string host = std::string(CG_BINARY_DIR) + "/scratch/container";
  std::string command = "mkdir -p '" + host + "'";
  if (system(command.c_str()) != 0) ADD_FAILURE() << command;
  char windows[260];
  EXPECT_TRUE(WindowsPathFromHost(host.c_str(), windows, sizeof(windows))) << host;
  std::string folder = std::string(windows) + "\\" + name;
#endif
  // Removing comes first so that files from an earlier run cannot reach this test.
  RemoveFolder(folder);
  MakeFolder(folder);
  return folder;
}

std::string Join(const std::string& folder, const std::string& name) {
  return folder + "\\" + name;
}

bool Exists(const std::string& path) {
  FileHandle file = FileOpenRead(path.c_str());
  if (file == kNoFile) return false;
  FileClose(file);
  return true;
}

int64_t Length(const std::string& path) {
  FileHandle file = FileOpenRead(path.c_str());
  if (file == kNoFile) return -1;
  uint32_t length = FileLength(file);
  FileClose(file);
  return length;
}

Bytes ReadWhole(const std::string& path) {
  Bytes bytes;
  FileHandle file = FileOpenRead(path.c_str());
  if (file == kNoFile) {
    ADD_FAILURE() << "cannot open " << path;
    return bytes;
  }
  uint8_t piece[65536];
  for (;;) {
    int32_t got = FileRead(file, piece, sizeof(piece));
    if (got <= 0) break;
    bytes.insert(bytes.end(), piece, piece + got);
  }
  FileClose(file);
  return bytes;
}

void WriteWhole(const std::string& path, const Bytes& bytes) {
  FileHandle file = FileCreate(path.c_str());
  // ASSERT only leaves this function; the calling test goes on after the failure.
  ASSERT_NE(file, kNoFile) << path;
  EXPECT_EQ(0, FileWrite(file, bytes.data(), static_cast<uint32_t>(bytes.size())));
  FileClose(file);
}

void Remove(const std::string& path) {
#ifdef _WIN32
  DeleteFileA(path.c_str());
#else
  unlink(Host(path).c_str());
#endif
}

void MakeFolder(const std::string& path) {
#ifdef _WIN32
  CreateDirectoryA(path.c_str(), 0);
#else
  mkdir(Host(path).c_str(), 0777);
#endif
}

uint32_t Le32(const Bytes& b, size_t o) {
  // Each byte is widened before its shift, since 0x80 or more shifted by 24 would not fit an int.
  // The bytes 78 56 34 12 give 0x12345678, and at() throws if fewer than four remain.
  return static_cast<uint32_t>(b.at(o)) | static_cast<uint32_t>(b.at(o + 1)) << 8 |
         static_cast<uint32_t>(b.at(o + 2)) << 16 | static_cast<uint32_t>(b.at(o + 3)) << 24;
}

void PutLe32(Bytes* b, size_t o, uint32_t v) {
  for (int i = 0; i < 4; ++i) b->at(o + i) = static_cast<uint8_t>(v >> (8 * i));
}

Bytes Pattern(size_t size, uint32_t seed, bool noise) {
  Bytes bytes(size);
  uint32_t state = seed * 2654435761u + 1;
  static const char kWords[] = "package volume block header deflate stream ";
  for (size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    // Noise takes bits 16 to 23 because the low bits of such a generator repeat after short runs.
    // Text repeats a 43-character phrase, entered seed characters in and without its terminating
    // zero.
    bytes[i] = noise ? static_cast<uint8_t>(state >> 16)
                     : static_cast<uint8_t>(kWords[(i + seed) % (sizeof(kWords) - 1)]);
  }
  return bytes;
}

bool RawInflate(const uint8_t* data, size_t size, Bytes* out, size_t* used) {
  z_stream s = {};
  // Negative window bits make zlib expect bare deflate data with no header or checksum.
  if (inflateInit2(&s, -15) != Z_OK) return false;
  s.next_in = const_cast<Bytef*>(data);
  s.avail_in = static_cast<uInt>(size);
  uint8_t piece[16384];
  int rc;
  do {
    s.next_out = piece;
    s.avail_out = sizeof(piece);
    // A truncated stream ends the loop with Z_BUF_ERROR once no progress is possible, so the
    // result is false.
    rc = inflate(&s, Z_NO_FLUSH);
    out->insert(out->end(), piece, piece + (sizeof(piece) - s.avail_out));
  } while (rc == Z_OK);
  // Bytes behind the stream's end are not counted, so a caller can tell where the next data
  // begins.
  if (used) *used = size - s.avail_in;
  inflateEnd(&s);
  return rc == Z_STREAM_END;
}

}  // namespace test
}  // namespace cg
