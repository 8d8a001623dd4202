// Files for the container tests: a fresh folder per test (as a Windows path,
// the form every program uses), and whole-file reads and writes.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace cg {
namespace test {

typedef std::vector<uint8_t> Bytes;

// An empty folder for the running test, without a trailing backslash.
std::string CaseFolder();
std::string Join(const std::string& folder, const std::string& name);

bool Exists(const std::string& path);
// -1 when the file cannot be opened.
int64_t Length(const std::string& path);
Bytes ReadWhole(const std::string& path);
void WriteWhole(const std::string& path, const Bytes& bytes);
void Remove(const std::string& path);
void MakeFolder(const std::string& path);

uint32_t Le32(const Bytes& bytes, size_t offset);
void PutLe32(Bytes* bytes, size_t offset, uint32_t value);
// Deterministic filler: compressible text or noise.
Bytes Pattern(size_t size, uint32_t seed, bool noise);
// Raw inflate of a whole stream (-1 result on error), for checking what a
// sink wrote independently of the package reader.
bool RawInflate(const uint8_t* data, size_t size, Bytes* out, size_t* used);

}  // namespace test
}  // namespace cg
