// Stand-in profile backend for native builds: a text engine that behaves like
// the system's private-profile functions. Section and key names match without
// regard to ASCII case; values are trimmed of blanks and lose one pair of
// enclosing quotes on reading; a new key goes after the last key of its
// section, a new section at the end of the file. Every change rewrites the
// file through a temporary beside it, so an interrupted write leaves the old
// file whole.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "manager/transfer/store_profile.h"

namespace cg {
namespace standin {

namespace {

std::string Trim(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  return text.substr(begin, end - begin);
}

bool SameName(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

struct ProfileFile {
  std::vector<std::string> lines;
  bool existed = false;
};

ProfileFile Load(const char* path) {
  ProfileFile profile;
  FILE* file = std::fopen(path, "rb");
  if (!file) return profile;
  profile.existed = true;
  std::string text;
  char chunk[4096];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  std::fclose(file);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    profile.lines.push_back(line);
    start = end + 1;
  }
  return profile;
}

void Save(const ProfileFile& profile, const char* path) {
  std::string temp = std::string(path) + ".cgtmp";
  FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) return;
  bool ok = true;
  for (const std::string& line : profile.lines) {
    ok = ok && std::fwrite(line.data(), 1, line.size(), file) == line.size();
    ok = ok && std::fwrite("\r\n", 1, 2, file) == 2;
  }
  ok = std::fclose(file) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path) != 0) std::remove(temp.c_str());
}

// The section name of a header line, or false when the line is no header.
bool SectionHeader(const std::string& line, std::string* name) {
  std::string trimmed = Trim(line);
  if (trimmed.size() < 2 || trimmed[0] != '[') return false;
  size_t close = trimmed.find(']');
  if (close == std::string::npos) return false;
  *name = Trim(trimmed.substr(1, close - 1));
  return true;
}

bool KeyLine(const std::string& line, std::string* key, std::string* value) {
  size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  *key = Trim(line.substr(0, equals));
  if (value) *value = Trim(line.substr(equals + 1));
  return true;
}

// Lines [first, last) of a section's body; false when there is no section.
bool FindSection(const ProfileFile& profile, const char* section, size_t* header, size_t* last) {
  std::string name;
  for (size_t i = 0; i < profile.lines.size(); ++i) {
    if (!SectionHeader(profile.lines[i], &name) || !SameName(name, section)) continue;
    size_t end = i + 1;
    while (end < profile.lines.size() && !SectionHeader(profile.lines[end], &name)) ++end;
    *header = i;
    *last = end;
    return true;
  }
  return false;
}

bool FindKey(const ProfileFile& profile, const char* section, const char* key, size_t* line,
             std::string* value) {
  size_t header, last;
  if (!FindSection(profile, section, &header, &last)) return false;
  std::string name;
  for (size_t i = header + 1; i < last; ++i) {
    if (KeyLine(profile.lines[i], &name, value) && SameName(name, key)) {
      *line = i;
      return true;
    }
  }
  return false;
}

}  // namespace

int KeyExists(const char* section, const char* key, const char* file) {
  if (!key || !*key) return 0;
  size_t line;
  return FindKey(Load(file), section, key, &line, nullptr) ? 1 : 0;
}

int ReadRawValue(const char* section, const char* key, char* out, unsigned size, const char* file) {
  size_t line;
  std::string value;
  if (!FindKey(Load(file), section, key, &line, &value)) return 0;
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
    value = value.substr(1, value.size() - 2);
  std::snprintf(out, size, "%s", value.c_str());
  return 1;
}

void WriteRawValue(const char* section, const char* key, const char* value, const char* file) {
  ProfileFile profile = Load(file);
  std::string entry = std::string(key) + "=" + value;
  size_t line, header, last;
  if (FindKey(profile, section, key, &line, nullptr)) {
    profile.lines[line] = entry;
  } else if (FindSection(profile, section, &header, &last)) {
    size_t insert = header + 1;
    std::string name;
    for (size_t i = header + 1; i < last; ++i)
      if (KeyLine(profile.lines[i], &name, nullptr)) insert = i + 1;
    profile.lines.insert(profile.lines.begin() + long(insert), entry);
  } else {
    profile.lines.push_back(std::string("[") + section + "]");
    profile.lines.push_back(entry);
  }
  Save(profile, file);
}

void DeleteKey(const char* section, const char* key, const char* file) {
  ProfileFile profile = Load(file);
  size_t line;
  if (!FindKey(profile, section, key, &line, nullptr)) return;
  profile.lines.erase(profile.lines.begin() + long(line));
  Save(profile, file);
}

void DeleteSection(const char* section, const char* file) {
  ProfileFile profile = Load(file);
  size_t header, last;
  if (!FindSection(profile, section, &header, &last)) return;
  profile.lines.erase(profile.lines.begin() + long(header), profile.lines.begin() + long(last));
  Save(profile, file);
}

// Every change already reached the file.
void FlushStore(const char*) {}

}  // namespace standin
}  // namespace cg
