/*
 * Pairs the reserved words with their values for one run and passes them to ExpandWords, which
 * works in the caller's buffer. One table fixes the order of the words and where each value is
 * found; the two public expansions take different slices of it through ExpandFrom. Install dates
 * are formatted here too, in the form FolderValues holds them.
 */
#include "runtime/rules/folder_expansion.h"

#include <stddef.h>

#include "runtime/rules/decimal_text.h"
#include "settings/folder_words.h"

namespace cg {

namespace {

// A word and where its value comes from: a field of FolderValues, or a fixed
// text when field is kFixed.
struct WordSource {
  const char* word;
  // Byte offset into FolderValues. It must stay below 0xFFFF, which is kFixed.
  unsigned short field;
  unsigned char isPathWord;
  const char* fixed;
};

constexpr unsigned short kFixed = 0xFFFF;

// Every word in its order of replacement; the shell folder words are the
// six before the two escapes. A table rather than code keeps the image small.
const WordSource kWordSources[] = {
    {kWordWinDrive, offsetof(FolderValues, winDrive), 1, nullptr},
    {kWordWinDir, offsetof(FolderValues, winDir), 1, nullptr},
    {kWordWinSysDir, offsetof(FolderValues, winSysDir), 1, nullptr},
    {kWordProgramFiles, offsetof(FolderValues, programFiles), 1, nullptr},
    {kWordCommonFiles, offsetof(FolderValues, commonFiles), 1, nullptr},
    {kWordInstallDrive, offsetof(FolderValues, installDrive), 1, nullptr},
    {kWordInstallDir, offsetof(FolderValues, installDir), 1, nullptr},
    {kWordInstallFileDrive, offsetof(FolderValues, installFileDrive), 1, nullptr},
    {kWordInstallFileDir, offsetof(FolderValues, installFileDir), 1, nullptr},
    {kWordTempDir, offsetof(FolderValues, tempDir), 1, nullptr},
    {kWordUserTempDir, offsetof(FolderValues, userTempDir), 1, nullptr},
    {kWordWinIni, kFixed, 0, ""},
    {kWordInstallDate, offsetof(FolderValues, installDate), 0, nullptr},
    {kWordDeskTop, offsetof(FolderValues, deskTop), 0, nullptr},
    {kWordStartMenu, offsetof(FolderValues, startMenu), 0, nullptr},
    {kWordProgramMenu, offsetof(FolderValues, programMenu), 0, nullptr},
    {kWordStartupMenu, offsetof(FolderValues, startupMenu), 0, nullptr},
    {kWordQuickLaunch, offsetof(FolderValues, quickLaunch), 0, nullptr},
    {kWordSendTo, offsetof(FolderValues, sendTo), 0, nullptr},
    {kWordOpenBrace, kFixed, 0, "{"},
    {kWordCloseBrace, kFixed, 0, "}"},
};
constexpr int kWordCount = sizeof kWordSources / sizeof kWordSources[0];
// Counted back from the table's end: six shell words and two escapes. With 21 rows this is 13, the
// kWordDeskTop row, so a row added after the shell words shifts it unless the 8 changes too.
constexpr int kShellWordFirst = kWordCount - 8;
constexpr int kShellWordCount = 6;

WordExpansion ExpandFrom(char* text, unsigned size, const FolderValues& values, int first,
                         int count) {
  // Sized for the whole table; first + count must not pass kWordCount.
  WordValue words[kWordCount];
  for (int i = 0; i < count; ++i) {
    const WordSource& source = kWordSources[first + i];
    words[i].word = source.word;
    // The members of FolderValues are char arrays, so base plus offset is the text itself and no
    // value is copied.
    words[i].value = source.field == kFixed ? source.fixed
                                            : reinterpret_cast<const char*>(&values) + source.field;
    words[i].isPathWord = source.isPathWord;
  }
  return ExpandWords(text, size, words, count);
}

// Appends digits of value, zero-padded to width.
int AppendPadded(char* out, unsigned size, int value, int width) {
  char digits[12];
  if (!FormatDecimal(value, digits, sizeof digits)) return 0;
  // Month 5 at width 2 gives "05"; a number already wider than width is written whole. A failure
  // can leave zeros behind, which FormatInstallDate clears.
  for (int n = static_cast<int>(TextBytes(digits)); n < width; ++n) {
    if (!AppendBounded(out, size, "0")) return 0;
  }
  return AppendBounded(out, size, digits);
}

}  // namespace

WordExpansion ExpandFolderWords(char* text, unsigned size, const FolderValues& values) {
  return ExpandFrom(text, size, values, 0, kWordCount);
}

WordExpansion ExpandShellFolderWords(char* text, unsigned size, const FolderValues& values) {
  return ExpandFrom(text, size, values, kShellWordFirst, kShellWordCount);
}

int FormatInstallDate(int year, int month, int day, char* out, unsigned size) {
  if (size > 0) out[0] = '\0';
  // These ranges hold the result to ten characters and keep out negative numbers, whose minus sign
  // would land after the padding zeros.
  if (year < 0 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return 0;
  if (AppendPadded(out, size, year, 4) && AppendBounded(out, size, "-") &&
      AppendPadded(out, size, month, 2) && AppendBounded(out, size, "-") &&
      AppendPadded(out, size, day, 2))
    return 1;
  // A failed append may have left part of a date, so out is emptied again.
  if (size > 0) out[0] = '\0';
  return 0;
}

}  // namespace cg
