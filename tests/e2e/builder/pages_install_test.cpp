// A whole installation of a project made only through the builder's pages:
// the General page, shortcuts, other files, registry and INI entries added
// with their item dialogs, the Uninstall page, all driven in the running
// builder from another process. The project the builder saves holds exactly
// the records the pages made; cgbuild builds it without a question; the
// package installs through the wizard with those shortcuts, files, registry
// and INI values; its uninstaller leaves the machine as it was.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "builder/ui/resource_ids.h"
#include "tests/e2e/builder/build_fixture.h"
#include "tests/e2e/install_roundtrip/roundtrip_fixture.h"
#include "tests/support/win32/shell_link.h"

namespace cg::test {
namespace {

constexpr char kTitle[] = "페이지 설치";
constexpr char kGroup[] = "CG 페이지";
constexpr char kInstallFolderName[] = "CgPagesInstall";

// Types each text into its field of the dialog.
bool Fill(HWND dialog, const std::vector<std::pair<int, std::string>>& fields) {
  for (const auto& field : fields)
    if (!TypeText(dialog, field.first, field.second)) return false;
  return true;
}

// Ticks a page's switch and waits until it has enabled control, as the
// page does when it is told of the click.
bool SwitchOn(HWND page, int box, int control) {
  if (!SetChecked(page, box, true)) return false;
  DWORD start = GetTickCount();
  while (!ControlEnabled(page, control)) {
    if (GetTickCount() - start > kPageWaitMs) return false;
    Sleep(20);
  }
  return true;
}

class PagesInstallTest : public RoundtripFixture {
 protected:
  // Shows a list page, switches it on and opens its add dialog.
  HWND OpenAdd(const Builder& builder, int page, int switchBox, int add, const char* caption) {
    EXPECT_TRUE(builder.ShowPage(page));
    EXPECT_TRUE(SwitchOn(builder.Page(page), switchBox, add));
    EXPECT_TRUE(ClickButton(builder.Page(page), add));
    HWND dialog = builder.WaitForDialog(caption);
    EXPECT_NE(dialog, nullptr) << DescribeWindows(builder.Process().Id());
    return dialog;
  }
  // Presses "추가" or "확인" and waits until the page's list holds rows
  // items: the fields may be typed anew only once the dialog has taken
  // them in. After "확인" the dialog is gone.
  void Press(const Builder& builder, HWND dialog, int button, int page, int list, int rows) {
    ASSERT_TRUE(ClickButton(dialog, button));
    HWND view = GetDlgItem(builder.Page(page), list);
    DWORD start = GetTickCount();
    while (int(SendMessageA(view, LVM_GETITEMCOUNT, 0, 0)) != rows) {
      ASSERT_LT(GetTickCount() - start, kPageWaitMs) << DescribeWindows(builder.Process().Id());
      Sleep(20);
    }
    if (button == IDC_ITEM_OK) {
      ASSERT_TRUE(WaitForBoxClosed(dialog));
    }
  }

  // Makes the project in the builder's window and closes it, which saves.
  void MakeProject(const BuilderFolder& folder);
};

void PagesInstallTest::MakeProject(const BuilderFolder& folder) {
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());
  GeneralFields fields{
      kTitle,      Path("src"), std::string("{ProgramFiles}\\") + kInstallFolderName,
      Path("out"), "setup.exe", "단일 볼륨"};
  ASSERT_TRUE(OpenProject(builder, "Pages", fields));

  // Shortcuts: the group without its folder opened at the end; a shortcut
  // with the empty location (the program group) and words in its fields,
  // and one typed relative to the source folder without a name.
  ASSERT_TRUE(builder.ShowPage(3));
  ASSERT_TRUE(SwitchOn(builder.Page(3), IDC_SHORTCUTS_SWITCH, IDC_SHORTCUTS_GROUP_NAME));
  ASSERT_TRUE(TypeText(builder.Page(3), IDC_SHORTCUTS_GROUP_NAME, kGroup));
  ASSERT_TRUE(SetChecked(builder.Page(3), IDC_SHORTCUTS_OPEN_FOLDER, false));
  HWND dialog = OpenAdd(builder, 3, IDC_SHORTCUTS_SWITCH, IDC_SHORTCUTS_ADD, "단축 아이콘 추가");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Fill(dialog, {{IDC_SHORTCUT_TARGET, Path("src\\app.exe")},
                            {IDC_SHORTCUT_NAME, "앱"},
                            {IDC_SHORTCUT_ARGUMENTS, "/start"},
                            {IDC_SHORTCUT_WORKING_FOLDER, "{TargetDir}"}}));
  Press(builder, dialog, IDC_ITEM_ADD, 3, IDC_SHORTCUTS_LIST, 1);
  ASSERT_TRUE(Fill(dialog, {{IDC_SHORTCUT_TARGET, "readme.txt"},
                            {IDC_SHORTCUT_LOCATION, "{ProgramGroup}\\도움말\\"}}));
  Press(builder, dialog, IDC_ITEM_OK, 3, IDC_SHORTCUTS_LIST, 2);

  // Other files: a wildcard and a second file in one entry, each file an
  // item with the same folder and codes.
  dialog = OpenAdd(builder, 4, IDC_OTHER_FILES_SWITCH, IDC_OTHER_FILES_ADD, "기타 화일 추가");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(
      Fill(dialog, {{IDC_OTHER_FILE_FILES, Path("dist\\*.dll") + "; " + Path("dist\\notes.txt")},
                    {IDC_OTHER_FILE_FOLDER, "{InstallDir}\\extra"}}));
  ChooseListEntry(dialog, IDC_OTHER_FILE_OVERWRITE, 2);
  ChooseListEntry(dialog, IDC_OTHER_FILE_UNINSTALL, 1);
  Press(builder, dialog, IDC_ITEM_OK, 4, IDC_OTHER_FILES_LIST, 2);

  // Registry: "추가" keeps the fields, so the values of one key follow each
  // other; the last is a key alone.
  dialog = OpenAdd(builder, 5, IDC_REGISTRY_SWITCH, IDC_REGISTRY_ADD, "레지스트리 항목 추가");
  ASSERT_NE(dialog, nullptr);
  const std::string key = std::string("Software\\") + kTestsKey + "\\Pages";
  ChooseListEntry(dialog, IDC_REGISTRY_ITEM_ROOT, 1);
  struct Value {
    int type;
    std::string subkey, name, value;
  } values[] = {{IDC_REGISTRY_ITEM_STRING, key, "Path", "{InstallDir}\\bin"},
                {IDC_REGISTRY_ITEM_DWORD, key, "Count", "0x10"},
                {IDC_REGISTRY_ITEM_BINARY, key, "Blob", "01,ff;7f 00"},
                {IDC_REGISTRY_ITEM_STRING, key + "\\Empty", "", ""}};
  for (int i = 0; i < 4; ++i) {
    const Value& v = values[i];
    ASSERT_TRUE(SetChecked(dialog, v.type, true));
    ASSERT_TRUE(Fill(dialog, {{IDC_REGISTRY_ITEM_SUBKEY, v.subkey},
                              {IDC_REGISTRY_ITEM_VALUE_NAME, v.name},
                              {IDC_REGISTRY_ITEM_VALUE, v.value}}));
    Press(builder, dialog, i < 3 ? IDC_ITEM_ADD : IDC_ITEM_OK, 5, IDC_REGISTRY_LIST, i + 1);
  }

  // INI: a file below the install folder and the system's own.
  dialog = OpenAdd(builder, 6, IDC_INI_SWITCH, IDC_INI_ADD, "INI 항목 추가");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Fill(dialog, {{IDC_INI_ITEM_FILE, "{InstallDir}\\app.ini"},
                            {IDC_INI_ITEM_SECTION, "Main"},
                            {IDC_INI_ITEM_KEY, "Folder"},
                            {IDC_INI_ITEM_VALUE, "{InstallDir}"}}));
  Press(builder, dialog, IDC_ITEM_ADD, 6, IDC_INI_LIST, 1);
  ASSERT_TRUE(Fill(dialog, {{IDC_INI_ITEM_FILE, "{WinIni}"},
                            {IDC_INI_ITEM_SECTION, kInstallFolderName},
                            {IDC_INI_ITEM_KEY, "Installed"},
                            {IDC_INI_ITEM_VALUE, "예"}}));
  Press(builder, dialog, IDC_ITEM_OK, 6, IDC_INI_LIST, 2);

  // Uninstall: everything it made goes, through both ways in.
  HWND page = builder.Page(8);
  ASSERT_TRUE(builder.ShowPage(8));
  ASSERT_TRUE(SwitchOn(page, IDC_UNINSTALL, IDC_UNINSTALL_SHORTCUT_NAME));
  ASSERT_TRUE(SetChecked(page, IDC_UNINSTALL_DELETE_ALL, true));
  ASSERT_TRUE(TypeText(page, IDC_UNINSTALL_CONTROL_PANEL_NAME, std::string(kTitle) + " 앱"));
  ASSERT_TRUE(TypeText(page, IDC_UNINSTALL_SHORTCUT_NAME, std::string(kTitle) + " 제거"));
  EXPECT_EQ(builder.Close(), 0);
}

// The lines of the store's section from the first of the item pages' keys on.
std::vector<std::string> ItemPagesLines(const std::string& store) {
  std::vector<std::string> lines = SectionLines(store, "Project1");
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("Shortcut=", 0) == 0) return {lines.begin() + long(i), lines.end()};
  return {};
}

TEST_F(PagesInstallTest, AProjectMadeInThePagesInstallsWhatTheyShow) {
  SourceFile("app.exe", "MZ application");
  SourceFile("readme.txt", "read me\r\n");
  ASSERT_TRUE(CreateDirectoryA(Path("dist").c_str(), nullptr));
  ASSERT_TRUE(WriteFileBytes(Path("dist\\a.dll"), "library"));
  ASSERT_TRUE(WriteFileBytes(Path("dist\\notes.txt"), "notes\r\n"));
  ASSERT_TRUE(WriteFileBytes(Path("dist\\left.bin"), "not matched"));
  const std::string folder = ProgramFilesFolder() + "\\" + kInstallFolderName;
  const std::string group = ProgramsMenuFolder() + "\\" + kGroup;
  titles_.push_back(kTitle);
  installFolders_ = {folder, group};
  RemoveLeftovers();

  BuilderFolder builderFolder("pages_install");
  ASSERT_TRUE(builderFolder.Ready());
  MakeProject(builderFolder);
  if (HasFatalFailure()) return;

  const std::string key = std::string("Software\\") + kTestsKey + "\\Pages";
  const std::string src = Path("src"), dist = Path("dist");
  const std::vector<std::string> expected = {
      "Shortcut=1",
      std::string("ProgramGroupName=") + kGroup,
      "OpenProgramGroupFolder=0",
      "Shortcut1=앱," + src + "\\app.exe,{ProgramGroup},{TargetDir},,/start",
      "Shortcut2=readme," + src + "\\readme.txt,{ProgramGroup}\\도움말,,,",
      "MiscFile=1",
      "MiscFile1=" + dist + "\\a.dll,{InstallDir}\\extra,2,1,0,0,0",
      "MiscFile2=" + dist + "\\notes.txt,{InstallDir}\\extra,2,1,0,0,0",
      "Registry=1",
      "Registry1=0,0,1," + key + ",Path,1,{InstallDir}\\bin",
      "Registry2=0,0,1," + key + ",Count,2,0x10",
      "Registry3=0,0,1," + key + ",Blob,3,01,ff;7f 00",
      "Registry4=0,0,1," + key + "\\Empty,,0,",
      "Ini=1",
      "Ini1=0,0,{InstallDir}\\app.ini,Main,Folder,{InstallDir}",
      std::string("Ini2=0,0,{WinIni},") + kInstallFolderName + ",Installed,예",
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
      "UninstallType=1",
      "CPLUninstall=1",
      std::string("CPLUninstallName=") + kTitle + " 앱",
      "ShortcutUninstall=1",
      std::string("UninstallShortcutName=") + kTitle + " 제거",
      "UninstallSilentTool=0",
      "UninstallSilentToolPath=",
      "UninstallSilentToolArg=",
  };
  EXPECT_EQ(ItemPagesLines(builderFolder.Store()), expected);

  // Every question cgbuild could ask is answered no: the project needs none.
  StartedProcess cgbuild("\"" + HostProgram(CG_CGBUILD_EXE) + "\" --no --quiet \"" +
                         builderFolder.Store() + "\" Pages");
  DWORD code = 1;
  ASSERT_TRUE(cgbuild.WaitForExit(&code, 60000));
  ASSERT_EQ(code, 0u);
  const std::string setup = Path("out\\setup.exe");
  ASSERT_TRUE(FileExists(setup));
  WizardTexts texts = TextsFor(0, kTitle);
  PrefixSnapshot before = Snapshot();

  InstallThroughFinish(setup, texts);
  if (HasFatalFailure()) return;
  EXPECT_EQ(ReadFileBytes(folder + "\\app.exe"), "MZ application");
  EXPECT_EQ(ReadFileBytes(folder + "\\extra\\a.dll"), "library");
  EXPECT_EQ(ReadFileBytes(folder + "\\extra\\notes.txt"), "notes\r\n");
  EXPECT_FALSE(FileExists(folder + "\\extra\\left.bin"));
  CoInitialize(nullptr);
  ShellLink link = ReadShellLink(group + "\\앱.LNK");
  EXPECT_TRUE(link.loaded);
  EXPECT_EQ(link.target, folder + "\\app.exe");
  EXPECT_EQ(link.arguments, "/start");
  EXPECT_EQ(link.workingFolder, folder);
  link = ReadShellLink(group + "\\도움말\\readme.LNK");
  EXPECT_TRUE(link.loaded);
  EXPECT_EQ(link.target, folder + "\\readme.txt");
  CoUninitialize();
  EXPECT_TRUE(FileExists(group + "\\" + kTitle + " 제거.LNK"));
  std::string text;
  EXPECT_TRUE(ReadRegistryString(HKEY_CURRENT_USER, key, "Path", &text));
  EXPECT_EQ(text, folder + "\\bin");
  DWORD type = 0;
  std::string bytes;
  ASSERT_TRUE(ReadRegistryBytes(HKEY_CURRENT_USER, key, "Count", &type, &bytes));
  EXPECT_EQ(type, DWORD(REG_DWORD));
  EXPECT_EQ(bytes, std::string("\x10\0\0\0", 4));
  ASSERT_TRUE(ReadRegistryBytes(HKEY_CURRENT_USER, key, "Blob", &type, &bytes));
  EXPECT_EQ(type, DWORD(REG_BINARY));
  EXPECT_EQ(bytes, std::string("\x01\xff\x7f\x00", 4));
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, key + "\\Empty"));
  char ini[MAX_PATH] = "";
  GetPrivateProfileStringA("Main", "Folder", "", ini, sizeof ini, (folder + "\\app.ini").c_str());
  EXPECT_EQ(std::string(ini), folder);
  GetProfileStringA(kInstallFolderName, "Installed", "", ini, sizeof ini);
  EXPECT_EQ(std::string(ini), "예");

  UninstallFromEntry(kTitle, texts);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(FolderExists(folder));
  EXPECT_FALSE(FolderExists(group));
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, key));
  GetProfileStringA(kInstallFolderName, "Installed", "", ini, sizeof ini);
  EXPECT_EQ(std::string(ini), "");
  std::vector<std::string> left = UnexplainedDifferences(before, Snapshot());
  std::string lines;
  for (const std::string& line : left) lines += line + "\n";
  EXPECT_TRUE(left.empty()) << lines;
}

}  // namespace
}  // namespace cg::test
