// A project copied with cgstore builds with cgbuild to the same install
// information file as the original.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "tests/support/manager_store_fixture.h"

namespace cg {
namespace {

// Commands run through the shell on files in the test's folder. Host turns a name in that folder
// into a quoted host path for a command line, while the store itself holds the paths given by
// Path.
class StoreBuildTest : public testing::StoreFixture {
 protected:
  // Runs a command; its output is shown when it fails.
  int Run(const std::string& command) {
    // Every command overwrites the same log, so it must be read before the next one runs.
    std::string log = HostPath(Path("log.txt"));
    std::string line = command + " >'" + log + "' 2>&1";
    int status = std::system(line.c_str());
    // ADD_FAILURE does not stop the test. The caller still gets the raw status, which is 0 only
    // when the command exited with 0.
    if (status != 0) ADD_FAILURE() << command << "\n" << Bytes(Path("log.txt"));
    return status;
  }
  std::string Host(const std::string& name) { return "'" + HostPath(Path(name)) + "'"; }
  // The folder must exist already, since fopen creates only the file. A failed ASSERT_NE leaves
  // this function but not the test that called it.
  void MakeFile(const std::string& name, const std::string& text) {
    FILE* file = std::fopen(HostPath(Path(name)).c_str(), "wb");
    ASSERT_NE(file, nullptr) << name;
    std::fputs(text.c_str(), file);
    std::fclose(file);
  }
  // Builds a project and keeps the install information file of its package.
  std::string InstallInformation(const std::string& store, const std::string& unpacked) {
    // store and unpacked name files of the test's folder.
    EXPECT_EQ(Run(std::string(CG_CGBUILD) + " --yes --quiet " + Host(store) + " Demo"), 0);
    // Both stores name the same output folder and file, so the package must be unpacked before the
    // next build replaces it. Each call needs its own unpacked folder to keep the two results
    // apart.
    EXPECT_EQ(
        Run(std::string(CG_CGPACK) + " extract " + Host("out/setup.exe") + " " + Host(unpacked)),
        0);
    return Bytes(Path(unpacked + "/CGII"));
  }
};

TEST_F(StoreBuildTest, CopiedProjectBuildsTheSameInstallInformation) {
  // The order matters: mkdir makes one level at a time, so src must come before src/bin.
  for (const char* folder : {"src", "src/bin", "out", "extra"})
    ASSERT_EQ(mkdir(HostPath(Path(folder)).c_str(), 0755), 0) << folder;
  MakeFile("src/bin/app.exe", "program");
  MakeFile("src/readme.txt", "read me");
  MakeFile("extra/shared.dll", "library");
  MakeFile("license.txt", "license");
  std::string src = Path("src"), extra = Path("extra");
  // The project sets every key a copied project holds and adds records of each list kind, some
  // with commas in their last field. A key that the copy lost or changed would show wherever the
  // build uses it.
  WriteStore("orig.prj",
             {"[Project]",
              "ActiveProject=Project3",
              "Project3=Demo",
              "[Project3]",
              "Title=데모 프로그램",
              "SourceFolder=" + src,
              "DefInstallFolder={ProgramFiles}\\Demo",
              "ForceInstallFolder=0",
              "OutputFolder=" + Path("out"),
              "OutputFilename=setup.exe",
              "Language=1",
              "VolumeSize=단일 볼륨",
              "ConfirmOverwriteSourceFolderFile=1",
              "NeedRestart=0",
              "WizardBitmapPath=",
              "WizardStamp=Maker",
              "Background=1",
              "Header=Demo",
              "HeaderFont=ffffff,ffffffd0,0,0,0,2bc,ff,0,0,0,3,2,1,12,Times New Roman",
              "Shadow=1",
              "Footer=Footer",
              "FooterFont=ffffff,fffffff3,0,0,0,190,0,0,0,0,1,2,1,22,MS Sans Serif",
              "BackgroundColor1=ff8000",
              "BackgroundColor2=000000",
              "LicenseInfo=1",
              "LicenseInfoPath=" + Path("license.txt"),
              "PreInfo=0",
              "PreInfoPath=",
              "PostInfo=0",
              "PostInfoPath=",
              "AllowCancelPostInfo=1",
              "Shortcut=1",
              "ProgramGroupName=Demo",
              "OpenProgramGroupFolder=1",
              "Shortcut1=Demo," + src + "\\bin\\app.exe,{ProgramGroup},{TargetDir},,-a,b",
              "MiscFile=1",
              "MiscFile1=" + extra + "\\shared.dll,{WinSysDir},1,1,1,0,0",
              "Registry=1",
              "Registry1=0,0,2,Software\\Demo,Path,1,{InstallDir},x",
              "Registry2=0,1,1,Software\\Demo,,0,",
              "Ini=1",
              "Ini1=0,0,{WinIni},Demo,Key,v,w",
              "SilentTool=0",
              "SilentToolPath=",
              "SilentToolArg=",
              "HideWizardWindow=0",
              "DeleteSilentTool=0",
              "RunApp=0",
              "RunAppPath=",
              "RunAppArg=",
              "AllowCancelRunApp=1",
              "Uninstall=1",
              "UninstallType=0",
              "CPLUninstall=1",
              "CPLUninstallName=Demo",
              "ShortcutUninstall=1",
              "UninstallShortcutName=Remove Demo",
              "UninstallSilentTool=0",
              "UninstallSilentToolPath=",
              "UninstallSilentToolArg="});
  // The original is Project3, while the copy arrives in a new store as Project1. Equal results
  // therefore also show that the project's id does not reach the install information.
  ASSERT_EQ(
      Run(std::string(CG_CGSTORE) + " copy " + Host("orig.prj") + " " + Host("copy.prj") + " Demo"),
      0);
  std::string fromOriginal = InstallInformation("orig.prj", "x1");
  std::string fromCopy = InstallInformation("copy.prj", "x2");
  // Two empty results would compare equal, so the file must have content first. The registry path
  // then shows that a record of the project really reached it.
  ASSERT_FALSE(fromOriginal.empty());
  EXPECT_NE(fromOriginal.find("Software\\Demo"), std::string::npos);
  EXPECT_EQ(fromCopy, fromOriginal);
}

}  // namespace
}  // namespace cg
