// Fuzz target of the profile operations on the text engine: the input is a
// profile file and a script of reads and writes (tests/fuzz/profile_input.h).
// Besides not crashing, every step checks what callers rely on:
//   - a read result is terminated within its buffer, whatever the size;
//   - a cut read is the start of the whole value, a cut list the start of
//     the whole list, both ending in their zero bytes;
//   - a written one-line value reads back as written, a written number too;
//   - a deleted key is gone (unless the section held it twice), a deleted
//     section is one header fewer;
//   - a change of one key leaves every other key's value as it was read;
//   - no temporary file stays beside the profile.
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/host_path.h"
#include "settings/profile.h"
#include "tests/fuzz/profile_input.h"

namespace {

using cg::fuzz::ProfileInput;
using cg::fuzz::ProfileOp;

std::string gHostFolder;
std::string gHostFile;
std::string gFile;  // the profile's Windows path

[[noreturn]] void Fail(const char* what, const std::string& a = "", const std::string& b = "") {
  fprintf(stderr, "profile invariant broken: %s [%s] [%s]\n", what, a.c_str(), b.c_str());
  FILE* f = fopen(gHostFile.c_str(), "rb");
  int c;
  fprintf(stderr, "the profile now:");
  while (f != nullptr && (c = fgetc(f)) != EOF) fprintf(stderr, " %02x", c);
  fprintf(stderr, "\n");
  if (f != nullptr) fclose(f);
  abort();
}

bool Prepare() {
  if (!gFile.empty()) return true;
  const char* base = getenv("CG_FUZZ_DIR");
  gHostFolder = std::string(base ? base : "/tmp") + "/cgprofile-" + std::to_string(getpid());
  if (mkdir(gHostFolder.c_str(), 0700) != 0 && access(gHostFolder.c_str(), W_OK) != 0) {
    return false;
  }
  gHostFile = gHostFolder + "/store.prj";
  char windows[260];
  if (!cg::WindowsPathFromHost(gHostFile.c_str(), windows, sizeof windows)) return false;
  gFile = windows;
  return true;
}

void WriteImage(const std::string& image) {
  FILE* f = fopen(gHostFile.c_str(), "wb");
  if (f == nullptr) abort();
  if (!image.empty() && fwrite(image.data(), 1, image.size(), f) != image.size()) abort();
  if (fclose(f) != 0) abort();
}

// Nothing but the profile itself may be left in its folder.
void CheckNoStrayFiles() {
  DIR* dir = opendir(gHostFolder.c_str());
  if (dir == nullptr) abort();
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != ".." && name != "store.prj") {
      closedir(dir);
      Fail("a file was left beside the profile", name);
    }
  }
  closedir(dir);
}

bool IsLead(char c) { return static_cast<unsigned char>(c) >= 0x81 && c != '\xff'; }
char Fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The engine's name comparison: ASCII letters without case, double-byte
// characters whole.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (IsLead(a[i]) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (Fold(a[i]) != Fold(b[i])) {
      return false;
    }
  }
  return true;
}

bool IsProfileSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x1a;
}

bool HasControl(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20) return true;
  }
  return false;
}

// A name a program would write: one line, no blanks around it, nothing the
// file's syntax gives a meaning.
bool IsPlainSection(const std::string& s) {
  return !s.empty() && !HasControl(s) && !IsProfileSpace(s.front()) && !IsProfileSpace(s.back()) &&
         s.find(']') == std::string::npos;
}

bool IsPlainKey(const std::string& k) {
  return !k.empty() && !HasControl(k) && !IsProfileSpace(k.front()) && !IsProfileSpace(k.back()) &&
         k.find('=') == std::string::npos && k.find('[') == std::string::npos &&
         k.find(']') == std::string::npos;
}

bool IsPlainValue(const std::string& v) {
  return v.find_first_of("\r\n") == std::string::npos &&
         (v.empty() || (!IsProfileSpace(v.front()) && !IsProfileSpace(v.back())));
}

// A list as ReadKeyNames and ReadSectionNames give it, checked for its zero
// bytes; names in order.
std::vector<std::string> CheckedList(const std::vector<char>& out, unsigned result, bool* cut) {
  unsigned size = static_cast<unsigned>(out.size());
  if (size >= 2 && result > size - 2) Fail("list result beyond its buffer");
  if (size < 2 && result != 0) Fail("list result in a tiny buffer");
  if (size >= 1 && out[result] != 0) Fail("list without its final zero");
  *cut = size < 2 || result == size - 2;
  if (size >= 2 && (result == 0 || *cut) && out[result + 1] != 0) Fail("list without two zeros");
  if (!*cut && result > 0 && out[result - 1] != 0) Fail("last name of a list unterminated");
  std::vector<std::string> names;
  size_t pos = 0;
  while (pos < result) {
    size_t length = strnlen(out.data() + pos, result - pos);
    names.emplace_back(out.data() + pos, length);
    pos += length + 1;
  }
  return names;
}

const unsigned kWholeList = 1 << 16;

std::vector<std::string> SectionNames() {
  std::vector<char> out(kWholeList);
  bool cut = false;
  std::vector<std::string> names =
      CheckedList(out, cg::ReadSectionNames(out.data(), kWholeList, gFile.c_str()), &cut);
  if (cut) names.clear();
  return names;
}

std::vector<std::string> KeyNames(const std::string& section) {
  std::vector<char> out(kWholeList);
  bool cut = false;
  std::vector<std::string> names = CheckedList(
      out, cg::ReadKeyNames(section.c_str(), out.data(), kWholeList, gFile.c_str()), &cut);
  if (cut) names.clear();
  return names;
}

// A cut list holds the first names of the whole list, the last one perhaps
// shortened.
void CheckCutList(const std::vector<std::string>& part, bool cut,
                  const std::vector<std::string>& whole) {
  if (part.size() > whole.size()) Fail("cut list longer than the list");
  for (size_t i = 0; i < part.size(); ++i) {
    bool last = i + 1 == part.size();
    if (part[i] == whole[i]) continue;
    if (!(cut && last && whole[i].compare(0, part[i].size(), part[i]) == 0)) {
      Fail("list name differs from the whole list", part[i], whole[i]);
    }
  }
  if (!cut && part.size() != whole.size()) Fail("uncut list lost names");
}

struct Value {
  int exists;
  std::string text;
};

Value Read(const std::string& s, const std::string& k) {
  std::vector<char> out(4096);
  Value v;
  v.exists = cg::ReadText(s.c_str(), k.c_str(), "<default>", out.data(), 4096, gFile.c_str());
  if (memchr(out.data(), 0, out.size()) == nullptr) Fail("read unterminated", s, k);
  v.text = out.data();
  return v;
}

struct Entry {
  std::string section;
  std::string key;
  Value value;
};

// What every listed key holds now (the first 48 of them).
std::vector<Entry> Snapshot() {
  std::vector<Entry> entries;
  for (const std::string& s : SectionNames()) {
    for (const std::string& k : KeyNames(s)) {
      if (entries.size() >= 48) return entries;
      entries.push_back({s, k, Read(s, k)});
    }
  }
  return entries;
}

// A name as the operations take it: blanks and line ends around it do not
// count.
std::string Trimmed(const std::string& name) {
  size_t begin = 0, end = name.size();
  while (begin < end && IsProfileSpace(name[begin])) ++begin;
  while (end > begin && IsProfileSpace(name[end - 1])) --end;
  return name.substr(begin, end - begin);
}

bool SameTrimmed(const std::string& a, const std::string& b) {
  return SameName(Trimmed(a), Trimmed(b));
}

// Keys that the change to (section, key) may touch are left out; a null key
// stands for the whole section.
void CheckOthersKept(const std::vector<Entry>& before, const std::string& section,
                     const std::string* key) {
  for (const Entry& e : before) {
    if (SameTrimmed(e.section, section) && (key == nullptr || SameTrimmed(e.key, *key))) continue;
    Value now = Read(e.section, e.key);
    if (now.exists != e.value.exists || now.text != e.value.text) {
      Fail("another key changed", e.section + "/" + e.key, e.value.text + " -> " + now.text);
    }
  }
}

std::vector<std::string> gNames;  // sections and keys of the image, for references

std::string TextArgument(ProfileInput& in) {
  uint8_t b = in.Byte();
  if (b >= cg::fuzz::kNameReference) {
    if (gNames.empty()) return "";
    return gNames[(b - cg::fuzz::kNameReference) % gNames.size()];
  }
  return in.Literal(b);
}

const unsigned kReadSizes[] = {1, 2, 3, 4, 7, 16, 260};
const unsigned kListSizes[] = {1, 2, 3, 4, 5, 8, 17, 64};

void ReadTextStep(const std::string& s, const std::string& k, unsigned size) {
  Value whole = Read(s, k);
  std::vector<char> out(size);  // exactly size bytes: the sanitizer sees any byte beyond
  int exists = cg::ReadText(s.c_str(), k.c_str(), "dflt", out.data(), size, gFile.c_str());
  if (memchr(out.data(), 0, size) == nullptr) Fail("cut read unterminated", s, k);
  if (exists != whole.exists) Fail("read and key test disagree", s, k);
  std::string part = out.data();
  std::string full = exists ? whole.text : std::string("dflt");
  if (full.compare(0, part.size(), part) != 0)
    Fail("cut read is not the value's start", part, full);
  if (part.size() + 1 < size && part.size() < full.size() && !IsLead(full[part.size()])) {
    Fail("read cut short with room left", part, full);
  }
}

void ReadIntegerStep(const std::string& s, const std::string& k) {
  long a = cg::ReadInteger(s.c_str(), k.c_str(), 7, gFile.c_str());
  long b = cg::ReadInteger(s.c_str(), k.c_str(), -3, gFile.c_str());
  if (a < -2147483647L - 1 || a > 2147483647L) Fail("number outside 32 bits");
  if (a == b) {
    // Not the default, so the value begins with a number.
    Value v = Read(s, k);
    size_t i = v.text.find_first_not_of(" \t");
    if (!v.exists || i == std::string::npos) Fail("number of an absent or blank key", s, k);
    if (v.text[i] == '+' || v.text[i] == '-') ++i;
    if (i >= v.text.size() || v.text[i] < '0' || v.text[i] > '9') {
      Fail("number of a value without digits", v.text);
    }
  } else if (a != 7 || b != -3) {
    Fail("number depends on the default", s, k);
  }
}

void KeyExistsStep(const std::string& s, const std::string& k) {
  int exists = cg::KeyExists(s.c_str(), k.c_str(), gFile.c_str());
  char out[260];
  if (exists != cg::ReadText(s.c_str(), k.c_str(), "x", out, sizeof out, gFile.c_str())) {
    Fail("key test and read disagree", s, k);
  }
}

void KeyNamesStep(const std::string& s, unsigned size) {
  std::vector<char> out(size);
  bool cut = false;
  std::vector<std::string> part =
      CheckedList(out, cg::ReadKeyNames(s.c_str(), out.data(), size, gFile.c_str()), &cut);
  CheckCutList(part, cut, KeyNames(s));
}

void SectionNamesStep(unsigned size) {
  std::vector<char> out(size);
  bool cut = false;
  std::vector<std::string> part =
      CheckedList(out, cg::ReadSectionNames(out.data(), size, gFile.c_str()), &cut);
  CheckCutList(part, cut, SectionNames());
}

int CountSection(const std::string& s) {
  int count = 0;
  for (const std::string& name : SectionNames()) count += SameName(name, s);
  return count;
}

void WriteTextStep(const std::string& s, const std::string& k, const std::string& v) {
  std::vector<Entry> before = Snapshot();
  cg::WriteText(s.c_str(), k.c_str(), v.c_str(), gFile.c_str());
  CheckNoStrayFiles();
  if (IsPlainSection(s) && IsPlainKey(k) && IsPlainValue(v)) {
    Value now = Read(s, k);
    if (!now.exists || now.text != v) Fail("written value reads back otherwise", v, now.text);
    CheckOthersKept(before, s, &k);
  }
}

void WriteIntegerStep(const std::string& s, const std::string& k, int32_t n) {
  std::vector<Entry> before = Snapshot();
  cg::WriteInteger(s.c_str(), k.c_str(), n, gFile.c_str());
  CheckNoStrayFiles();
  if (IsPlainSection(s) && IsPlainKey(k)) {
    long back = cg::ReadInteger(s.c_str(), k.c_str(), n == 5 ? 6 : 5, gFile.c_str());
    if (back != n) Fail("written number reads back otherwise", std::to_string(n));
    CheckOthersKept(before, s, &k);
  }
}

// How often name occurs anywhere in the file, letters without case: more
// than once, a second key of the name (with or without a value) may stand
// behind the first.
std::string FileBytes() {
  FILE* f = fopen(gHostFile.c_str(), "rb");
  std::string bytes;
  if (f != nullptr) {
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, got);
    fclose(f);
  }
  return bytes;
}

int Occurrences(const std::string& name) {
  std::string bytes = FileBytes();
  int count = 0;
  for (size_t i = 0; i + name.size() <= bytes.size(); ++i) {
    size_t j = 0;
    while (j < name.size() && Fold(bytes[i + j]) == Fold(name[j])) ++j;
    count += j == name.size();
  }
  return count;
}

void DeleteKeyStep(const std::string& s, const std::string& k) {
  std::vector<Entry> before = Snapshot();
  int seen = Occurrences(k);
  cg::DeleteKey(s.c_str(), k.c_str(), gFile.c_str());
  CheckNoStrayFiles();
  if (!IsPlainSection(s) || !IsPlainKey(k)) return;
  // Only the first key of a name is seen and removed; a second one of the
  // same name comes to light.
  if (seen <= 1 && cg::KeyExists(s.c_str(), k.c_str(), gFile.c_str())) {
    Fail("deleted key still exists", s, k);
  }
  CheckOthersKept(before, s, &k);
}

void DeleteSectionStep(const std::string& s) {
  std::vector<Entry> before = Snapshot();
  // A zero byte in a header splits its name in the list, so the list then
  // tells nothing about the number of headers.
  bool countable = FileBytes().find('\0') == std::string::npos;
  int count = CountSection(s);
  cg::DeleteSection(s.c_str(), gFile.c_str());
  CheckNoStrayFiles();
  if (!IsPlainSection(s)) return;
  int after = CountSection(s);
  if (countable && after != (count > 0 ? count - 1 : 0)) Fail("section not deleted once", s);
  CheckOthersKept(before, s, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!Prepare()) abort();
  ProfileInput in(data, size);
  WriteImage(in.Image());
  gNames = SectionNames();
  size_t sections = gNames.size();
  for (size_t i = 0; i < sections && gNames.size() < 64; ++i) {
    for (const std::string& k : KeyNames(gNames[i])) gNames.push_back(k);
  }
  for (int step = 0; step < 16 && !in.AtEnd(); ++step) {
    ProfileOp op = static_cast<ProfileOp>(in.Byte() % cg::fuzz::kProfileOpCount);
    if (getenv("CG_FUZZ_TRACE")) fprintf(stderr, "step %d: operation %d\n", step, int(op));
    switch (op) {
      case ProfileOp::kReadText: {
        std::string s = TextArgument(in), k = TextArgument(in);
        ReadTextStep(s, k, kReadSizes[in.Byte() % (sizeof kReadSizes / sizeof kReadSizes[0])]);
        break;
      }
      case ProfileOp::kReadInteger: {
        std::string s = TextArgument(in), k = TextArgument(in);
        ReadIntegerStep(s, k);
        break;
      }
      case ProfileOp::kKeyExists: {
        std::string s = TextArgument(in), k = TextArgument(in);
        KeyExistsStep(s, k);
        break;
      }
      case ProfileOp::kKeyNames: {
        std::string s = TextArgument(in);
        KeyNamesStep(s, kListSizes[in.Byte() % (sizeof kListSizes / sizeof kListSizes[0])]);
        break;
      }
      case ProfileOp::kSectionNames:
        SectionNamesStep(kListSizes[in.Byte() % (sizeof kListSizes / sizeof kListSizes[0])]);
        break;
      case ProfileOp::kWriteText: {
        std::string s = TextArgument(in), k = TextArgument(in), v = TextArgument(in);
        WriteTextStep(s, k, v);
        break;
      }
      case ProfileOp::kDeleteKey: {
        std::string s = TextArgument(in), k = TextArgument(in);
        DeleteKeyStep(s, k);
        break;
      }
      case ProfileOp::kDeleteSection:
        DeleteSectionStep(TextArgument(in));
        break;
      case ProfileOp::kWriteInteger: {
        std::string s = TextArgument(in), k = TextArgument(in);
        WriteIntegerStep(s, k, static_cast<int32_t>(in.Word()));
        break;
      }
    }
    CheckNoStrayFiles();
  }
  return 0;
}
