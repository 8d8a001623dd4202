// CargomakerSetup.exe as a user meets it: built by cgbuild.exe from the
// Cargomaker project that the build staged, installed through its wizard,
// the builder started from its shortcut, the example application built with
// the installed cgbuild.exe, and everything uninstalled again from the
// uninstall shortcut. The machine's files and registry (the shell's folder
// command included) are compared before and after.
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder/ui/app/shell_command.h"
#include "runtime/resources/resource_ids.h"
#include "tests/e2e/builder/builder_driver.h"
#include "tests/e2e/install_roundtrip/roundtrip_fixture.h"
#include "tests/support/win32/package_maker.h"
#include "tests/support/win32/shell_link.h"

namespace cg::test {
namespace {

const char kTitle[] = "Cargomaker";
const char kSetupName[] = "CargomakerSetup.exe";
const char kUninstallEntry[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Cargomaker";
// The uninstall page's first stage text and the delete dialog's message.

bool SamePath(const std::string& a, const std::string& b) {
  return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class ReleaseTest : public RoundtripFixture {
 protected:
  void SetUp() override {
    RoundtripFixture::SetUp();
    CoInitialize(nullptr);
    folder_ = ProgramFilesFolder() + "\\Cargomaker";
    group_ = ProgramsMenuFolder() + "\\Cargomaker";
    // Every start of a builder writes the shell's folder command, and the
    // builder's own cases leave it pointing at their copy: the machine
    // this case compares is one where no builder has run.
    DeleteTree(HKEY_CLASSES_ROOT, ui::kFolderVerbKey);
    // A case that fails half-way leaves nothing for the next one, and one
    // that an earlier run left is gone before this one looks.
    titles_.push_back(kTitle);
    installFolders_.push_back(folder_);
    installFolders_.push_back(group_);
    RemoveLeftovers();
  }
  void TearDown() override {
    DeleteTree(HKEY_CLASSES_ROOT, ui::kFolderVerbKey);
    CoUninitialize();
    RoundtripFixture::TearDown();
  }

  // The project as the build staged it, built with every question answered
  // No: it must build as it stands.
  ::testing::AssertionResult BuildSetup(std::string* setup) {
    *setup = HostProgram(CG_RELEASE_OUTPUT) + "\\" + kSetupName;
    DeleteFileA(setup->c_str());
    DeleteFileA((*setup + ".txt").c_str());
    std::string output;
    int code = RunCaptured("\"" + HostProgram(CG_CGBUILD_EXE) + "\" --no --quiet \"" +
                               HostProgram(CG_RELEASE_STORE) + "\" Cargomaker",
                           Path("cgbuild.out"), &output);
    if (code != 0)
      return ::testing::AssertionFailure() << "cgbuild.exe: " << code << "\n" << output;
    return ::testing::AssertionSuccess();
  }

  // Drive C and the registry trees of an installation, and the classes'
  // Folder key, which holds the shell's folder command.
  PrefixSnapshot MachineSnapshot() const {
    char windows[MAX_PATH] = "";
    GetWindowsDirectoryA(windows, sizeof windows);
    std::vector<RegistryTree> trees = InstallationRegistryTrees(kTestsKey);
    trees.push_back({HKEY_CLASSES_ROOT, "HKCR", "Folder"});
    return TakePrefixSnapshot({scratch_, machineTemp_, std::string(windows) + "\\temp"}, trees);
  }

  // Copies a folder with everything in it, as Explorer does.
  static bool CopyFolder(const std::string& from, const std::string& to) {
    std::string source = from + '\0';
    std::string target = to + '\0';
    SHFILEOPSTRUCTA operation = {};
    operation.wFunc = FO_COPY;
    operation.pFrom = source.c_str();
    operation.pTo = target.c_str();
    operation.fFlags = FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI | FOF_SILENT;
    return SHFileOperationA(&operation) == 0 && !operation.fAnyOperationsAborted;
  }

  std::string folder_;  // the install folder
  std::string group_;   // the program group
};

TEST_F(ReleaseTest, InstallsTheBuilderThatBuildsTheExampleAndUninstallsEverything) {
  std::string setup;
  ASSERT_TRUE(BuildSetup(&setup));
  ASSERT_FALSE(FolderExists(folder_)) << "an earlier installation is still there";
  PrefixSnapshot before = MachineSnapshot();
  const WizardTexts texts = TextsFor(0, kTitle);

  InstallThroughFinish(setup, texts);
  if (HasFatalFailure()) return;

  for (const char* file : {"CargoMkr.exe", "Rosterkeep.exe", "Wallsetter.exe", "cgbuild.exe",
                           "cgpack.exe", "cgstore.exe", "README.md", "docs\\user-guide.md",
                           "docs\\project-settings.md", "examples\\sample-app\\readme.txt"})
    EXPECT_TRUE(FileExists(folder_ + "\\" + file)) << file;
  std::string text;
  EXPECT_TRUE(ReadRegistryString(HKEY_LOCAL_MACHINE, kUninstallEntry, "DisplayName", &text));
  EXPECT_EQ(text, kTitle);
  EXPECT_TRUE(ReadRegistryString(HKEY_CLASSES_ROOT, ui::kFolderCommandKey, "", &text));
  EXPECT_EQ(text, "\"" + folder_ + "\\CargoMkr.exe\" %1");

  // The program group: the builder, the project manager, the uninstaller.
  ShellLink builder = ReadShellLink(group_ + "\\Cargomaker.LNK");
  ASSERT_TRUE(builder.loaded);
  EXPECT_TRUE(SamePath(builder.target, folder_ + "\\CargoMkr.exe")) << builder.target;
  EXPECT_TRUE(SamePath(builder.workingFolder, folder_)) << builder.workingFolder;
  ShellLink manager = ReadShellLink(group_ + "\\Cargomaker 프로젝트 매니저.LNK");
  EXPECT_TRUE(manager.loaded);
  EXPECT_TRUE(SamePath(manager.target, folder_ + "\\Rosterkeep.exe")) << manager.target;
  ShellLink uninstaller = ReadShellLink(group_ + "\\Cargomaker 제거.LNK");
  ASSERT_TRUE(uninstaller.loaded);

  // The builder opens its main window from the shortcut's target, and keeps
  // its store beside itself when it closes.
  {
    Builder window(builder.target);
    ASSERT_TRUE(window.Started()) << DescribeWindows(window.Process().Id());
    EXPECT_EQ(window.Close(), 0);
  }
  EXPECT_TRUE(FileExists(folder_ + "\\CargoMkr.prj"));

  // The installed cgbuild.exe makes the example into a package, which the
  // installed cgpack.exe finds whole.
  const std::string demo = Path("demo");
  ASSERT_TRUE(CreateDirectoryA(demo.c_str(), nullptr));
  ASSERT_TRUE(CopyFolder(folder_ + "\\examples\\sample-app", demo + "\\sample-app"));
  std::string output;
  EXPECT_EQ(RunCaptured("\"" + folder_ + "\\cgbuild.exe\" --yes --quiet --builder-dir \"" + demo +
                            "\" --from-folder \"" + demo + "\\sample-app\" --store \"" + demo +
                            "\\CargoMkr.prj\"",
                        Path("cgbuild.out"), &output),
            0)
      << output;
  EXPECT_EQ(RunCaptured("\"" + folder_ + "\\cgpack.exe\" verify \"" + demo + "\\sample-app.exe\"",
                        Path("cgpack.out"), &output),
            0)
      << output;

  // Uninstalled from the program group: the builder's store, which the
  // installation did not make, is asked about and deleted too.
  StartedProcess remover("\"" + uninstaller.target + "\" " + uninstaller.arguments);
  ASSERT_TRUE(remover.Started()) << uninstaller.target;
  SeenBox ask;
  ASSERT_TRUE(WaitForBox(remover, &ask));
  EXPECT_EQ(ask.text, texts.uninstallAsk);
  ASSERT_TRUE(AnswerBox(ask.window, IDYES));
  HWND page = WaitForPage(remover);
  ASSERT_TRUE(page && ControlExists(page, IDC_FILES_STAGE)) << DescribeWindows(remover.Id());
  HWND question = WaitForPage(remover, kPageWaitMs, page);
  ASSERT_TRUE(question && ControlExists(question, IDC_DELETE_REASON))
      << DescribeWindows(remover.Id());
  EXPECT_NE(ControlText(question, IDC_DELETE_FILE_TEXT).find("CargoMkr.prj"), std::string::npos)
      << ControlText(question, IDC_DELETE_FILE_TEXT);
  ASSERT_TRUE(ClickButton(question, IDC_YES_BUTTON));
  ASSERT_NE(WaitForPageWithText(remover, IDC_UNINSTALL_TEXT, texts.uninstalled, 60000), nullptr)
      << DescribeWindows(remover.Id());
  EXPECT_TRUE(ClickButton(page, IDC_UNINSTALL_ABORT));
  DWORD exitCode = 1;
  ASSERT_TRUE(remover.WaitForExit(&exitCode));
  EXPECT_EQ(exitCode, 0u);

  EXPECT_FALSE(FolderExists(folder_));
  EXPECT_FALSE(FolderExists(group_));
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kUninstallEntry));
  EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, ui::kFolderCommandKey));
  std::vector<std::string> left = UnexplainedDifferences(before, MachineSnapshot());
  EXPECT_TRUE(left.empty()) << Joined(left);
}

}  // namespace
}  // namespace cg::test
