/*
 * Drives real setup programs through their wizard pages and uninstaller for the end-to-end cases,
 * then checks the folders, registry and temp files they leave. SetUp makes a scratch folder and
 * points the temp variables into it; a case adds source files, Build packages them, and the
 * install and uninstall steps click through the pages. Build also notes the titles and folders its
 * package will use, and RemoveLeftovers works from those notes, so an installation has to come
 * from Build to be cleared away afterwards. Snapshots taken before and after a run show what
 * stayed behind.
 */
#include "tests/e2e/install_roundtrip/roundtrip_fixture.h"
#include "runtime/resources/resource_ids.h"

#include <shlobj.h>

namespace cg::test {

// Registry key under Software for what the cases write. RemoveLeftovers deletes it whole in both
// hives, so nothing that must outlive a case belongs there.
const char kTestsKey[] = "CgRoundtrip";

namespace {

const char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

std::string TempRoot() {
  char base[MAX_PATH] = "";
  GetTempPathA(sizeof base, base);
  std::string root = base;
  // GetTempPathA ends its result with a backslash; dropping it lets callers append "\\name"
  // without doubling the separator.
  if (!root.empty() && root.back() == '\\') root.pop_back();
  return root;
}

std::string Lower(std::string text) {
  if (!text.empty()) CharLowerBuffA(&text[0], static_cast<DWORD>(text.size()));
  return text;
}

}  // namespace

WizardTexts TextsFor(int language, const std::string& title) {
  // Only 0 selects Korean; any other number gives English. The strings fill WizardTexts by
  // position, so their order has to follow its fields. Whether the package has text pages is not
  // decided here: the caller sets textPages.
  if (language == 0)
    return {title + "의 설치를 시작합니다.",
            title + "의 설치를 완료했습니다.",
            title + "을(를) 제거합니다.\n\n계속하시겠습니까?",
            title + "의 제거를 완료했습니다.",
            title + " 설치 - 라이센스",
            title + " 설치 - 정보"};
  return {"This will install " + title + " on your computer.",
          "Installation of " + title + " completed.",
          "This will uninstall " + title + " from your computer.\n\nContinue uninstallation?",
          title + " was successfully uninstalled.",
          "Installation of " + title + " - License",
          "Installation of " + title + " - Information"};
}

namespace {

// The license page: Next only after I Agree. Returns the page after it.
HWND PassLicense(const StartedProcess& process, HWND license, const WizardTexts& texts) {
  EXPECT_EQ(WindowCaption(license), texts.licenseCaption);
  EXPECT_FALSE(ControlEnabled(license, IDC_NEXT)) << "Next before I Agree";
  // On the license page the button with the Prev id acts as I Agree: clicking it enables Next and
  // disables the button itself.
  EXPECT_TRUE(ClickButton(license, IDC_PREV));
  // The page belongs to another process, so the new state is polled for up to 100 x 50 ms, about 5
  // seconds.
  for (int i = 0; i < 100 && !ControlEnabled(license, IDC_NEXT); ++i) Sleep(50);
  EXPECT_TRUE(ControlEnabled(license, IDC_NEXT)) << "Next after I Agree";
  EXPECT_FALSE(ControlEnabled(license, IDC_PREV));
  EXPECT_TRUE(ClickButton(license, IDC_NEXT));
  HWND information = WaitForPage(process, kPageWaitMs, license);
  EXPECT_TRUE(information && WindowCaption(information) == texts.informationCaption)
      << "no information page";
  if (!information) return nullptr;
  EXPECT_TRUE(ControlVisible(information, IDC_PREV)) << "Prev back to the license";
  EXPECT_TRUE(ClickButton(information, IDC_NEXT));
  return WaitForPage(process, kPageWaitMs, information);
}

}  // namespace

void RoundtripFixture::SetUp() {
  // Read before TMP and TEMP are redirected below, since GetTempPathA takes its answer from them.
  // Snapshot leaves this folder out of the comparison.
  machineTemp_ = TempRoot();
  scratch_ = TempRoot() + "\\cg roundtrip " + std::to_string(GetCurrentProcessId()) + "-" +
             std::to_string(GetTickCount());
  // A fatal failure here makes googletest skip the case's body; everything after this line needs
  // the folder.
  ASSERT_TRUE(CreateDirectoryA(scratch_.c_str(), nullptr));
  CreateDirectoryA(Path("src").c_str(), nullptr);
  CreateDirectoryA(Path("out").c_str(), nullptr);
  // The runtime takes its temp folder from TEMP, which it inherits through
  // the bootstrap.
  temp_ = Path("temp");
  CreateDirectoryA(temp_.c_str(), nullptr);
  SetEnvironmentVariableA("TEMP", temp_.c_str());
  // GetTempPathA looks at TMP before TEMP, so both have to name the same folder.
  SetEnvironmentVariableA("TMP", temp_.c_str());
}

void RoundtripFixture::TearDown() {
  RemoveLeftovers();
  RemoveTree(scratch_);
}

// A case that failed half-way, or was ended by its timeout, leaves its
// installation: neither the next case nor the next run may find it, so it
// goes when a case ends and before a case installs the same again.
void RoundtripFixture::RemoveLeftovers() const {
  DeleteTree(HKEY_CURRENT_USER, std::string("Software\\") + kTestsKey);
  DeleteTree(HKEY_LOCAL_MACHINE, std::string("Software\\") + kTestsKey);
  for (const std::string& folder : installFolders_) RemoveTree(folder);
  for (const std::string& title : titles_) {
    DeleteTree(HKEY_LOCAL_MACHINE, kUninstallKey + title);
    HKEY runOnce;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
                      0, KEY_SET_VALUE, &runOnce) == ERROR_SUCCESS) {
      // An installation that waits for a restart leaves a RunOnce value named after its title.
      // Usually there is none, and the failed delete is ignored.
      RegDeleteValueA(runOnce, title.c_str());
      RegCloseKey(runOnce);
    }
  }
}

void RoundtripFixture::SourceFile(const std::string& relative, const std::string& bytes) {
  std::string path = Path("src\\" + relative);
  // The search starts just past "\\src\\", which is 5 characters after the scratch path, so only
  // folders inside the source tree are made. For "bin\\tool.txt" it finds one backslash and
  // creates src\bin; "readme.txt" needs none. Creating a folder that exists already fails without
  // harm.
  for (size_t at = path.find('\\', scratch_.size() + 5); at != std::string::npos;
       at = path.find('\\', at + 1))
    CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
  ASSERT_TRUE(WriteFileBytes(path, bytes)) << path;
}

::testing::AssertionResult RoundtripFixture::Build(const ProjectKeys& keys, MadePackage* package) {
  ProjectKeys all = {{"SourceFolder", Path("src")},
                     {"OutputFolder", Path("out")},
                     {"OutputFilename", "setup.exe"}};
  all.insert(all.end(), keys.begin(), keys.end());
  for (const auto& key : keys) {
    if (key.first == "Title") titles_.push_back(key.second);
    // rfind with position 0 tests for a prefix. "{ProgramFiles}" is 14 characters long, so
    // substr(14) keeps the backslash: "{ProgramFiles}\\CgSplit" becomes the real folder plus
    // "\\CgSplit". An install folder given in another form is not noted.
    if (key.first == "DefInstallFolder" && key.second.rfind("{ProgramFiles}\\", 0) == 0)
      installFolders_.push_back(ProgramFilesFolder() + key.second.substr(14));
    if (key.first == "ProgramGroupName")
      installFolders_.push_back(ProgramsMenuFolder() + "\\" + key.second);
  }
  // Has to follow the loop, which fills the lists it walks; otherwise remains of an earlier run
  // under the same title would still be there at the install.
  RemoveLeftovers();
  *package = BuildPackage(scratch_, all);
  if (!package->built) return ::testing::AssertionFailure() << "cgbuild: " << package->output;
  return ::testing::AssertionSuccess();
}

// Returns null only when the process did not start. A missing page is recorded as a failure, but
// the process still comes back, so a non-null result does not prove that the installation began.
// ASSERT macros cannot be used here because the function returns a value. It returns right after
// the click on Install, without waiting for the progress page.
std::unique_ptr<StartedProcess> RoundtripFixture::InstallUpToProgress(
    const std::string& setup, const WizardTexts& texts, const std::string& installFolder) {
  auto process = StartInstallation(setup);
  EXPECT_NE(process, nullptr) << "the runtime copy did not start";
  if (!process) return nullptr;
  HWND welcome = WaitForPageWithText(*process, IDC_WELCOME_TEXT, texts.welcome);
  EXPECT_NE(welcome, nullptr) << "no welcome page";
  if (!welcome) return process;
  EXPECT_TRUE(ClickButton(welcome, IDC_NEXT));
  HWND folder = WaitForPage(*process, kPageWaitMs, welcome);
  // With text pages, the page after the welcome page is the license; the folder page is the one
  // PassLicense returns, which may be null.
  if (texts.textPages && folder) folder = PassLicense(*process, folder, texts);
  EXPECT_TRUE(folder && ControlExists(folder, IDC_FOLDER_FIELD)) << "no folder page";
  if (!folder || !ControlExists(folder, IDC_FOLDER_FIELD)) return process;
  // Prev only when there is a text page to go back to.
  EXPECT_EQ(ControlVisible(folder, IDC_PREV), texts.textPages);
  // An empty folder leaves the package's own default in the field.
  if (!installFolder.empty()) {
    EXPECT_TRUE(TypeText(folder, IDC_FOLDER_FIELD, installFolder));
  }
  EXPECT_TRUE(ClickButton(folder, IDC_INSTALL));
  return process;
}

// ASSERT leaves only this function, so a caller has to check HasFatalFailure before it goes on.
void RoundtripFixture::InstallThroughFinish(const std::string& setup, const WizardTexts& texts,
                                            const std::string& installFolder) {
  auto process = InstallUpToProgress(setup, texts, installFolder);
  ASSERT_NE(process, nullptr);
  HWND finish = WaitForPageWithText(*process, IDC_FINISH_TEXT, texts.finish, 60000);
  ASSERT_NE(finish, nullptr) << "no finish page";
  EXPECT_TRUE(ClickButton(finish, IDC_OK_BUTTON));
  // Starts at 1 so that a code that was never filled in cannot pass for success.
  DWORD exitCode = 1;
  ASSERT_TRUE(process->WaitForExit(&exitCode));
  EXPECT_EQ(exitCode, 0u);
  // The run's private folder went with everything in it.
  EXPECT_EQ(TempEntries(), std::vector<std::string>());
}

void RoundtripFixture::UninstallFromEntry(const std::string& title, const WizardTexts& texts) {
  std::string command;
  ASSERT_TRUE(
      ReadRegistryString(HKEY_LOCAL_MACHINE, kUninstallKey + title, "UninstallString", &command));
  // The registered command is run exactly as stored, so its quoting and switches are tested too.
  StartedProcess uninstaller(command);
  ASSERT_TRUE(uninstaller.Started()) << command;
  SeenBox ask;
  ASSERT_TRUE(WaitForBox(uninstaller, &ask));
  EXPECT_EQ(ask.text, texts.uninstallAsk);
  ASSERT_TRUE(AnswerBox(ask.window, IDYES));
  HWND page = WaitForPageWithText(uninstaller, IDC_UNINSTALL_TEXT, texts.uninstalled, 60000);
  ASSERT_NE(page, nullptr) << "the uninstallation did not end";
  // Each stage's mark is shown once the stage has run.
  for (int mark = IDC_FILES_MARK; mark <= IDC_INI_MARK; mark += IDC_STAGE_STEP)
    EXPECT_TRUE(ControlVisible(page, mark)) << mark;
  // Once the uninstallation has ended, the button with the abort id closes the page and lets the
  // process exit.
  EXPECT_TRUE(ClickButton(page, IDC_UNINSTALL_ABORT));
  DWORD exitCode = 1;
  ASSERT_TRUE(uninstaller.WaitForExit(&exitCode));
  EXPECT_EQ(exitCode, 0u);
  EXPECT_EQ(TempEntries(), std::vector<std::string>());
}

// For installations that must fail or be cancelled: one message, its answer, then the end of the
// process with no trace left. The snapshot has to be taken before the installation starts. The
// exit code is not compared.
void RoundtripFixture::EndsAfterOneBox(const StartedProcess& process, const std::string& text,
                                       int answer, const std::string& folder,
                                       const PrefixSnapshot& before) {
  SeenBox box;
  ASSERT_TRUE(WaitForBox(process, &box, 60000));
  EXPECT_EQ(box.text, text);
  ASSERT_TRUE(AnswerBox(box.window, answer));
  // A second box would hold the process open past the wait.
  DWORD exitCode = 1;
  ASSERT_TRUE(process.WaitForExit(&exitCode, 60000));
  EXPECT_FALSE(FolderExists(folder));
  std::vector<std::string> left = UnexplainedDifferences(before, Snapshot());
  std::string lines;
  for (const std::string& line : left) lines += line + "\n";
  EXPECT_TRUE(left.empty()) << lines;
}

std::vector<std::string> RoundtripFixture::TempEntries() const {
  std::vector<std::string> entries;
  // The pattern "*" also matches "." and "..", which would keep the list from ever being empty.
  for (const std::string& name : FindFiles(temp_, "*"))
    if (name != "." && name != "..") entries.push_back(name);
  return entries;
}

PrefixSnapshot RoundtripFixture::Snapshot() const {
  // What other programs leave in the temp folders is not the installation's;
  // the run's own temporary files are checked by the start's tests.
  char windows[MAX_PATH] = "";
  GetWindowsDirectoryA(windows, sizeof windows);
  return TakePrefixSnapshot({scratch_, machineTemp_, std::string(windows) + "\\temp"},
                            InstallationRegistryTrees(kTestsKey));
}

std::vector<std::string> RoundtripFixture::UnexplainedDifferences(const PrefixSnapshot& before,
                                                                  const PrefixSnapshot& after) {
  std::vector<std::string> unexplained;
  for (const std::string& line : SnapshotDifferences(before, after)) {
    std::string lower = Lower(line);
    // The runtime copy in the Windows folder stays after an uninstallation. The leading backslash
    // and the closing "|" match the whole file name, and the lowered text makes the case of the
    // path irrelevant.
    if (lower.find("\\cginst27.exe|") != std::string::npos) continue;
    // Only added entries that end in a backslash are passed over here; a file added under such a
    // folder, or anything removed from it, is still reported.
    if (lower.find("\\internet explorer\\") != std::string::npos && line.compare(0, 2, "+ ") == 0 &&
        line.back() == '\\')
      continue;
    unexplained.push_back(line);
  }
  return unexplained;
}

bool ReadRegistryBytes(HKEY root, const std::string& subkey, const std::string& name, DWORD* type,
                       std::string* bytes) {
  HKEY key;
  if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  char data[4096];
  DWORD size = sizeof data;
  // A value longer than the 4096-byte buffer makes the query fail, and the caller gets false just
  // as for a missing value. For strings, the bytes include any stored terminating zero.
  LONG result =
      RegQueryValueExA(key, name.c_str(), nullptr, type, reinterpret_cast<BYTE*>(data), &size);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS) return false;
  bytes->assign(data, size);
  return true;
}

bool ReadRegistryString(HKEY root, const std::string& subkey, const std::string& name,
                        std::string* value) {
  DWORD type = 0;
  std::string bytes;
  // Other types, REG_EXPAND_SZ included, count as failure. The copy through c_str() below stops at
  // the first zero, so the stored terminator does not spoil comparisons.
  if (!ReadRegistryBytes(root, subkey, name, &type, &bytes) || type != REG_SZ) return false;
  *value = bytes.c_str();
  return true;
}

bool KeyExists(HKEY root, const std::string& subkey) {
  HKEY key;
  if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// RegDeleteKeyA refuses a key that has subkeys, so the children go first, depth first. A missing
// key is simply skipped.
void DeleteTree(HKEY root, const std::string& subkey) {
  HKEY key;
  if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ | KEY_WRITE, &key) != ERROR_SUCCESS) return;
  std::vector<std::string> children;
  char name[1024];
  // Names are collected before anything is deleted, because deleting during the enumeration would
  // shift the indexes and skip keys.
  for (DWORD i = 0;; ++i) {
    // Reset on each pass: the call overwrites it with the length of the name it returned.
    DWORD size = sizeof name;
    if (RegEnumKeyExA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      break;
    children.push_back(name);
  }
  RegCloseKey(key);
  for (const std::string& child : children) DeleteTree(root, subkey + "\\" + child);
  RegDeleteKeyA(root, subkey.c_str());
}

bool FolderExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a missing path would pass
  // as a folder.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ProgramFilesFolder() {
  std::string value;
  if (ReadRegistryString(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion",
                         "ProgramFilesDir", &value))
    return value;
  return "C:\\Program Files";
}

std::string ProgramsMenuFolder() {
  char path[MAX_PATH] = "";
  // FALSE keeps the lookup from creating the folder, which would itself change the machine being
  // compared.
  SHGetSpecialFolderPathA(nullptr, path, CSIDL_PROGRAMS, FALSE);
  return path;
}

std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\" + pattern).c_str(), &found);
  // A missing folder and a pattern without matches both give an empty list. The names come without
  // their folder and may include subfolders.
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

}  // namespace cg::test
