#include "runtime/rules/folder_expansion.h"

#include "runtime/rules/decimal_text.h"
#include "settings/folder_words.h"

namespace cg {

namespace {

constexpr int kShellWordCount = 6;

// The shell folder words in their order of replacement.
int FillShellWords(const FolderValues& v, WordValue* words) {
  const WordValue shell[kShellWordCount] = {
      {kWordDeskTop, v.deskTop, 0},         {kWordStartMenu, v.startMenu, 0},
      {kWordProgramMenu, v.programMenu, 0}, {kWordStartupMenu, v.startupMenu, 0},
      {kWordQuickLaunch, v.quickLaunch, 0}, {kWordSendTo, v.sendTo, 0},
  };
  for (int i = 0; i < kShellWordCount; ++i) words[i] = shell[i];
  return kShellWordCount;
}

// Appends digits of value, zero-padded to width.
int AppendPadded(char* out, unsigned size, int value, int width) {
  char digits[12];
  if (!FormatDecimal(value, digits, sizeof digits)) return 0;
  for (int n = static_cast<int>(TextBytes(digits)); n < width; ++n) {
    if (!AppendBounded(out, size, "0")) return 0;
  }
  return AppendBounded(out, size, digits);
}

}  // namespace

WordExpansion ExpandFolderWords(char* text, unsigned size, const FolderValues& v) {
  WordValue words[22] = {
      {kWordWinDrive, v.winDrive, 1},
      {kWordWinDir, v.winDir, 1},
      {kWordWinSysDir, v.winSysDir, 1},
      {kWordProgramFiles, v.programFiles, 1},
      {kWordCommonFiles, v.commonFiles, 1},
      {kWordInstallDrive, v.installDrive, 1},
      {kWordInstallDir, v.installDir, 1},
      {kWordInstallFileDrive, v.installFileDrive, 1},
      {kWordInstallFileDir, v.installFileDir, 1},
      {kWordTempDir, v.tempDir, 1},
      {kWordUserTempDir, v.userTempDir, 1},
      {kWordWinIni, "", 0},
      {kWordInstallDate, v.installDate, 0},
  };
  int count = 13;
  count += FillShellWords(v, words + count);
  words[count++] = WordValue{kWordOpenBrace, "{", 0};
  words[count++] = WordValue{kWordCloseBrace, "}", 0};
  return ExpandWords(text, size, words, count);
}

WordExpansion ExpandShellFolderWords(char* text, unsigned size, const FolderValues& v) {
  WordValue words[kShellWordCount];
  int count = FillShellWords(v, words);
  return ExpandWords(text, size, words, count);
}

int FormatInstallDate(int year, int month, int day, char* out, unsigned size) {
  if (size > 0) out[0] = '\0';
  if (year < 0 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return 0;
  if (AppendPadded(out, size, year, 4) && AppendBounded(out, size, "-") &&
      AppendPadded(out, size, month, 2) && AppendBounded(out, size, "-") &&
      AppendPadded(out, size, day, 2))
    return 1;
  if (size > 0) out[0] = '\0';
  return 0;
}

}  // namespace cg
