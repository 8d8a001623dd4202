// The profile text engine. A file is read as lines the way the system reads
// it: a line ends at a line feed, or at a carriage return once no line feed
// follows; blanks (and ^Z) around a line, a name and a value do not count;
// "[name]" opens a section (text after "]" is ignored); "name=value" is a
// key, a line without "=" a key without a value, which reads as absent.
// Names compare without regard to ASCII letter case, double-byte
// characters whole. Only the first section of a name and the first key of a
// name within it are seen.
#include "settings/profile_engine.h"

#include <string.h>

#include <vector>

#include "platform/text_rules.h"

namespace cg {

namespace {

const size_t kNone = static_cast<size_t>(-1);

bool IsProfileSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x1a;
}

char FoldLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

struct Span {
  size_t begin = 0;
  size_t end = 0;
  size_t Size() const { return end - begin; }
};

enum class LineKind { kBlank, kHeader, kEntry };

struct Line {
  size_t start = 0;  // first byte
  size_t next = 0;   // first byte of the following line
  LineKind kind = LineKind::kBlank;
  Span name;
  bool hasValue = false;
  Span value;
};

// A name handed in by a caller, blanks around it dropped.
struct Name {
  const char* text = "";
  size_t size = 0;
};

Name TrimmedName(const char* text) {
  Name name;
  if (text == nullptr) return name;
  while (IsProfileSpace(*text)) ++text;
  size_t size = strlen(text);
  while (size > 0 && IsProfileSpace(text[size - 1])) --size;
  name.text = text;
  name.size = size;
  return name;
}

class ProfileText {
 public:
  explicit ProfileText(std::string bytes) : bytes_(std::move(bytes)) { Parse(); }

  const std::string& Bytes() const { return bytes_; }
  const std::vector<Line>& Lines() const { return lines_; }

  bool SameName(const Span& span, const Name& name) const {
    if (span.Size() != name.size) return false;
    const char* text = bytes_.data() + span.begin;
    for (size_t i = 0; i < name.size; ++i) {
      if (IsLeadByte949(text[i]) && i + 1 < name.size) {
        if (text[i] != name.text[i] || text[i + 1] != name.text[i + 1]) return false;
        ++i;
      } else if (FoldLetter(text[i]) != FoldLetter(name.text[i])) {
        return false;
      }
    }
    return true;
  }

  // Index of the first header of that name, or kNone.
  size_t FindSection(const Name& section) const {
    if (section.size == 0) return kNone;
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (lines_[i].kind == LineKind::kHeader && SameName(lines_[i].name, section)) return i;
    }
    return kNone;
  }

  // One past the last line of the section whose header is at index header.
  size_t SectionEnd(size_t header) const {
    size_t i = header + 1;
    while (i < lines_.size() && lines_[i].kind != LineKind::kHeader) ++i;
    return i;
  }

  size_t FindEntry(size_t header, const Name& key) const {
    size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
      if (lines_[i].kind == LineKind::kEntry && SameName(lines_[i].name, key)) return i;
    }
    return kNone;
  }

  // The line break that ends line i ("" for a last line without one).
  std::string LineBreak(size_t i) const {
    const Line& line = lines_[i];
    if (line.next == line.start) return "";
    char last = bytes_[line.next - 1];
    if (last == '\n') {
      if (line.next - line.start >= 2 && bytes_[line.next - 2] == '\r') return "\r\n";
      return "\n";
    }
    return last == '\r' ? "\r" : "";
  }

  // The line break of a line written at pos. Where no line feed follows,
  // lines may be parted by carriage returns alone; a line feed written after
  // such lines would join them into one, so there a new line ends in a
  // carriage return too.
  std::string BreakAt(size_t pos) const {
    if (bytes_.find('\n', pos) != std::string::npos) return "\r\n";
    size_t feed = pos == 0 ? std::string::npos : bytes_.rfind('\n', pos - 1);
    size_t tail = feed == std::string::npos ? 0 : feed + 1;
    bool carriageReturns = pos > tail && memchr(bytes_.data() + tail, '\r', pos - tail) != nullptr;
    return carriageReturns ? "\r" : "\r\n";
  }

  bool EndsWithLineBreak() const {
    return bytes_.empty() || bytes_.back() == '\n' || bytes_.back() == '\r';
  }

  std::string Text(const Span& span) const { return bytes_.substr(span.begin, span.Size()); }

 private:
  void Parse() {
    size_t size = bytes_.size();
    size_t pos = 0;
    bool lineFeedsLeft = true;
    while (pos < size) {
      Line line;
      line.start = pos;
      size_t feed = lineFeedsLeft ? bytes_.find('\n', pos) : std::string::npos;
      if (feed == std::string::npos) {
        lineFeedsLeft = false;
        size_t ret = bytes_.find('\r', pos);
        line.next = ret == std::string::npos ? size : ret + 1;
      } else {
        line.next = feed + 1;
      }
      Classify(&line);
      lines_.push_back(line);
      pos = line.next;
    }
  }

  void Classify(Line* line) const {
    size_t begin = line->start;
    size_t end = line->next;
    while (begin < end && IsProfileSpace(bytes_[begin])) ++begin;
    while (end > begin && IsProfileSpace(bytes_[end - 1])) --end;
    if (begin == end) return;
    if (bytes_[begin] == '[') {
      size_t close = Find(']', begin + 1, end);
      if (close != kNone) {
        line->kind = LineKind::kHeader;
        line->name = Trim(begin + 1, close);
        return;
      }
    }
    line->kind = LineKind::kEntry;
    size_t equals = Find('=', begin, end);
    if (equals == kNone) {
      line->name = Span{begin, end};
      return;
    }
    line->name = Trim(begin, equals);
    line->hasValue = true;
    line->value = Trim(equals + 1, end);
  }

  // Searches stay within the line, so long files without the character
  // are not scanned again for every line.
  size_t Find(char c, size_t begin, size_t end) const {
    const void* found = memchr(bytes_.data() + begin, c, end - begin);
    return found ? static_cast<const char*>(found) - bytes_.data() : kNone;
  }

  Span Trim(size_t begin, size_t end) const {
    while (begin < end && IsProfileSpace(bytes_[begin])) ++begin;
    while (end > begin && IsProfileSpace(bytes_[end - 1])) --end;
    return Span{begin, end};
  }

  std::string bytes_;
  std::vector<Line> lines_;
};

ProfileText LoadText(const char* file) {
  std::string bytes;
  if (LoadProfileBytes(file, &bytes) != ProfileLoad::kLoaded) bytes.clear();
  return ProfileText(std::move(bytes));
}

// Copies up to limit - 1 bytes of text and a terminating zero into out
// (limit > 0), never half of a double-byte character; the bytes copied.
size_t CopyName(char* out, size_t limit, const char* text, size_t size) {
  size_t i = 0;
  while (i < size) {
    size_t step = (IsLeadByte949(text[i]) && i + 1 < size) ? 2 : 1;
    if (i + step > limit - 1) break;
    memcpy(out + i, text + i, step);
    i += step;
  }
  out[i] = 0;
  return i;
}

// Keys that the system leaves out of a key list: comments, lines without
// "=", and (our addition) empty names, which would end the list early.
bool IsListedKey(const ProfileText& text, const Line& line) {
  if (line.kind != LineKind::kEntry || !line.hasValue || line.name.Size() == 0) return false;
  return text.Bytes()[line.name.begin] != ';';
}

}  // namespace

unsigned EngineGetString(const char* section, const char* key, const char* def, char* out,
                         unsigned size, const char* file) {
  if (out == nullptr || size == 0) return 0;
  ProfileText text = LoadText(file);
  size_t header = text.FindSection(TrimmedName(section));
  size_t entry = header == kNone ? kNone : text.FindEntry(header, TrimmedName(key));
  if (entry != kNone && text.Lines()[entry].hasValue) {
    Span value = text.Lines()[entry].value;
    const char* bytes = text.Bytes().data();
    char first = bytes[value.begin];
    if (value.Size() > 1 && (first == '"' || first == '\'') && bytes[value.end - 1] == first) {
      ++value.begin;
      --value.end;
    }
    return static_cast<unsigned>(CopyName(out, size, bytes + value.begin, value.Size()));
  }
  // Like the system, a default loses its trailing spaces.
  if (def == nullptr) def = "";
  size_t length = strlen(def);
  while (length > 0 && def[length - 1] == ' ') --length;
  return static_cast<unsigned>(CopyName(out, size, def, length));
}

int EnginePutString(const char* section, const char* key, const char* value, const char* file) {
  Name sectionName = TrimmedName(section);
  if (sectionName.size == 0) return 0;
  std::string bytes;
  ProfileLoad load = LoadProfileBytes(file, &bytes);
  // A file that exists but cannot be read is never replaced.
  if (load == ProfileLoad::kUnreadable) return 0;
  if (load == ProfileLoad::kMissing && value == nullptr) return 1;
  ProfileText text(std::move(bytes));
  const std::vector<Line>& lines = text.Lines();
  size_t header = text.FindSection(sectionName);
  std::string updated = text.Bytes();

  if (key == nullptr) {
    if (header == kNone) return 1;
    size_t end = text.SectionEnd(header);
    size_t stop = end < lines.size() ? lines[end].start : updated.size();
    updated.erase(lines[header].start, stop - lines[header].start);
    return StoreProfileBytes(file, updated);
  }

  Name keyName = TrimmedName(key);
  if (keyName.size == 0) return 0;
  size_t entry = header == kNone ? kNone : text.FindEntry(header, keyName);
  if (value == nullptr) {
    if (entry == kNone) return 1;
    updated.erase(lines[entry].start, lines[entry].next - lines[entry].start);
    return StoreProfileBytes(file, updated);
  }

  Name valueText = TrimmedName(value);
  std::string newValue(valueText.text, valueText.size);
  std::string keyText(keyName.text, keyName.size);
  if (header == kNone) {
    std::string lineBreak = text.BreakAt(updated.size());
    std::string added = text.EndsWithLineBreak() ? "" : lineBreak;
    added += "[" + std::string(sectionName.text, sectionName.size) + "]" + lineBreak;
    added += keyText + "=" + newValue + lineBreak;
    updated += added;
  } else if (entry != kNone) {
    const Line& line = lines[entry];
    if (line.hasValue && text.Text(line.value) == newValue) return 1;
    std::string lineBreak = text.LineBreak(entry);
    if (lineBreak.empty()) lineBreak = text.BreakAt(line.next);
    // The key keeps the spelling it has in the file.
    updated.replace(line.start, line.next - line.start,
                    text.Text(line.name) + "=" + newValue + lineBreak);
  } else {
    // A new key follows the last non-blank line of its section, so blank
    // lines that part it from the next section stay where they are.
    size_t last = header;
    size_t end = text.SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
      if (lines[i].kind != LineKind::kBlank) last = i;
    }
    std::string lineBreak = text.BreakAt(lines[last].next);
    std::string added = text.LineBreak(last).empty() ? lineBreak : "";
    added += keyText + "=" + newValue + lineBreak;
    updated.insert(lines[last].next, added);
  }
  return StoreProfileBytes(file, updated);
}

unsigned EngineKeyList(const char* section, char* out, unsigned size, const char* file) {
  if (out == nullptr || size < 2) {
    if (out != nullptr && size == 1) out[0] = 0;
    return 0;
  }
  out[0] = out[1] = 0;
  ProfileText text = LoadText(file);
  size_t header = text.FindSection(TrimmedName(section));
  if (header == kNone) return 0;
  // The system's counting: each name is cut to the room left less one, and
  // a list that reaches the end of the buffer counts as cut.
  size_t left = size;
  size_t pos = 0;
  size_t end = text.SectionEnd(header);
  for (size_t i = header + 1; i < end; ++i) {
    if (left <= 2) break;
    const Line& line = text.Lines()[i];
    if (!IsListedKey(text, line)) continue;
    size_t copied =
        CopyName(out + pos, left - 1, text.Bytes().data() + line.name.begin, line.name.Size());
    left -= copied + 1;
    pos += copied + 1;
    if (left < 2) break;
  }
  out[pos] = 0;
  if (left <= 1) {
    out[pos - 1] = 0;
    return size - 2;
  }
  return static_cast<unsigned>(size - left);
}

unsigned EngineSectionList(char* out, unsigned size, const char* file) {
  if (out == nullptr || size < 2) {
    if (out != nullptr && size == 1) out[0] = 0;
    return 0;
  }
  ProfileText text = LoadText(file);
  size_t room = size - 1;
  size_t pos = 0;
  for (const Line& line : text.Lines()) {
    if (line.kind != LineKind::kHeader || line.name.Size() == 0) continue;
    size_t need = line.name.Size() + 1;
    if (need >= room) {
      // The system cuts the last name to the room left and counts the list
      // as cut even when it just fitted.
      if (room > 0) {
        pos += CopyName(out + pos, room, text.Bytes().data() + line.name.begin, line.name.Size());
        out[pos++] = 0;
      }
      out[pos] = 0;
      return size - 2;
    }
    memcpy(out + pos, text.Bytes().data() + line.name.begin, line.name.Size());
    pos += line.name.Size();
    out[pos++] = 0;
    room -= need;
  }
  out[pos] = 0;
  if (pos == 0 && size > 1) out[1] = 0;
  return static_cast<unsigned>(pos);
}

void EngineFlush(const char* file) { SyncProfileFile(file); }

}  // namespace cg
