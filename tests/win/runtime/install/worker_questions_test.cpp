// The install worker where it must ask or stop: the replace dialog driven
// through its controls, an abort from it, damaged packages and a file in
// use by a running program.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include "runtime/resources/resource_ids.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/system/system_keys.h"
#include "tests/support/win32/pending_renames.h"
#include "tests/support/win32/process_driver.h"
#include "tests/win/runtime/install/worker_run.h"

namespace cg {
namespace test {
namespace {

const uint32_t kEarlier = (uint32_t((2019 - 1980) << 9 | 1 << 5 | 2) << 16) | (3 << 11 | 4 << 5);
const uint32_t kLater = (uint32_t((2021 - 1980) << 9 | 3 << 5 | 4) << 16) | (5 << 11 | 6 << 5);
// Compared with the whole text of the box, line breaks included.
const char kCorrupted[] =
    "This install file was corrupted or truncated, There were some errors while extracting files "
    "from archive.\n\nAborting Installation.";

BlockSpec Block(const std::string& name, const Bytes& data, uint32_t time = kBlockTime) {
  BlockSpec block;
  block.name = name;
  block.data = data;
  block.dosTime = time;
  return block;
}

// Language 1 gives the English texts and 0 the Korean ones. With no other files the text ends
// inside [General], so a caller can append further general settings to it.
std::string Info(int language, const std::string& miscFiles = "") {
  std::string info = "[General]\r\nTitle=Worker\r\nLanguage=" + std::to_string(language) + "\r\n";
  if (!miscFiles.empty()) info += "[MiscFile]\r\n" + miscFiles;
  return info;
}

// Tells the replace dialog from a message box, which has no control with this id.
bool IsReplaceDialog(HWND dialog) { return GetDlgItem(dialog, IDC_EXISTS_TEXT) != nullptr; }

// Gives bare names without their folder, so a caller has to put the folder in front again. No
// match gives an empty list.
std::vector<std::string> Files(const std::string& pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

struct DialogTextCase {
  const char* label;
  int language;
  const char* exists;  // %s: the install folder
  const char* question;
  const char* noMoreQuery;
  const char* yes;
  const char* no;
  const char* abort;
};
// ctest names the case after its label.
void PrintTo(const DialogTextCase& c, std::ostream* os) { *os << c.label; }

class ReplaceDialogTexts : public ::testing::TestWithParam<DialogTextCase> {};

// Yes with "No more query." replaces the rest of the source-folder files
// without asking; the other files are still asked about.
TEST_P(ReplaceDialogTexts, AnswerSticksForItsListOnly) {
  const DialogTextCase& c = GetParam();
  WorkerRun run;
  std::string app = run.InstallDir();
  std::string other = app + "\\other.dat";
  // Overwrite code 0 makes the worker ask about the other file. Src\a.txt and Src\b.txt are asked
  // about because the install information does not turn that off.
  ASSERT_TRUE(run.MakePackage(Info(c.language, "MiscFile1=" + other + ",0,1,0,0,0\r\n"),
                              {Block("Src\\a.txt", Pattern(1234, 1, false)),
                               Block("Src\\b.txt", Text("new b")), Block("Misc1", Text("new o"))}));
  // All three targets exist with 3 bytes and a time before the package's, so each of them is a
  // candidate for a question.
  for (const char* name : {"\\a.txt", "\\b.txt", "\\other.dat"}) {
    WriteWhole(app + name, Text("old"));
    SetWriteTime(app + name, kEarlier);
  }
  SetLanguage(c.language);  // as the start sets it from the install information
  std::vector<std::string> asked;
  ASSERT_TRUE(run.Run([&](HWND dialog) {
    // A failing ASSERT leaves only this callback, not the test, and the dialog then stays
    // unanswered.
    ASSERT_TRUE(IsReplaceDialog(dialog)) << ItemText(dialog, 0xFFFF);
    asked.push_back(ItemText(dialog, IDC_NEW_FILE_TEXT));
    char exists[512];
    snprintf(exists, sizeof exists, c.exists, app.c_str());
    EXPECT_EQ(exists, ItemText(dialog, IDC_EXISTS_TEXT));
    EXPECT_EQ(c.question, ItemText(dialog, IDC_REPLACE_QUESTION));
    EXPECT_EQ(c.noMoreQuery, ItemText(dialog, IDC_NO_MORE_QUERY));
    EXPECT_EQ(c.yes, ItemText(dialog, IDC_YES_BUTTON));
    EXPECT_EQ(c.no, ItemText(dialog, IDC_NO_BUTTON));
    EXPECT_EQ(c.abort, ItemText(dialog, IDC_ABORT));
    char caption[256] = "";
    GetWindowTextA(dialog, caption, sizeof caption);
    EXPECT_STREQ(WindowTitle(), caption);
    // The first dialog is for a.txt. The second must be for other.dat, because the tick set here
    // covers b.txt.
    if (asked.size() == 1) {
      EXPECT_EQ("a.txt(2019-1-2/3:04; 3Bytes)", ItemText(dialog, IDC_EXISTING_FILE_TEXT));
      // The package's file is newer: Yes stays the default.
      EXPECT_EQ(IDC_YES_BUTTON, LOWORD(SendMessageA(dialog, DM_GETDEFID, 0, 0)));
      // Sent, not posted, so the box is ticked by the time its state is read and before Yes closes
      // the dialog.
      SendMessageA(GetDlgItem(dialog, IDC_NO_MORE_QUERY), BM_CLICK, 0, 0);
      EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, IDC_NO_MORE_QUERY));
      PressButton(dialog, IDC_YES_BUTTON);
    } else {
      PressButton(dialog, IDC_NO_BUTTON);
    }
  }));
  // Two questions for three existing files: b.txt is missing because the answer for a.txt was
  // kept, and other.dat is there because that answer does not reach the other files. Sizes have a
  // comma at the thousands, and month and day no leading zero.
  EXPECT_EQ((std::vector<std::string>{"a.txt(2020-6-15/10:30; 1,234Bytes)",
                                      "other.dat(2020-6-15/10:30; 5Bytes)"}),
            asked);
  EXPECT_EQ(Text("new b"), ReadWhole(app + "\\b.txt"));
  EXPECT_EQ(Text("old"), ReadWhole(other));
  // Both source files carry the "*" of a replaced file, b.txt as well, though nobody was asked
  // about it. The other file was answered with No and is recorded with 2, as left alone.
  EXPECT_EQ((std::vector<std::string>{app + "\\a.txt*", app + "\\b.txt*"}), run.SourceFiles());
  EXPECT_EQ((std::vector<std::string>{other + ",2,0,0,0,0"}), run.Entries("MiscFile"));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ReplaceDialogTexts,
    ::testing::Values(DialogTextCase{"English", 1,
                                     "Following file already exists in the folder '%s'.",
                                     "Replace above file with following?", "No more query.", "Yes",
                                     "No", "Abort"},
                      DialogTextCase{"Korean", 0, "'%s' 폴더에 다음 화일이 이미 있습니다.",
                                     "위 화일을 다음 화일로 교체하시겠습니까?",
                                     "더 이상 묻지 않음.", "예", "아니오", "설치중단"}),
    [](const ::testing::TestParamInfo<DialogTextCase>& info) { return info.param.label; });

// Without the tick an answer counts for one file only, so two existing files mean two dialogs.
// Files that are kept stay off the source list, or the uninstaller would remove files this
// installation never wrote, yet their 3 + 3 bytes still count towards the progress.
TEST(ReplaceDialog, NoWithoutNoMoreQueryAsksAgainAndKeepsEach) {
  WorkerRun run;
  std::string app = run.InstallDir();
  ASSERT_TRUE(run.MakePackage(
      Info(1), {Block("Src\\a.txt", Text("new")), Block("Src\\b.txt", Text("new"))}));
  WriteWhole(app + "\\a.txt", Text("old"));
  WriteWhole(app + "\\b.txt", Text("old"));
  int asked = 0;
  ASSERT_TRUE(run.Run([&](HWND dialog) {
    ++asked;
    PressButton(dialog, IDC_NO_BUTTON);
  }));
  EXPECT_EQ(2, asked);
  EXPECT_EQ(Text("old"), ReadWhole(app + "\\a.txt"));
  EXPECT_TRUE(run.SourceFiles().empty());
  EXPECT_EQ(6u, run.Seen().bytes);
}

// The existing file is from 2021 and the package's from 2020, so the button that keeps the newer
// file is the default.
TEST(ReplaceDialog, OlderPackageFileMakesNoTheDefault) {
  WorkerRun run;
  std::string app = run.InstallDir();
  ASSERT_TRUE(run.MakePackage(Info(1), {Block("Src\\a.txt", Text("new"))}));
  WriteWhole(app + "\\a.txt", Text("old"));
  SetWriteTime(app + "\\a.txt", kLater);
  int defaultButton = 0;
  ASSERT_TRUE(run.Run([&](HWND dialog) {
    // DM_GETDEFID returns the button id in the low word and a flag in the high word, so only the
    // low word can be compared.
    defaultButton = LOWORD(SendMessageA(dialog, DM_GETDEFID, 0, 0));
    PressButton(dialog, IDC_NO_BUTTON);
  }));
  EXPECT_EQ(IDC_NO_BUTTON, defaultButton);
}

// The dialogs come in this order: replace dialog, Abort, question, No, Abort again, question, Yes.
// Two questions with the same text are therefore expected.
TEST(ReplaceDialog, AbortConfirmedEndsThePassSuccessfully) {
  WorkerRun run;
  std::string app = run.InstallDir();
  ASSERT_TRUE(run.MakePackage(
      Info(1), {Block("Src\\a.txt", Text("new")), Block("Src\\b.txt", Text("new"))}));
  WriteWhole(app + "\\a.txt", Text("old"));
  std::vector<std::string> questions;
  // Kept outside the callback because the second press of Abort happens while the callback is
  // handling the question box, not the replace dialog.
  HWND replace = nullptr;
  ASSERT_TRUE(run.Run([&](HWND dialog) {
    if (IsReplaceDialog(dialog)) {
      replace = dialog;
      PressButton(dialog, IDC_ABORT);
      return;
    }
    questions.push_back(ItemText(dialog, 0xFFFF));
    if (questions.size() == 1) {
      // No keeps the replace dialog up; abort is pressed once more.
      PressButton(dialog, IDNO);
      PressButton(replace, IDC_ABORT);
    } else {
      PressButton(dialog, IDYES);
    }
  }));
  // An abort the user confirmed is reported as done, not as a failure. AbortRequested is what
  // tells it from a full installation, and b.txt shows that no further file was written.
  EXPECT_EQ(1, run.Seen().done);
  EXPECT_EQ(1, AbortRequested());
  EXPECT_EQ(Text("old"), ReadWhole(app + "\\a.txt"));
  EXPECT_FALSE(Exists(app + "\\b.txt"));
  EXPECT_EQ(
      (std::vector<std::string>(2, "Installation is not yet completed.\n\nAbort installation?")),
      questions);
}

struct DamageCase {
  const char* label;
  const char* name;
};
// ctest names the case after its label.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.label; }

class DamagedBlockName : public ::testing::TestWithParam<DamageCase> {};

// The bad name sits between two good blocks. The file before it stays written and listed, so it
// can be taken back later, while the one after it is never reached.
TEST_P(DamagedBlockName, RefusedWithNothingWritten) {
  WorkerRun run;
  ASSERT_TRUE(run.MakePackage(
      Info(1), {Block("Src\\good.txt", Text("good")), Block(GetParam().name, Text("evil")),
                Block("Src\\after.txt", Text("after"))}));
  std::vector<std::string> boxes;
  ASSERT_TRUE(run.Run([&](HWND box) {
    boxes.push_back(ItemText(box, 0xFFFF));
    PressButton(box, IDOK);
  }));
  EXPECT_EQ(0, run.Seen().done);
  EXPECT_EQ((std::vector<std::string>{kCorrupted}), boxes);
  // Places outside the install folder that such names could lead to if they were simply joined to
  // it.
  EXPECT_FALSE(Exists(run.Folder() + "\\evil.txt"));
  EXPECT_FALSE(Exists("C:\\evil.txt"));
  EXPECT_FALSE(Exists(run.InstallDir() + "\\after.txt"));
  EXPECT_EQ((std::vector<std::string>{run.InstallDir() + "\\good.txt"}), run.SourceFiles());
}

// Src\x\..\..\evil.txt goes down one folder and up two, so it ends above the install folder
// although it starts below it. A double backslash leaves a name that starts at the root, C: names
// a drive, and Src alone has no name behind it at all.
INSTANTIATE_TEST_SUITE_P(Names, DamagedBlockName,
                         ::testing::Values(DamageCase{"Parent", "Src\\..\\evil.txt"},
                                           DamageCase{"ParentBelow", "Src\\x\\..\\..\\evil.txt"},
                                           DamageCase{"Rooted", "Src\\\\evil.txt"},
                                           DamageCase{"DriveColon", "Src\\C:evil.txt"},
                                           DamageCase{"SrcAlone", "Src"}),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                           return info.param.label;
                         });

// The only file block is the last one in the package, so a byte changed near the end falls into
// big.bin. What was unpacked before the damage showed must be gone again, and the file must not be
// on the source list.
TEST(DamagedPackage, FlippedDataByteLeavesNoPartialFile) {
  WorkerRun run;
  ASSERT_TRUE(run.MakePackage(Info(1), {Block("Src\\big.bin", Pattern(100000, 6, true))}));
  run.DamageFromEnd(10);
  std::vector<std::string> boxes;
  ASSERT_TRUE(run.Run([&](HWND box) {
    boxes.push_back(ItemText(box, 0xFFFF));
    PressButton(box, IDOK);
  }));
  EXPECT_EQ(0, run.Seen().done);
  EXPECT_EQ((std::vector<std::string>{kCorrupted}), boxes);
  EXPECT_FALSE(Exists(run.InstallDir() + "\\big.bin"));
  EXPECT_TRUE(run.SourceFiles().empty());
}

// The install information lists MiscFile1, but the package has only a block Misc2. The numbers
// must agree, so the block is not taken for the file, and the pass ends with the box for a
// corrupted package.
TEST(DamagedPackage, MissingOtherFileBlockFailsThePass) {
  WorkerRun run;
  ASSERT_TRUE(
      run.MakePackage(Info(1, "MiscFile1=" + run.InstallDir() + "\\m.dat,2,1,0,0,0\r\n"),
                      {Block("Src\\a.txt", Text("a")), Block("Misc2", Text("wrong number"))}));
  std::vector<std::string> boxes;
  ASSERT_TRUE(run.Run([&](HWND box) {
    boxes.push_back(ItemText(box, 0xFFFF));
    PressButton(box, IDOK);
  }));
  EXPECT_EQ(0, run.Seen().done);
  EXPECT_EQ((std::vector<std::string>{kCorrupted}), boxes);
  EXPECT_FALSE(Exists(run.InstallDir() + "\\m.dat"));
}

// A destination longer than a path may be is refused whole: cut to fit, it
// would name another file.
TEST(TooLongDestination, SourceFileRefusedNotCut) {
  WorkerRun run;
  // The name alone is 244 characters long, so with the install folder in front the path gets
  // longer than allowed.
  std::string name = std::string(240, 'x') + ".txt";
  ASSERT_TRUE(run.MakePackage(Info(1), {Block("Src\\" + name, Text("long"))}));
  std::vector<std::string> boxes;
  ASSERT_TRUE(run.Run([&](HWND box) {
    boxes.push_back(ItemText(box, 0xFFFF));
    PressButton(box, IDOK);
  }));
  EXPECT_EQ(0, run.Seen().done);
  EXPECT_EQ(
      (std::vector<std::string>{"Can't install file '" + name + "'.\n\nAborting installation."}),
      boxes);
  // The pattern also finds a shortened name, which a check for the full name alone would miss.
  EXPECT_TRUE(Files(run.InstallDir() + "\\x*").empty());
  EXPECT_TRUE(run.SourceFiles().empty());
}

TEST(TooLongDestination, OtherFileRefusedNotCut) {
  WorkerRun run;
  std::string name = std::string(240, 'y') + ".dat";
  ASSERT_TRUE(run.MakePackage(Info(1, "MiscFile1={InstallDir}\\" + name + ",2,1,0,0,0\r\n"),
                              {Block("Misc1", Text("long"))}));
  std::vector<std::string> boxes;
  ASSERT_TRUE(run.Run([&](HWND box) {
    boxes.push_back(ItemText(box, 0xFFFF));
    PressButton(box, IDOK);
  }));
  EXPECT_EQ(0, run.Seen().done);
  ASSERT_EQ(1u, boxes.size());
  // Only the start of the text is checked: the box must name the destination with {InstallDir}
  // already replaced. The ASSERT above makes sure there is a first box to look at.
  EXPECT_EQ(0u, boxes[0].find("Can't install file '" + run.InstallDir() + "\\yyy")) << boxes[0];
  EXPECT_TRUE(Files(run.InstallDir() + "\\y*").empty());
  EXPECT_TRUE(run.Entries("MiscFile").empty());
}

// The uninstaller's lists hold a path of at most 255 bytes (a source file's
// "*" for a file it replaced included): a file with a longer full path is
// refused before anything of it is written, its folder and its shared count
// included, so that nothing is installed that the uninstaller cannot remove.
struct PathLimitCase {
  const char* label;
  bool otherFile;  // an other file, shared; else a source-folder file
  size_t length;   // of the full destination path
  bool existing;   // a file is there already (and is replaced)
  bool written;
};
// ctest names the case after its label.
void PrintTo(const PathLimitCase& c, std::ostream* os) { *os << c.label; }

class InstalledPathLimit : public ::testing::TestWithParam<PathLimitCase> {};

// Reads the count and removes it in one go, so the test leaves nothing in the machine's registry.
// It can therefore be asked only once per run. No key or no value gives an empty string, which
// differs from a count of 0.
std::string SharedCount(const std::string& path) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSharedDllsKey, 0, KEY_ALL_ACCESS, &key)) return "";
  DWORD type = 0, count = 0, size = sizeof count;
  LONG status =
      RegQueryValueExA(key, path.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&count), &size);
  RegDeleteValueA(key, path.c_str());
  RegCloseKey(key);
  return status ? "" : std::to_string(count);
}

TEST_P(InstalledPathLimit, LongerPathsAreRefusedBeforeAnythingIsWritten) {
  const PathLimitCase& c = GetParam();
  WorkerRun run;
  // "sub\" and a name that brings the whole path to the length wanted.
  std::string folder = run.InstallDir() + "\\sub";
  // The sizes are unsigned, so a folder longer than the wanted path would make the subtraction
  // below wrap to a huge number. The 20 also leaves room for a name.
  ASSERT_LT(folder.size() + 20, c.length);
  // The 5 stands for the backslash and ".txt". With a folder of 60 bytes and a length of 255 the
  // name gets 190 letters: 60 + 1 + 190 + 4 = 255.
  std::string name = std::string(c.length - folder.size() - 5, 'n') + ".txt";
  std::string target = folder + "\\" + name;
  ASSERT_EQ(c.length, target.size());
  // A file before it, written as usual, which the rollback removes later.
  std::vector<BlockSpec> blocks = {Block("Src\\first.txt", Text("first"))};
  std::string misc;
  if (c.otherFile) {
    misc = "MiscFile1=" + target + ",2,1,1,0,0\r\n";
    blocks.push_back(Block("Misc1", Text("new")));
  } else {
    blocks.push_back(Block("Src\\sub\\" + name, Text("new")));
  }
  // The confirm setting is 0 so that a source file replacing another raises no question, and any
  // box seen is the refusal.
  std::string info =
      "[General]\r\nTitle=Worker\r\nLanguage=1\r\n"
      "ConfirmOverwriteSourceFolderFile=0\r\n";
  if (c.otherFile) info += "[MiscFile]\r\n" + misc;
  ASSERT_TRUE(run.MakePackage(info, blocks));
  // Done after MakePackage, which creates the install folder: CreateDirectoryA makes only the last
  // folder of a path and fails if its parent is missing.
  if (c.existing) {
    CreateDirectoryA(folder.c_str(), nullptr);
    WriteWhole(target, Text("old"));
  }
  std::vector<std::string> boxes;
  ASSERT_TRUE(run.Run([&](HWND box) {
    boxes.push_back(ItemText(box, 0xFFFF));
    PressButton(box, IDOK);
  }));
  std::string count = SharedCount(target);
  EXPECT_EQ(Text("first"), ReadWhole(run.InstallDir() + "\\first.txt"));
  if (c.written) {
    EXPECT_EQ(1, run.Seen().done);
    // The text behind << is evaluated only when the check fails, so boxes[0] is not touched while
    // the list is empty.
    EXPECT_TRUE(boxes.empty()) << boxes[0];
    EXPECT_EQ(Text("new"), ReadWhole(target));
    if (c.otherFile) {
      // An existing file without a count is taken as used once, hence 2.
      EXPECT_EQ(c.existing ? "2" : "1", count);
      EXPECT_EQ((std::vector<std::string>{target + (c.existing ? ",1,1,0,0,1" : ",1,1,0,0,0")}),
                run.Entries("MiscFile"));
    } else {
      EXPECT_EQ(target + (c.existing ? "*" : ""), run.SourceFiles().back());
    }
    return;
  }
  EXPECT_EQ(0, run.Seen().done);
  EXPECT_EQ(
      (std::vector<std::string>{"Can't install file '" + target + "'.\n\nAborting installation."}),
      boxes);
  if (c.existing)
    EXPECT_EQ(Text("old"), ReadWhole(target));
  else
    EXPECT_FALSE(Exists(target));
  DWORD folderAttributes = GetFileAttributesA(folder.c_str());
  // The folder may be there only if the test made it itself. A refused file must not leave a new
  // folder behind.
  EXPECT_EQ(c.existing, folderAttributes != INVALID_FILE_ATTRIBUTES) << "the refused file's folder";
  EXPECT_EQ("", count) << "no shared count for a refused file";
  EXPECT_EQ((std::vector<std::string>{run.InstallDir() + "\\first.txt"}), run.SourceFiles());
  EXPECT_TRUE(run.Entries("MiscFile").empty());
}

// A replaced source file needs one byte more for its "*": 254 + 1 = 255 still fits, 255 + 1 = 256
// does not. Without a file in the way 255 is the last length accepted.
INSTANTIATE_TEST_SUITE_P(
    Lengths, InstalledPathLimit,
    ::testing::Values(PathLimitCase{"Source255", false, 255, false, true},
                      PathLimitCase{"Source256", false, 256, false, false},
                      PathLimitCase{"Source257", false, 257, false, false},
                      // The "*" of a replaced file counts too.
                      PathLimitCase{"SourceReplacing254", false, 254, true, true},
                      PathLimitCase{"SourceReplacing255", false, 255, true, false},
                      PathLimitCase{"Other255", true, 255, false, true},
                      PathLimitCase{"Other256", true, 256, false, false}),
    [](const ::testing::TestParamInfo<PathLimitCase>& info) { return info.param.label; });

// The worker cannot write over a program that is running, so the new contents go into a temporary
// file beside it and the swap is left to Windows at the next start.
TEST(FileInUse, RunningProgramIsReplacedAtTheRestart) {
  PendingRenames pending;
  WorkerRun run;
  std::string app = run.InstallDir();
  std::string busy = app + "\\busy.exe";
  Bytes data = Pattern(20000, 8, true);
  // The setting can be appended because Info ends inside [General] when no other files are given.
  ASSERT_TRUE(run.MakePackage(Info(1) + "ConfirmOverwriteSourceFolderFile=0\r\n",
                              {Block("Src\\busy.exe", data)}));
  char own[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, own, sizeof own);
  std::string program = own;
  program = program.substr(0, program.rfind('\\')) + "\\worker_busy_program.exe";
  ASSERT_TRUE(CopyFileA(program.c_str(), busy.c_str(), FALSE));
  Bytes before = ReadWhole(busy);
  STARTUPINFOA startup = {sizeof startup};
  PROCESS_INFORMATION process = {};
  // Quoted because the run's folder has a space in its name, and CreateProcessA would otherwise
  // have to guess where the program's path ends. It also wants a writable buffer, hence
  // &command[0].
  std::string command = "\"" + busy + "\"";
  ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process));
  // The file must really be locked before the worker starts, or it would be replaced at once.
  EXPECT_TRUE(WaitUntilInUse(busy));
  // The result is checked only after the program has ended. A failing ASSERT here would leave it
  // running and its file locked when the run's folder is removed.
  bool ran = run.Run();
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 5000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  ASSERT_TRUE(ran);
  EXPECT_EQ(1, run.Seen().done);
  EXPECT_EQ(1, Session().restartNeeded);
  EXPECT_EQ(before, ReadWhole(busy));
  std::vector<std::string> temporaries = Files(app + "\\_cg*.tmp");
  ASSERT_EQ(1u, temporaries.size());
  std::string temporary = app + "\\" + temporaries[0];
  EXPECT_EQ(data, ReadWhole(temporary));
  EXPECT_TRUE(pending.HasPair("\\??\\" + temporary, "!\\??\\" + busy));
  // Both names are listed: the temporary file, which exists until the restart, and the program's
  // own path with the "*" of a replaced file.
  EXPECT_EQ((std::vector<std::string>{temporary, busy + "*"}), run.SourceFiles());
}

}  // namespace
}  // namespace test
}  // namespace cg
