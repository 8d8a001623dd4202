// Saving a project keeps every key of every page: the pages whose controls
// are still to come keep what the project holds byte for byte, the General,
// Window and Info pages write back what they read. Once for a project that cgstore copied into
// the builder's store and once for one written by hand, with odd values,
// missing keys and a gap in a record list.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/builder/builder_driver.h"

namespace cg::test {
namespace {

// Every key of every page, none at its default.
const char* const kEveryKey[] = {
    "Title=모든 키",
    "SourceFolder=C:\\Dist",
    "DefInstallFolder={Reg:HKLM,Software\\Maker,Path}\\Bin; {ProgramFiles}\\App",
    "ForceInstallFolder=1",
    "OutputFolder=C:\\Out",
    "OutputFilename=setup.exe",
    "Language=1",
    "VolumeSize=1.44M",
    "ConfirmOverwriteSourceFolderFile=0",
    "NeedRestart=1",
    "WizardBitmapPath=C:\\Pictures\\wizard.bmp",
    "WizardStamp=\"\"Maker & Co\"\"",
    "Background=1",
    "Header=머리글",
    "HeaderFont=ff00ff,ffffffd0,0,0,0,2bc,ff,0,0,81,3,2,1,12,굴림",
    "Shadow=0",
    "Footer=꼬리글",
    "FooterFont=ffffff,fffffff3,0,0,0,190,0,0,0,0,1,2,1,22,MS Sans Serif",
    "BackgroundColor1=123456",
    "BackgroundColor2=abcdef",
    "LicenseInfo=1",
    "LicenseInfoPath=license.txt",
    "PreInfo=1",
    "PreInfoPath=C:\\pre.txt",
    "PostInfo=1",
    "PostInfoPath=http://www.example.org/after",
    "AllowCancelPostInfo=0",
    "Shortcut=1",
    "ProgramGroupName=그룹",
    "OpenProgramGroupFolder=0",
    "Shortcut1=앱,C:\\Dist\\app.exe,{ProgramGroup},{TargetDir},,-a,b",
    "Shortcut2=도움말,C:\\Dist\\help.txt,{DeskTop},,C:\\Dist\\app.exe,",
    "MiscFile=1",
    "MiscFile1=C:\\Other\\x.dll,{WinSysDir},1,2,1,1,0",
    "Registry=1",
    "Registry1=0,1,2,Software\\Maker,Path,1,C:\\a,b",
    "Registry2=1,0,1,Software\\Maker,,0,",
    "Ini=1",
    "Ini1=0,0,{WinIni},Section,Key,Value=1",
    "SilentTool=1",
    "SilentToolPath={InstallDir}\\setup2.exe",
    "SilentToolArg=/quiet",
    "HideWizardWindow=1",
    "DeleteSilentTool=1",
    "RunApp=1",
    "RunAppPath={InstallDir}\\app.exe",
    "RunAppArg=\"\"%1\"\"",
    "AllowCancelRunApp=0",
    "Uninstall=1",
    "UninstallType=2",
    "CPLUninstall=0",
    "CPLUninstallName=앱",
    "ShortcutUninstall=1",
    "UninstallShortcutName=제거",
    "UninstallSilentTool=1",
    "UninstallSilentToolPath={InstallDir}\\un.exe",
    "UninstallSilentToolArg=-u",
};

// A project written by hand: values no page would write, keys missing, and
// Shortcut3 behind an absent Shortcut2, which no load reads.
const char* const kByHand[] = {
    "Title=손으로",
    "Shadow=7",
    "BackgroundColor2=0",
    "UninstallType=9",
    "HeaderFont=ff,1,2",
    "Shortcut1=하나,C:\\a.exe,{DeskTop},,,",
    "Shortcut3=셋,C:\\c.exe,{DeskTop},,,",
    "Registry=5",
};

std::string Lines(const char* const* lines, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += std::string(lines[i]) + "\r\n";
  return text;
}

TEST(BuilderSavedKeys, SavingKeepsEveryKeyOfEveryPage) {
  BuilderFolder folder("saved_keys");
  ASSERT_TRUE(folder.Ready());
  std::string source = folder.Path() + "\\source.prj";
  ASSERT_TRUE(WriteFileBytes(source,
                             "[Project]\r\nActiveProject=Project1\r\nProject1=모든 키\r\n"
                             "[Project1]\r\n" +
                                 Lines(kEveryKey, sizeof kEveryKey / sizeof *kEveryKey)));
  ASSERT_TRUE(WriteFileBytes(folder.Store(), "[Project]\r\nActiveProject=\r\n"));
  {
    StartedProcess copy("\"" + HostProgram(CG_CGSTORE_EXE) + "\" copy \"" + source + "\" \"" +
                        folder.Store() + "\" \"모든 키\"");
    DWORD code = 1;
    ASSERT_TRUE(copy.WaitForExit(&code));
    ASSERT_EQ(code, 0u);
  }
  std::vector<std::string> copied = SectionLines(folder.Store(), "Project1");
  ASSERT_EQ(copied.size(), sizeof kEveryKey / sizeof *kEveryKey);
  // The hand-made project follows, as the active one.
  WritePrivateProfileStringA("Project", "Project2", "손으로", folder.Store().c_str());
  WritePrivateProfileStringA("Project", "ActiveProject", "Project2", folder.Store().c_str());
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, folder.Store().c_str());
  ASSERT_TRUE(WriteFileBytes(folder.Store(), ReadFileBytes(folder.Store()) + "[Project2]\r\n" +
                                                 Lines(kByHand, sizeof kByHand / sizeof *kByHand)));
  std::vector<std::string> byHand = SectionLines(folder.Store(), "Project2");
  // The Uninstall and Registry pages show an uninstall type outside its
  // table as "삭제할지 물어보기" and a switch as on or off, and save them so.
  for (std::string& line : byHand) {
    if (line == "UninstallType=9") line = "UninstallType=0";
    if (line == "Registry=5") line = "Registry=1";
  }

  Builder builder(folder);
  ASSERT_TRUE(builder.Started());
  ASSERT_EQ(builder.SelectedProject(), "손으로");
  // Switching saves the hand-made project; closing saves the copied one.
  ASSERT_TRUE(builder.ChooseProject("모든 키"));
  EXPECT_EQ(ControlText(builder.Page(0), 1009), "모든 키");
  EXPECT_EQ(builder.Close(), 0);

  EXPECT_EQ(SectionLines(folder.Store(), "Project1"), copied);
  // Every line written by hand stays where it was, as it was on the pages
  // that keep their keys as stored; the Window page writes back what it
  // read: a flag as 1, a colour in six digits, and a font record whole, the
  // fields it lacked taken from the page's font and no face name. The keys
  // the project lacked follow with their defaults.
  std::vector<std::string> rewritten = byHand;
  for (std::string& line : rewritten) {
    if (line == "Shadow=7") line = "Shadow=1";
    if (line == "BackgroundColor2=0") line = "BackgroundColor2=000000";
    if (line == "HeaderFont=ff,1,2") line = "HeaderFont=0000ff,1,2,0,0,2bc,ff,0,0,0,3,2,1,12,";
  }
  std::vector<std::string> saved = SectionLines(folder.Store(), "Project2");
  ASSERT_GE(saved.size(), byHand.size());
  EXPECT_EQ(std::vector<std::string>(saved.begin(), saved.begin() + byHand.size()), rewritten);
  auto has = [&saved](const std::string& line) {
    return std::find(saved.begin(), saved.end(), line) != saved.end();
  };
  EXPECT_TRUE(has("OpenProgramGroupFolder=1"));
  EXPECT_TRUE(has("BackgroundColor1=ff8000"));
  EXPECT_TRUE(has("Language=0"));
  EXPECT_FALSE(has("Shortcut2=하나,C:\\a.exe,{DeskTop},,,"));
}

}  // namespace
}  // namespace cg::test
