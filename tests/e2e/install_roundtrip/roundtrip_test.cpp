// Packages made by cgbuild.exe installed through the wizard and removed by
// the uninstaller for real; damaged and split packages; an aborted
// installation. The machine's files and registry are compared before and
// after.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "container/block_names.h"
#include "runtime/resources/resource_ids.h"
#include "tests/e2e/install_roundtrip/roundtrip_fixture.h"

namespace cg::test {
namespace {

const char kExtractionFailed[] =
    "This install file was corrupted or truncated, There were some errors while extracting "
    "files from archive.\n\nAborting Installation.";

std::string RandomBytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, 0);
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

struct DialogSearch {
  DWORD processId;
  int id;
  HWND found;
};

BOOL CALLBACK CheckDialog(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<DialogSearch*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window) && GetDlgItem(window, search->id)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

// A visible top-level window of the process that has control id: one of
// the runtime's own dialogs over the page (replace, delete).
HWND FindDialogWithControl(DWORD processId, int id, DWORD timeoutMs = kPageWaitMs) {
  DialogSearch search = {processId, id, nullptr};
  DWORD start = GetTickCount();
  while (GetTickCount() - start < timeoutMs) {
    EnumWindows(CheckDialog, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    Sleep(100);
  }
  return nullptr;
}

using RoundtripTest = RoundtripFixture;

TEST_F(RoundtripTest, CgbuildMakesThePackageAndAnIdleMachineShowsNoDifference) {
  SourceFile("readme.txt", "read me\r\n");
  MadePackage package;
  ASSERT_TRUE(Build({{"Title", "Roundtrip"},
                     {"DefInstallFolder", "{ProgramFiles}\\CgRoundtrip"},
                     {"Language", "1"}},
                    &package));
  std::string setup = ReadFileBytes(package.setupPath);
  ASSERT_GT(setup.size(), 65536u);
  EXPECT_EQ(setup.substr(65536, 4), "CGAH");
  // Two snapshots with nothing done between them must agree, or no
  // comparison after an uninstallation could mean anything.
  PrefixSnapshot first = Snapshot();
  PrefixSnapshot second = Snapshot();
  EXPECT_GT(first.files.size(), 100u);
  EXPECT_TRUE(SnapshotDifferences(first, second).empty())
      << Joined(SnapshotDifferences(first, second));
}

struct LanguageCase {
  const char* name;
  int language;
  const char* title;
};

class FullRoundtripTest : public RoundtripFixture,
                          public ::testing::WithParamInterface<LanguageCase> {};

// Everything a package can make, made and then removed again: the machine
// ends as it began, but for the runtime copy in the Windows folder.
TEST_P(FullRoundtripTest, InstallsEverythingAndTheUninstallerRemovesIt) {
  const LanguageCase& c = GetParam();
  const std::string title = c.title;
  SourceFile("readme.txt", "read me\r\n");
  SourceFile("bin\\tool.txt", std::string(5000, 't'));
  ASSERT_TRUE(WriteFileBytes(Path("license.txt"), "License terms\r\n"));
  ASSERT_TRUE(WriteFileBytes(Path("before.txt"), "Before you install\r\n"));
  ASSERT_TRUE(CreateDirectoryA(Path("src\\data").c_str(), nullptr));
  const std::string appKey = std::string("Software\\") + kTestsKey + "\\App";
  MadePackage package;
  ASSERT_TRUE(Build({{"Title", title},
                     {"Language", std::to_string(c.language)},
                     {"DefInstallFolder", "{ProgramFiles}\\CgRoundtrip"},
                     {"Shortcut", "1"},
                     {"ProgramGroupName", "CgRoundtrip"},
                     {"OpenProgramGroupFolder", "0"},
                     {"Shortcut1", "Read me," + Path("src\\readme.txt") +
                                       ",{ProgramGroup},{TargetDir},,--page 2"},
                     {"Registry", "1"},
                     {"Registry1", "0,0,1," + appKey + ",Path,1,{InstallDir}\\bin"},
                     {"Registry2", "0,0,1," + appKey + ",Count,2,0x10"},
                     {"Registry3", "0,0,1," + appKey + ",Blob,3,01,ff;7f 00"},
                     {"Ini", "1"},
                     {"Ini1", "0,0,{InstallDir}\\app.ini,Main,Folder,{InstallDir}"},
                     {"Uninstall", "1"},
                     {"UninstallType", "0"},
                     {"CPLUninstall", "1"},
                     {"CPLUninstallName", title + " app"},
                     {"ShortcutUninstall", "1"},
                     {"UninstallShortcutName", "Uninstall " + title},
                     {"LicenseInfo", "1"},
                     {"LicenseInfoPath", Path("license.txt")},
                     {"PreInfo", "1"},
                     {"PreInfoPath", Path("before.txt")}},
                    &package));
  WizardTexts texts = TextsFor(c.language, title);
  texts.textPages = true;
  PrefixSnapshot before = Snapshot();

  InstallThroughFinish(package.setupPath, texts);
  if (HasFatalFailure()) return;

  const std::string folder = ProgramFilesFolder() + "\\CgRoundtrip";
  EXPECT_EQ(ReadFileBytes(folder + "\\readme.txt"), "read me\r\n");
  EXPECT_EQ(ReadFileBytes(folder + "\\bin\\tool.txt"), std::string(5000, 't'));
  EXPECT_TRUE(FolderExists(folder + "\\data"));
  const std::string group = ProgramsMenuFolder() + "\\CgRoundtrip";
  EXPECT_TRUE(FileExists(group + "\\Read me.LNK"));
  EXPECT_TRUE(FileExists(group + "\\Uninstall " + title + ".LNK"));
  std::string text;
  EXPECT_TRUE(ReadRegistryString(HKEY_CURRENT_USER, appKey, "Path", &text));
  EXPECT_EQ(text, folder + "\\bin");
  DWORD type = 0;
  std::string bytes;
  ASSERT_TRUE(ReadRegistryBytes(HKEY_CURRENT_USER, appKey, "Count", &type, &bytes));
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(bytes, std::string("\x10\0\0\0", 4));
  ASSERT_TRUE(ReadRegistryBytes(HKEY_CURRENT_USER, appKey, "Blob", &type, &bytes));
  EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
  EXPECT_EQ(bytes, std::string("\x01\xff\x7f\x00", 4));
  char ini[MAX_PATH] = "";
  GetPrivateProfileStringA("Main", "Folder", "", ini, sizeof ini, (folder + "\\app.ini").c_str());
  EXPECT_EQ(std::string(ini), folder);
  const std::string entry = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + title;
  EXPECT_TRUE(ReadRegistryString(HKEY_LOCAL_MACHINE, entry, "DisplayName", &text));
  EXPECT_EQ(text, title + " app");
  std::vector<std::string> information = FindFiles(folder, "CGU*.inf");
  ASSERT_EQ(information.size(), 1u);
  DWORD attributes = GetFileAttributesA((folder + "\\" + information[0]).c_str());
  EXPECT_TRUE((attributes & FILE_ATTRIBUTE_READONLY) && (attributes & FILE_ATTRIBUTE_HIDDEN));
  std::string verified;
  EXPECT_EQ(VerifyWithCgpack(folder + "\\" + information[0], scratch_, &verified), 0) << verified;
  EXPECT_TRUE(ReadRegistryString(HKEY_LOCAL_MACHINE, entry, "UninstallString", &text));
  EXPECT_NE(text.find("CGinst27.exe\" -U" + folder + "\\" + information[0]), std::string::npos)
      << text;

  UninstallFromEntry(title, texts);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(FolderExists(folder));
  EXPECT_FALSE(FolderExists(group));
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, entry));
  std::vector<std::string> left = UnexplainedDifferences(before, Snapshot());
  EXPECT_TRUE(left.empty()) << Joined(left);
}

INSTANTIATE_TEST_SUITE_P(Languages, FullRoundtripTest,
                         ::testing::Values(LanguageCase{"English", 1, "Roundtrip"},
                                           LanguageCase{"Korean", 0, "왕복"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LongPathCase {
  const char* name;
  size_t length;  // of the file's full path on the target machine, in bytes
  bool installs;
};
void PrintTo(const LongPathCase& c, std::ostream* os) { *os << c.name; }

class LongPathTest : public RoundtripFixture, public ::testing::WithParamInterface<LongPathCase> {};

// The uninstaller keeps the paths of what it removes in records of at most
// 255 bytes: a file of that length installs and uninstalls whole, with no
// question about a file the setup made itself; a longer one is refused
// before it is written, and what the installation wrote before it goes again.
TEST_P(LongPathTest, PathsTheUninstallerCannotHoldAreRefused) {
  const LongPathCase& c = GetParam();
  // A long install folder, so that the source path on the build machine
  // stays within what the builder reads.
  const std::string folderName = "CgLongPath 설치 " + std::string(100, 'F');
  const std::string folder = ProgramFilesFolder() + "\\" + folderName;
  const std::string name = std::string(c.length - folder.size() - 10, 'L') + ".txt";
  const std::string file = folder + "\\deep\\" + name;
  ASSERT_EQ(file.size(), c.length);
  SourceFile("a.txt", "before\r\n");
  SourceFile("deep\\" + name, "long\r\n");
  SourceFile("zz.txt", "after\r\n");
  MadePackage package;
  ASSERT_TRUE(Build({{"Title", "Long path"},
                     {"Language", "1"},
                     {"DefInstallFolder", "{ProgramFiles}\\" + folderName},
                     {"Uninstall", "1"},
                     {"UninstallType", "0"},
                     {"CPLUninstall", "1"},
                     {"CPLUninstallName", "Long path"},
                     {"ShortcutUninstall", "0"}},
                    &package));
  WizardTexts texts = TextsFor(1, "Long path");
  PrefixSnapshot before = Snapshot();
  if (!c.installs) {
    auto process = InstallUpToProgress(package.setupPath, texts);
    ASSERT_NE(process, nullptr);
    EndsAfterOneBox(*process, "Can't install file '" + file + "'.\n\nAborting installation.", IDOK,
                    folder, before);
    return;
  }
  InstallThroughFinish(package.setupPath, texts);
  if (HasFatalFailure()) return;
  EXPECT_EQ(ReadFileBytes(file), "long\r\n");
  UninstallFromEntry("Long path", texts);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(FolderExists(folder));
  std::vector<std::string> left = UnexplainedDifferences(before, Snapshot());
  EXPECT_TRUE(left.empty()) << Joined(left);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongPathTest,
                         ::testing::Values(LongPathCase{"Fits255", 255, true},
                                           LongPathCase{"Refused256", 256, false},
                                           LongPathCase{"Refused257", 257, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Abort in the replace dialog: the abort question, then the rollback. What
// the installation wrote goes again; the file it would have replaced stays.
TEST_F(RoundtripTest, AbortInTheReplaceDialogRollsBackAndKeepsTheExistingFile) {
  SourceFile("readme.txt", "read me\r\n");
  ASSERT_TRUE(CreateDirectoryA(Path("extra").c_str(), nullptr));
  ASSERT_TRUE(WriteFileBytes(Path("extra\\keep.txt"), "new"));
  ASSERT_TRUE(CreateDirectoryA(Path("existing").c_str(), nullptr));
  ASSERT_TRUE(WriteFileBytes(Path("existing\\keep.txt"), "old"));
  MadePackage package;
  ASSERT_TRUE(
      Build({{"Title", "Aborted"},
             {"Language", "1"},
             {"DefInstallFolder", "{ProgramFiles}\\CgAborted"},
             {"MiscFile", "1"},
             {"MiscFile1", Path("extra\\keep.txt") + "," + Path("existing") + ",0,1,0,0,0"}},
            &package));
  PrefixSnapshot before = Snapshot();
  auto process = InstallUpToProgress(package.setupPath, TextsFor(1, "Aborted"));
  ASSERT_NE(process, nullptr);
  HWND replace = FindDialogWithControl(process->Id(), IDC_NO_MORE_QUERY);
  ASSERT_NE(replace, nullptr) << "no replace dialog";
  EXPECT_EQ(ControlText(replace, IDC_EXISTS_TEXT),
            "Following file already exists in the folder '" + Path("existing") + "'.");
  EXPECT_EQ(ControlText(replace, IDC_REPLACE_QUESTION), "Replace above file with following?");
  ASSERT_TRUE(ClickButton(replace, IDC_ABORT));
  SeenBox ask;
  ASSERT_TRUE(WaitForBox(*process, &ask));
  EXPECT_EQ(ask.text, "Installation is not yet completed.\n\nAbort installation?");
  ASSERT_TRUE(AnswerBox(ask.window, IDYES));
  DWORD exitCode = 1;
  ASSERT_TRUE(process->WaitForExit(&exitCode, 60000));
  EXPECT_EQ(exitCode, 0u);
  EXPECT_EQ(ReadFileBytes(Path("existing\\keep.txt")), "old");
  EXPECT_FALSE(FolderExists(ProgramFilesFolder() + "\\CgAborted"));
  std::vector<std::string> left = UnexplainedDifferences(before, Snapshot());
  EXPECT_TRUE(left.empty()) << Joined(left);
}

// Abort on the progress page while the worker writes a large file: the
// question comes up while the file is still being written (the bytes-done
// notifications leave the page free to answer the click), then the rollback
// leaves nothing of the installation.
TEST_F(RoundtripTest, AbortWhileALargeFileIsWrittenIsAskedAtOnceAndRolledBack) {
  const size_t kLarge = 80000000;
  SourceFile("a.txt", "first\r\n");
  SourceFile("large.bin", RandomBytes(kLarge, 3));
  MadePackage package;
  ASSERT_TRUE(Build(
      {{"Title", "Stopped"}, {"Language", "1"}, {"DefInstallFolder", "{ProgramFiles}\\CgStopped"}},
      &package));
  PrefixSnapshot before = Snapshot();
  auto process = InstallUpToProgress(package.setupPath, TextsFor(1, "Stopped"));
  ASSERT_NE(process, nullptr);
  HWND progress = FindDialogWithControl(process->Id(), IDC_ITEM_TEXT);
  ASSERT_NE(progress, nullptr) << "no progress page";
  for (int i = 0; i < 2000 && ControlText(progress, IDC_ITEM_TEXT) != "large.bin"; ++i) Sleep(5);
  ASSERT_EQ(ControlText(progress, IDC_ITEM_TEXT), "large.bin");
  ASSERT_TRUE(ClickButton(progress, IDC_ABORT));
  SeenBox ask;
  ASSERT_TRUE(WaitForBox(*process, &ask));
  EXPECT_EQ(ask.text, "Installation is not yet completed.\n\nAbort installation?");
  // The worker waits while the question is open: the file stands part
  // written.
  WIN32_FILE_ATTRIBUTE_DATA large = {};
  ASSERT_TRUE(GetFileAttributesExA((ProgramFilesFolder() + "\\CgStopped\\large.bin").c_str(),
                                   GetFileExInfoStandard, &large));
  EXPECT_LT(large.nFileSizeLow, kLarge) << "the question came after the file was written";
  ASSERT_TRUE(AnswerBox(ask.window, IDYES));
  DWORD exitCode = 1;
  ASSERT_TRUE(process->WaitForExit(&exitCode, 120000));
  EXPECT_EQ(exitCode, 0u);
  EXPECT_FALSE(FolderExists(ProgramFilesFolder() + "\\CgStopped"));
  std::vector<std::string> left = UnexplainedDifferences(before, Snapshot());
  EXPECT_TRUE(left.empty()) << Joined(left);
}

// The offset of the first data byte of the named block in a setup file:
// the block header ends with the one-byte name length and the name.
size_t BlockDataOffset(const std::string& setup, const std::string& name) {
  std::string key = std::string(1, static_cast<char>(name.size())) + name;
  size_t at = setup.find(key, 65536);
  return at == std::string::npos ? at : at + key.size();
}

// A flipped byte in a file's data: the corrupted-package message, and no
// part of that file, nor anything else of the installation, is left.
TEST_F(RoundtripTest, AFlippedDataByteEndsWithTheCorruptedMessageAndLeavesNothing) {
  SourceFile("readme.txt", "read me\r\n");
  SourceFile("big.bin", RandomBytes(200000, 7));
  MadePackage package;
  ASSERT_TRUE(Build(
      {{"Title", "Flipped"}, {"Language", "1"}, {"DefInstallFolder", "{ProgramFiles}\\CgFlipped"}},
      &package));
  std::string setup = ReadFileBytes(package.setupPath);
  size_t data = BlockDataOffset(setup, std::string(kBlockSourcePrefix) + "big.bin");
  ASSERT_NE(data, std::string::npos);
  setup[data + 150000] ^= 0x5a;
  ASSERT_TRUE(WriteFileBytes(package.setupPath, setup));
  PrefixSnapshot before = Snapshot();
  auto process = InstallUpToProgress(package.setupPath, TextsFor(1, "Flipped"));
  ASSERT_NE(process, nullptr);
  EndsAfterOneBox(*process, kExtractionFailed, IDOK, ProgramFilesFolder() + "\\CgFlipped", before);
}

// A file compressed in pieces on several threads (primed with the bytes
// before each piece, joined into one stream) installs whole: text whose
// repeats reach across the piece boundaries, and incompressible bytes.
TEST_F(RoundtripTest, LargeFilesCompressedInPiecesInstallWhole) {
  std::string text;
  for (int line = 0; text.size() < 3500000; ++line)
    text += "entry " + std::to_string(line % 5000) + " of a log that repeats itself\r\n";
  std::string noise = RandomBytes(1300000, 5);
  SourceFile("log.txt", text);
  SourceFile("data\\noise.bin", noise);
  MadePackage package;
  ASSERT_TRUE(Build(
      {{"Title", "Pieces"}, {"Language", "1"}, {"DefInstallFolder", "{ProgramFiles}\\CgPieces"}},
      &package));
  std::string output;
  EXPECT_EQ(VerifyWithCgpack(package.setupPath, scratch_, &output), 0) << output;
  auto process = InstallUpToProgress(package.setupPath, TextsFor(1, "Pieces"));
  ASSERT_NE(process, nullptr);
  HWND finish = WaitForPageWithText(*process, IDC_FINISH_TEXT, TextsFor(1, "Pieces").finish, 60000);
  SeenBox box;
  ASSERT_NE(finish, nullptr) << (WaitForBox(*process, &box, 100) ? box.text : "no finish page");
  const std::string folder = ProgramFilesFolder() + "\\CgPieces";
  EXPECT_TRUE(ReadFileBytes(folder + "\\log.txt") == text);
  EXPECT_TRUE(ReadFileBytes(folder + "\\data\\noise.bin") == noise);
  EXPECT_TRUE(ClickButton(finish, IDC_OK_BUTTON));
  DWORD exitCode = 1;
  EXPECT_TRUE(process->WaitForExit(&exitCode));
  RemoveTree(folder);
}

// A package split for 1.44M disks, all volumes beside the setup file.
class SplitPackageTest : public RoundtripFixture {
 protected:
  void BuildSplit(MadePackage* package) {
    SourceFile("readme.txt", "read me\r\n");
    big_ = RandomBytes(2000000, 11);
    SourceFile("big.bin", big_);
    ASSERT_TRUE(Build({{"Title", "Split"},
                       {"Language", "1"},
                       {"VolumeSize", "1.44M"},
                       {"DefInstallFolder", "{ProgramFiles}\\CgSplit"}},
                      package));
    ASSERT_TRUE(FileExists(Path("out\\setup.001")));
  }
  std::string big_;
};

TEST_F(SplitPackageTest, InstallsWithoutAskingForAVolume) {
  MadePackage package;
  BuildSplit(&package);
  if (HasFatalFailure()) return;
  auto process = InstallUpToProgress(package.setupPath, TextsFor(1, "Split"));
  ASSERT_NE(process, nullptr);
  HWND finish = WaitForPageWithText(*process, IDC_FINISH_TEXT, TextsFor(1, "Split").finish, 60000);
  SeenBox box;
  ASSERT_NE(finish, nullptr) << (WaitForBox(*process, &box, 100) ? box.text : "no finish page");
  const std::string folder = ProgramFilesFolder() + "\\CgSplit";
  EXPECT_TRUE(ReadFileBytes(folder + "\\big.bin") == big_);
  EXPECT_TRUE(ClickButton(finish, IDC_OK_BUTTON));
  DWORD exitCode = 1;
  EXPECT_TRUE(process->WaitForExit(&exitCode));
  RemoveTree(folder);
}

TEST_F(SplitPackageTest, ATruncatedLastVolumeIsReportedAsCorrupted) {
  MadePackage package;
  BuildSplit(&package);
  if (HasFatalFailure()) return;
  std::string last = ReadFileBytes(Path("out\\setup.001"));
  ASSERT_TRUE(WriteFileBytes(Path("out\\setup.001"), last.substr(0, last.size() - 1000)));
  PrefixSnapshot before = Snapshot();
  auto process = InstallUpToProgress(package.setupPath, TextsFor(1, "Split"));
  ASSERT_NE(process, nullptr);
  EndsAfterOneBox(*process, kExtractionFailed, IDOK, ProgramFilesFolder() + "\\CgSplit", before);
}

TEST_F(SplitPackageTest, CancelAtAMissingVolumeEndsWithoutTheCorruptedMessage) {
  MadePackage package;
  BuildSplit(&package);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(DeleteFileA(Path("out\\setup.001").c_str()));
  PrefixSnapshot before = Snapshot();
  auto process = InstallUpToProgress(package.setupPath, TextsFor(1, "Split"));
  ASSERT_NE(process, nullptr);
  // No corrupted-package box after it: the cancelled prompt ends the
  // installation quietly.
  EndsAfterOneBox(*process, "Can't find volume 'setup.001' in the folder '" + Path("out") + "'.",
                  IDCANCEL, ProgramFilesFolder() + "\\CgSplit", before);
}

const char kSessionManager[] = "System\\CurrentControlSet\\Control\\Session Manager";
const char kRunOnce[] = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

// The host path of a program built beside this test, in Windows form.
std::string BuiltProgram(const std::string& relative) {
  std::string path = "Z:" + std::string(CG_BINARY_DIR) + "/" + relative;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

// A running program in the install folder cannot be replaced: its new copy
// waits beside it for the restart (the system's pending renames), and the
// user is asked to restart.
TEST_F(RoundtripTest, AProgramInUseIsReplacedAtTheRestart) {
  ASSERT_TRUE(
      CopyFileA(BuiltProgram("tests/win/support/wizard_driver/driver_test_dialog.exe").c_str(),
                Path("src\\app.exe").c_str(), FALSE));
  MadePackage package;
  ASSERT_TRUE(Build({{"Title", "InUse"},
                     {"Language", "1"},
                     {"ConfirmOverwriteSourceFolderFile", "0"},
                     {"DefInstallFolder", "{ProgramFiles}\\CgInUse"}},
                    &package));
  DWORD type = 0;
  std::string pendingBefore;
  bool hadPending = ReadRegistryBytes(HKEY_LOCAL_MACHINE, kSessionManager,
                                      "PendingFileRenameOperations", &type, &pendingBefore);
  InstallThroughFinish(package.setupPath, TextsFor(1, "InUse"));
  if (HasFatalFailure()) return;
  const std::string folder = ProgramFilesFolder() + "\\CgInUse";
  StartedProcess running("\"" + folder + "\\app.exe\"");
  ASSERT_TRUE(running.Started());
  ASSERT_TRUE(WaitUntilInUse(folder + "\\app.exe"));

  auto process = InstallUpToProgress(package.setupPath, TextsFor(1, "InUse"));
  ASSERT_NE(process, nullptr);
  SeenBox ask;
  ASSERT_TRUE(WaitForBox(*process, &ask, 60000));
  EXPECT_EQ(ask.text, "To complete installation, system must be restarted.\n\nRestart system now?");
  ASSERT_TRUE(AnswerBox(ask.window, IDNO));
  ASSERT_TRUE(WaitForBoxClosed(ask.window));
  SeenBox later;
  ASSERT_TRUE(WaitForBox(*process, &later));
  EXPECT_EQ(later.text, "Installation will be completed after system restarted.");
  ASSERT_TRUE(AnswerBox(later.window, IDOK));
  DWORD exitCode = 1;
  EXPECT_TRUE(process->WaitForExit(&exitCode));

  std::string pending;
  ASSERT_TRUE(ReadRegistryBytes(HKEY_LOCAL_MACHINE, kSessionManager, "PendingFileRenameOperations",
                                &type, &pending));
  // Pairs of "\??\from" and "!\??\to" (replacing): the temporary copy onto
  // the program.
  std::string lower = pending;
  CharLowerBuffA(&lower[0], static_cast<DWORD>(lower.size()));
  std::string target = folder + "\\app.exe";
  CharLowerBuffA(&target[0], static_cast<DWORD>(target.size()));
  EXPECT_NE(lower.find("!\\??\\" + target), std::string::npos);
  EXPECT_NE(lower.find("\\_cg"), std::string::npos);
  EXPECT_EQ(TempEntries(), std::vector<std::string>());
  std::string runOnce;
  EXPECT_TRUE(ReadRegistryString(HKEY_LOCAL_MACHINE, kRunOnce, "InUse", &runOnce));
  size_t switchAt = runOnce.find(" -i");
  ASSERT_NE(switchAt, std::string::npos) << runOnce;
  // The entry names a copy of the end-install information in a folder of
  // the runtime's under the Windows folder, by its hash and path.
  std::string endCopy = runOnce.substr(std::min(runOnce.size(), switchAt + 3 + 65));
  char windows[MAX_PATH] = "";
  GetWindowsDirectoryA(windows, sizeof windows);
  std::string afterRestart = std::string(windows) + "\\CGinst27\\";
  EXPECT_EQ(endCopy.substr(0, afterRestart.size()), afterRestart) << runOnce;
  EXPECT_TRUE(FileExists(endCopy)) << endCopy;

  // The restart: the system runs the entry. Its finishing step, then the
  // finish page of the installation in a second process.
  {
    StartedProcess finishing(runOnce);
    ASSERT_TRUE(finishing.Started()) << runOnce;
    ASSERT_TRUE(finishing.WaitForExit(&exitCode, 60000));
    EXPECT_EQ(exitCode, 0u);
    DWORD finishId = 0;
    for (int i = 0; i < 200 && !finishId; ++i, Sleep(50))
      for (DWORD id : FindProcesses("CGinst27.exe"))
        if (ProcessCommandLine(id).find(" ~i") != std::string::npos) finishId = id;
    ASSERT_NE(finishId, 0u) << "no finish step after the restart";
    StartedProcess finish(finishId);
    HWND page = WaitForPageWithText(finish, 1037, TextsFor(1, "InUse").finish, 60000);
    ASSERT_NE(page, nullptr) << "no finish page after the restart";
    EXPECT_TRUE(ClickButton(page, 1034));
    ASSERT_TRUE(finish.WaitForExit(&exitCode));
    EXPECT_EQ(exitCode, 0u);
  }
  EXPECT_FALSE(FileExists(endCopy)) << "used up after the restart";

  // Back to the machine as it was.
  TerminateProcess(OpenProcess(PROCESS_TERMINATE, FALSE, running.Id()), 0);
  running.WaitForExit(&exitCode, 5000);
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSessionManager, 0, KEY_SET_VALUE, &key) == 0) {
    if (hadPending)
      RegSetValueExA(key, "PendingFileRenameOperations", 0, REG_MULTI_SZ,
                     reinterpret_cast<const BYTE*>(pendingBefore.data()),
                     static_cast<DWORD>(pendingBefore.size()));
    else
      RegDeleteValueA(key, "PendingFileRenameOperations");
    RegCloseKey(key);
  }
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunOnce, 0, KEY_SET_VALUE, &key) == 0) {
    RegDeleteValueA(key, "InUse");
    RegCloseKey(key);
  }
  // The ended program's file is let go a moment after its end.
  for (DWORD start = GetTickCount(); FolderExists(folder) && GetTickCount() - start < 5000;
       Sleep(20))
    RemoveTree(folder);
  EXPECT_FALSE(FolderExists(folder));
}

}  // namespace
}  // namespace cg::test
