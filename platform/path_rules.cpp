// Pure path rules: no system call and no C library, so the same code links
// into the runtime and runs natively under test.
#include "platform/path_rules.h"

#include "platform/text_rules.h"

namespace cg {

namespace {

char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

int Fail(char* out, unsigned size) {
  if (out != 0 && size > 0) out[0] = 0;
  return 0;
}

// Copies count bytes from from to out and terminates; from may lie inside
// out, so the copy runs forwards (the destination never starts after the
// source in these rules).
int CopyRange(const char* from, unsigned count, char* out, unsigned size) {
  if (out == 0 || size == 0) return 0;
  if (count + 1 > size) return Fail(out, size);
  for (unsigned i = 0; i < count; ++i) out[i] = from[i];
  out[count] = 0;
  return 1;
}

int Trim(const char* text, char* out, unsigned size, int backslashes) {
  if (text == 0) return Fail(out, size);
  unsigned begin = 0;
  unsigned end = TextBytes(text);
  while (begin < end && (IsBlankChar(text[begin]) || (backslashes && text[begin] == '\\'))) ++begin;
  while (end > begin && (IsBlankChar(text[end - 1]) || (backslashes && text[end - 1] == '\\')))
    --end;
  return CopyRange(text + begin, end - begin, out, size);
}

// Position of the last backslash, or -1.
int LastBackslash(const char* path) {
  int last = -1;
  for (int i = 0; path[i] != 0; ++i) {
    if (path[i] == '\\') last = i;
  }
  return last;
}

}  // namespace

int IsBlank(const char* text) {
  if (text == 0) return 1;
  for (; *text != 0; ++text) {
    if (!IsBlankChar(*text)) return 0;
  }
  return 1;
}

int TrimBlanks(const char* text, char* out, unsigned size) { return Trim(text, out, size, 0); }

int TrimBlanksAndBackslashes(const char* text, char* out, unsigned size) {
  return Trim(text, out, size, 1);
}

int NormaliseFolder(const char* text, char* out, unsigned size) {
  if (!TrimBlanks(text, out, size)) return 0;
  unsigned n = TextBytes(out);
  if (n == 0) return 1;
  // The text as it would be with its one trailing backslash: the rule then
  // removes that backslash unless the folder is a root.
  int appended = out[n - 1] != '\\';
  unsigned withSlash = appended ? n + 1 : n;
  char beforeSlash = withSlash >= 2 ? out[withSlash - 2] : 0;
  int keep = withSlash < 2 || (withSlash <= 2 && out[0] == '\\') || beforeSlash == ':';
  if (keep && appended) {
    if (n + 2 > size) return Fail(out, size);
    out[n] = '\\';
    out[n + 1] = 0;
  } else if (!keep && !appended) {
    out[n - 1] = 0;
  }
  return 1;
}

int IsAbsolutePath(const char* path) {
  if (path == 0) return 0;
  if (path[0] != 0 && path[1] == ':') return 1;
  return IsNetworkPath(path);
}

int HasDriveLetter(const char* path) {
  if (path == 0) return 0;
  char letter = Upper(path[0]);
  return letter >= 'A' && letter <= 'Z' && path[1] == ':';
}

int IsNetworkPath(const char* path) { return path != 0 && path[0] == '\\' && path[1] == '\\'; }

int IsDriveRoot(const char* path) {
  if (!HasDriveLetter(path)) return 0;
  for (const char* p = path + 2; *p != 0; ++p) {
    if (*p != '\\') return 0;
  }
  return 1;
}

int JoinPath(const char* folder, const char* name, char* out, unsigned size) {
  if (folder == 0 || out == 0 || size == 0) return Fail(out, size);
  unsigned n = TextBytes(folder);
  if (!CopyRange(folder, n, out, size)) return 0;
  if (name == 0 || IsBlank(name)) return 1;
  while (IsBlankChar(*name) || *name == '\\') ++name;
  if (n == 0 || out[n - 1] != '\\') {
    if (n + 2 > size) return Fail(out, size);
    out[n++] = '\\';
  }
  unsigned m = TextBytes(name);
  if (n + m + 1 > size) return Fail(out, size);
  for (unsigned i = 0; i < m; ++i) out[n + i] = name[i];
  out[n + m] = 0;
  return 1;
}

int AddBackslash(char* path, unsigned size) {
  if (path == 0) return 0;
  unsigned n = TextBytes(path);
  if (n == 0 || path[n - 1] == '\\') return 1;
  if (n + 2 > size) return 0;  // left as it was
  path[n] = '\\';
  path[n + 1] = 0;
  return 1;
}

void RemoveTrailingBackslashes(char* path) {
  if (path == 0) return;
  unsigned n = TextBytes(path);
  // The root keeps its backslash: "\\" alone, or the one after "C:".
  unsigned keep = (HasDriveLetter(path) && n > 2 && path[2] == '\\') ? 3 : 1;
  while (n > keep && path[n - 1] == '\\') path[--n] = 0;
}

int DrivePart(const char* path, char* out, unsigned size) {
  if (path == 0) return Fail(out, size);
  if (HasDriveLetter(path)) return CopyRange(path, 2, out, size);
  if (IsNetworkPath(path)) {
    // Two backslashes, the server, a backslash and the share.
    unsigned n = 2;
    while (path[n] != 0 && path[n] != '\\') ++n;
    if (path[n] == '\\') {
      ++n;
      while (path[n] != 0 && path[n] != '\\') ++n;
    }
    return CopyRange(path, n, out, size);
  }
  return CopyRange(path, 0, out, size);
}

int FolderPart(const char* path, char* out, unsigned size) {
  if (path == 0) return Fail(out, size);
  int last = LastBackslash(path);
  if (last < 0) return CopyRange(path, 0, out, size);
  if (last == 0) return CopyRange(path, 1, out, size);
  if (last == 2 && path[1] == ':') return CopyRange(path, 3, out, size);
  return CopyRange(path, (unsigned)last, out, size);
}

const char* FileNamePart(const char* path) {
  if (path == 0) return 0;
  return path + LastBackslash(path) + 1;
}

const char* ExtensionPart(const char* path) {
  if (path == 0) return 0;
  const char* dot = 0;
  const char* p = path;
  for (; *p != 0; ++p) {
    if (*p == '.') {
      dot = p;
    } else if (*p == '\\' || *p == ':') {
      dot = 0;
    }
  }
  return dot != 0 ? dot : p;
}

int ReplaceExtension(const char* path, const char* extension, char* out, unsigned size) {
  if (path == 0 || extension == 0) return Fail(out, size);
  unsigned stem = (unsigned)(ExtensionPart(path) - path);
  int hasExtension = path[stem] == '.';
  if (!hasExtension) return CopyRange(path, TextBytes(path), out, size);
  unsigned m = TextBytes(extension);
  if (stem + m + 1 > size) return Fail(out, size);
  if (!CopyRange(path, stem, out, size)) return 0;
  for (unsigned i = 0; i < m; ++i) out[stem + i] = extension[i];
  out[stem + m] = 0;
  return 1;
}

int QuoteText(const char* text, char* out, unsigned size) {
  if (text == 0 || out == 0 || size == 0) return Fail(out, size);
  unsigned n = TextBytes(text);
  int opens = n > 0 && text[0] == '"';
  // A lone quote opens but does not close.
  int closes = n > 1 && text[n - 1] == '"';
  unsigned total = n + (opens ? 0 : 1) + (closes ? 0 : 1);
  if (total + 1 > size) return Fail(out, size);
  if (!opens) {
    // Shift right by one, from the end, so that text may be out.
    for (unsigned i = n; i > 0; --i) out[i] = text[i - 1];
    out[0] = '"';
  } else if (out != text) {
    for (unsigned i = 0; i < n; ++i) out[i] = text[i];
  }
  unsigned end = n + (opens ? 0 : 1);
  if (!closes) out[end++] = '"';
  out[end] = 0;
  return 1;
}

int FixDriveColon(const char* path, char* out, unsigned size) {
  if (path == 0) return Fail(out, size);
  unsigned n = TextBytes(path);
  if (!HasDriveLetter(path) || path[2] == 0 || path[2] == '\\') {
    return CopyRange(path, n, out, size);
  }
  if (n + 2 > size) return Fail(out, size);
  for (unsigned i = n + 1; i > 2; --i) out[i] = path[i - 1];  // from the end: path may be out
  out[0] = path[0];
  out[1] = ':';
  out[2] = '\\';
  return 1;
}

int CompareNoCase(const char* a, const char* b) {
  const unsigned char* x = (const unsigned char*)a;
  const unsigned char* y = (const unsigned char*)b;
  for (;;) {
    // A double-byte character is compared as it stands.
    if (IsLeadByte949(*x) && IsLeadByte949(*y) && x[1] != 0 && y[1] != 0) {
      if (*x != *y) return *x < *y ? -1 : 1;
      if (x[1] != y[1]) return x[1] < y[1] ? -1 : 1;
      x += 2;
      y += 2;
      continue;
    }
    unsigned char cx = (unsigned char)Upper((char)*x);
    unsigned char cy = (unsigned char)Upper((char)*y);
    if (cx != cy) return cx < cy ? -1 : 1;
    if (cx == 0) return 0;
    ++x;
    ++y;
  }
}

const char* PathBelowFolder(const char* path, const char* folder) {
  if (path == 0 || folder == 0) return 0;
  unsigned n = TextBytes(folder);
  while (n > 0 && folder[n - 1] == '\\') --n;  // "C:\\" and "C:\\a\\" alike
  if (n == 0) return 0;
  unsigned i = 0;
  while (i < n) {
    if (IsLeadByte949(folder[i]) && folder[i + 1] != 0 && i + 1 < n) {
      if (path[i] != folder[i] || path[i + 1] != folder[i + 1]) return 0;
      i += 2;
      continue;
    }
    if (Upper(path[i]) != Upper(folder[i])) return 0;
    ++i;
  }
  if (path[n] == 0) return path + n;
  if (path[n] != '\\') return 0;  // "C:\\ab" is not below "C:\\a"
  return path + n + 1;
}

}  // namespace cg
