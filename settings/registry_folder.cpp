#include "settings/registry_folder.h"
#include "platform/path_rules.h"

#include <string.h>

#include "platform/text_rules.h"

namespace cg {

const char* const kRegistryRootNames[4] = {"HKCR", "HKCU", "HKLM", "HKU"};
const char* const kRegistryRootLongNames[4] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
                                               "HKEY_LOCAL_MACHINE", "HKEY_USERS"};

namespace {

const char* SkipBlanks(const char* text) {
  while (IsBlankChar(*text)) ++text;
  return text;
}

// Copies [begin, end) into out (cut to the part size) and removes what the
// part's rule strips: blanks at the end, optionally blanks at the start
// (already skipped by the caller) and backslashes at both ends.
void TakePart(const char* begin, const char* end, int stripBackslashes, char* out) {
  if (stripBackslashes) {
    while (begin < end && (IsBlankChar(*begin) || *begin == '\\')) ++begin;
  }
  while (end > begin && (IsBlankChar(end[-1]) || (stripBackslashes && end[-1] == '\\'))) --end;
  unsigned length = static_cast<unsigned>(end - begin);
  if (length > kTextSize - 1) length = kTextSize - 1;
  memcpy(out, begin, length);
  out[length] = 0;
}

// Takes the part up to the separator; returns the text after it, or null when
// the separator is missing.
const char* TakeUpTo(const char* text, const char* end, char separator, int stripBackslashes,
                     char* out) {
  text = SkipBlanks(text);
  const char* stop = text;
  while (stop < end && *stop != separator) ++stop;
  if (stop >= end) return nullptr;
  TakePart(text, stop, stripBackslashes, out);
  return stop + 1;
}

// After the opening brace and "Reg" with their blanks: the text behind the
// colon, or null when this is not the form.
const char* SkipFormStart(const char* text) {
  text = SkipBlanks(text);
  if (*text != '{') return nullptr;
  text = SkipBlanks(text + 1);
  if (!StartsWith(text, "Reg")) return nullptr;
  text = SkipBlanks(text + 3);
  if (*text != ':') return nullptr;
  return text + 1;
}

// Appends text to out, never past size bytes; clears ok when it did not fit.
void Append(char* out, unsigned size, unsigned* used, const char* text, int* ok) {
  while (*text) {
    if (*used + 1 >= size) {
      *ok = 0;
      return;
    }
    out[(*used)++] = *text++;
  }
  out[*used] = 0;
}

int FormatForm(const char* rootText, const RegistryFolder& parts, char* out, unsigned size) {
  if (size == 0) return 0;
  unsigned used = 0;
  int ok = 1;
  out[0] = 0;
  const char* pieces[] = {"{Reg:",       rootText,
                          ",",           parts.subkey,
                          ",",           parts.valueName,
                          "}",           IsBlank(parts.subPath) ? "" : "\\",
                          parts.subPath, "; ",
                          parts.fallback};
  for (const char* piece : pieces) Append(out, size, &used, piece, &ok);
  return ok;
}

}  // namespace

int IsRegistryFolderForm(const char* text) { return SkipFormStart(text) != nullptr; }

int ParseRegistryFolder(const char* text, RegistryFolder* parts) {
  // Parts are filled as they are found, so after a failure the ones before
  // the missing separator are there and the rest are empty.
  parts->root[0] = parts->subkey[0] = parts->valueName[0] = parts->subPath[0] = 0;
  parts->fallback[0] = 0;
  const char* end = text + strlen(text);
  while (end > text && IsBlankChar(end[-1])) --end;
  const char* rest = SkipFormStart(text);
  if (!rest) return 0;
  rest = TakeUpTo(rest, end, ',', 0, parts->root);
  if (!rest) return 0;
  rest = TakeUpTo(rest, end, ',', 1, parts->subkey);
  if (!rest) return 0;
  rest = TakeUpTo(rest, end, '}', 0, parts->valueName);
  if (!rest) return 0;
  rest = TakeUpTo(rest, end, ';', 1, parts->subPath);
  if (!rest) return 0;
  rest = SkipBlanks(rest);
  TakePart(rest, end, 0, parts->fallback);
  // A drive root keeps its backslash: "C:\" stays "C:\", "C:\Apps\" loses it.
  size_t length = strlen(parts->fallback);
  if (length > 0 && parts->fallback[length - 1] == '\\' &&
      !(length >= 2 && parts->fallback[length - 2] == ':')) {
    parts->fallback[length - 1] = 0;
  }
  return 1;
}

int RegistryRootCode(const char* root) {
  for (int code = 0; code < 4; ++code) {
    if (CompareNoCase(root, kRegistryRootNames[code]) == 0) return code;
  }
  return -1;
}

int FormatRegistryFolder(const RegistryFolder& parts, char* out, unsigned size) {
  return FormatForm(parts.root, parts, out, size);
}

int FormatRegistryFolderWithRootCode(const RegistryFolder& parts, int rootCode, char* out,
                                     unsigned size) {
  if (rootCode < 0 || rootCode > 3) {
    if (size) out[0] = 0;
    return 0;
  }
  char number[2] = {static_cast<char>('0' + rootCode), 0};
  return FormatForm(number, parts, out, size);
}

}  // namespace cg
