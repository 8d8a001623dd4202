// The checks of a build, run through a scripted host: every message, stop,
// default offer and the fields the defaults go into.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "builder/engine/build_files.h"
#include "platform/path_rules_std.h"
#include "settings/install_info_keys.h"
#include "tests/unit/builder/engine/build_fixture.h"

namespace cg {
namespace test {
namespace {

// Runs Validate() on a scratch project whose keys each test overrides, with a scripted host that
// answers the questions, and checks what was said and what came out. Table rows drive the
// parameterised suites, while single tests cover behaviour that needs old files on disk, a second
// build or a look into the install info. Keys, flags and answers must be in place before
// Validate() runs, because the fixture's host records the conversation and the fixture's state
// receives the parsed values during that call. A stop names page and control, a field event shows
// a default going into a control, and an entry event names a list row.
struct ValidationCase {
  const char* name;
  // Laid over the fixture's project, so an empty list means the project as the fixture makes it,
  // which passes without a word (the Complete row).
  std::vector<std::pair<std::string, std::string>> keys;
  // Taken in the order the questions come. The count must match as well, since an unused answer
  // fails the test.
  std::vector<bool> answers;
  std::vector<std::string> expected;  // the conversation, $ names expanded
  bool succeeds;
  // Rows that leave this out get false. The absolute install folder shows the difference: with
  // true it brings a warning-question, with false the same folder passes silently.
  bool flagsSet = false;  // the three change flags as after a mark changes
};

// GoogleTest finds this through the type's namespace and prints the row's name. Without it a
// failure would show the struct as raw bytes.
void PrintTo(const ValidationCase& c, std::ostream* out) { *out << c.name; }

const char kNoSource[] = "warning: 소스 폴더를 지정하지 않았습니다.";

// BuildFixture also serves TEST_F below, so it is a test class already. WithParamInterface adds
// just GetParam(), where TestWithParam would bring in a second ::testing::Test base.
class ValidationTest : public BuildFixture, public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(ValidationTest, Conversation) {
  const ValidationCase& c = GetParam();
  SetKeys(c.keys);
  // Taken by reference so that the host's own flags change. They must be set before Validate(),
  // which decides by them whether to ask.
  for (bool& flag : host.flags) flag = c.flagsSet;
  host.answers.assign(c.answers.begin(), c.answers.end());
  // The default output folder is offered with the builder's path in lower case but with
  // Release\Demo as written, so the expected text needs a lowered copy of the path.
  std::string lowerBuilder = LowerAscii(scratch.Path("builder"));
  std::vector<std::string> expected;
  for (const std::string& event : c.expected) {
    std::string text = event;
    // Put in before Expand() handles the other $ names. The 9 is the length of "$LBUILDER".
    // Searching from the start again still ends, because the lowered path cannot contain that
    // upper-case name.
    for (size_t at = text.find("$LBUILDER"); at != std::string::npos; at = text.find("$LBUILDER"))
      text.replace(at, 9, lowerBuilder);
    expected.push_back(Expand(text));
  }
  // Must come before the two checks below, which look at what this call left in the host.
  EXPECT_EQ(Validate(), c.succeeds);
  // Compares the whole sequence, so an extra, missing or reordered event fails. The closing "save"
  // of a good build is not part of Conversation(): the Complete row expects an empty list,
  // although host.events does hold it.
  EXPECT_EQ(Conversation(), expected);
  // Catches a question that was no longer asked even where the remaining events happen to match.
  EXPECT_TRUE(host.answers.empty()) << "scripted answers left over";
  if (!c.succeeds) {
    // A refused build leaves no temporary file behind.
    EXPECT_TRUE(state.installInfoPath.empty());
    EXPECT_TRUE(state.reportPath.empty());
    std::vector<build::FolderEntry> left;
    // Asserted, so that a folder that could not be listed is not mistaken for an empty one.
    ASSERT_TRUE(build::ListFolder(scratch.Path("temp"), &left));
    EXPECT_TRUE(left.empty());
  }
}

const ValidationCase kGeneralCases[] = {
    {"Complete", {}, {}, {}, true},
    {"BlankTitleOffersDisplayName",
     {{"Title", " \\ "}},
     {true},
     {"question: 타이틀을 지정하지 않았습니다.\n\n타이틀을 'Demo'로 하시겠습니까?",
      "field 0/1009 = Demo"},
     true},
    {"BlankTitleRefused",
     {{"Title", ""}},
     {false},
     {"question: 타이틀을 지정하지 않았습니다.\n\n타이틀을 'Demo'로 하시겠습니까?", "stop 0/1009"},
     false},
    {"NoSourceFolder", {{"SourceFolder", "  "}}, {}, {kNoSource, "stop 0/1010"}, false},
    {"MissingSourceFolder",
     {{"SourceFolder", "$ROOT\\nowhere"}},
     {},
     {"warning: 소스 폴더를 찾을 수 없습니다.", "stop 0/1010"},
     false},
    {"NothingButTitleOffersThreeDefaults",
     {{"DefInstallFolder", kAbsent}, {"OutputFolder", kAbsent}, {"OutputFilename", kAbsent}},
     {true, true, true},
     {"question: 기본 설치 폴더를 지정하지 않았습니다.\n\n기본 설치 폴더를 "
      "'{ProgramFiles}\\Demo'로 하시겠습니까?",
      "field 0/1012 = {ProgramFiles}\\Demo",
      "question: 설치화일이 만들어질 폴더를 지정하지 않았습니다.\n\n'$LBUILDER\\Release\\Demo' 에 "
      "설치화일을 만드시겠습니까?",
      "field 0/1014 = $LBUILDER\\Release\\Demo",
      "question: 설치화일의 이름을 지정하지 않았습니다.\n\n설치화일의 이름을 'Demo.exe'로 "
      "하시겠습니까?",
      "field 0/1016 = Demo.exe"},
     true},
    {"DefaultOutputFolderRefused",
     {{"OutputFolder", ""}},
     {false},
     {"question: 설치화일이 만들어질 폴더를 지정하지 않았습니다.\n\n'$LBUILDER\\Release\\Demo' 에 "
      "설치화일을 만드시겠습니까?",
      "stop 0/1014"},
     false},
    {"RelativeOutputFolder",
     {{"OutputFolder", "out"}},
     {},
     {"warning: 설치화일이 만들어질 폴더는 절대경로로 지정되어야 합니다.", "stop 0/1014"},
     false},
    {"OutputFolderInsideSource",
     {{"OutputFolder", "$SRC\\BIN\\"}},
     {},
     {"warning: 설치화일을 소스 폴더 또는 그 서브 폴더에 만들 수 없습니다.", "stop 0/1014"},
     false},
    {"OutputFolderIsSource",
     {{"OutputFolder", "$SRC"}},
     {},
     {"warning: 설치화일을 소스 폴더 또는 그 서브 폴더에 만들 수 없습니다.", "stop 0/1014"},
     false},
    {"OutputFolderBesideSourceWithSharedPrefix",
     {{"OutputFolder", "$SRC2"}},
     {true},
     {"plain-question: 설치화일이 만들어질 '$SRC2' 폴더를 찾을 수 없습니다.\n\n이 폴더를 지금 "
      "만드시겠습니까?"},
     true},
    {"MissingOutputFolderRefused",
     {{"OutputFolder", "$ROOT\\new\\deep"}},
     {false},
     {"plain-question: 설치화일이 만들어질 '$ROOT\\new\\deep' 폴더를 찾을 수 없습니다.\n\n이 "
      "폴더를 지금 만드시겠습니까?",
      "stop 0/1014"},
     false},
    {"InstallFolderBlankRefused",
     {{"DefInstallFolder", ""}},
     {false},
     {"question: 기본 설치 폴더를 지정하지 않았습니다.\n\n기본 설치 폴더를 "
      "'{ProgramFiles}\\Demo'로 하시겠습니까?",
      "stop 0/1012"},
     false},
    {"AbsoluteInstallFolderAsksWhenEdited",
     {{"DefInstallFolder", "C:\\Apps\\Demo"}},
     {false},
     {"warning-question: 기본 설치 폴더를 절대경로로 지정하셨습니다. 기본 설치 폴더를 지정하실 때 "
      "가능하면 폴더 예약어나 상대경로를 사용하시는 것이 좋습니다.\n\n설치화일 만들기를 "
      "계속하시겠습니까?",
      "stop 0/1012"},
     false,
     true},
    {"AbsoluteInstallFolderSilentWhenNotEdited",
     {{"DefInstallFolder", "C:\\Apps\\Demo"}},
     {},
     {},
     true},
    {"NetworkInstallFolder",
     {{"DefInstallFolder", "\\\\server\\share"}},
     {},
     {"warning: 기본 설치 폴더를 원격 컴퓨터로 지정하셨습니다.\n\n원격 컴퓨터로는 설치할 수 "
      "없습니다.",
      "stop 0/1012"},
     false},
    {"RegistryFormUnparsable",
     {{"DefInstallFolder", "{Reg:HKLM}"}},
     {},
     {"warning: 지정하신 기본 설치 폴더가 형식에 맞지않습니다.", "stop 0/1012"},
     false},
    {"RegistryFormBadRoot",
     {{"DefInstallFolder", "{Reg:HKXX,Software\\Demo,Path}; {ProgramFiles}\\Demo"}},
     {},
     {"warning: 지정하신 기본 설치 폴더의 루트 키는 유효한 루트 키가 아닙니다.", "stop 0/1012"},
     false},
    {"RegistryFormBlankSubkey",
     {{"DefInstallFolder", "{Reg:HKLM, ,Path}; {ProgramFiles}\\Demo"}},
     {},
     {"warning: 기본 설치 폴더의 서브 키를 지정하지 않았습니다.", "stop 0/1012"},
     false},
    {"RegistryFormBlankFallbackRewritten",
     {{"DefInstallFolder", "{Reg:hklm,Software\\Demo,Path}Bin;"}},
     {true},
     {"question: 보조 설치 폴더를 지정하지 않았습니다.\n\n보조 설치 폴더를 "
      "'{ProgramFiles}\\Demo'로 "
      "하시겠습니까?",
      "field 0/1012 = {Reg:hklm,Software\\Demo,Path}\\Bin; {ProgramFiles}\\Demo"},
     true},
    {"RegistryFormNetworkFallback",
     {{"DefInstallFolder", "{Reg:HKCU,Software\\Demo,Path};\\\\server\\share"}},
     {},
     {"warning: 보조 설치 폴더를 원격 컴퓨터로 지정하셨습니다.\n\n원격 컴퓨터로는 설치할 수 "
      "없습니다.",
      "stop 0/1012"},
     false},
    {"RegistryFormAbsoluteFallbackAsks",
     {{"DefInstallFolder", "{Reg:HKCU,Software\\Demo,Path};D:\\Demo"}},
     {true},
     {"warning-question: 보조 설치 폴더를 절대경로로 지정하셨습니다. 보조 설치 폴더를 지정하실 때 "
      "가능하면 폴더 예약어나 상대경로를 사용하시는 것이 좋습니다.\n\n설치화일 만들기를 "
      "계속하시겠습니까?"},
     true,
     true},
    {"VolumeSizeBlank",
     {{"VolumeSize", " "}},
     {},
     {"warning: 설치화일의 볼륨 크기를 지정하지 않았습니다.", "stop 0/1017"},
     false},
    {"VolumeSizeTooSmall",
     {{"VolumeSize", "63K"}},
     {},
     {"warning: 설치화일의 볼륨 크기를 잘못 지정했거나, 너무 작은 값을 지정했습니다.",
      "stop 0/1017"},
     false},
    {"ExistingSetupAskedWhenModified",
     {{"OutputFilename", "old.exe"}},
     {false},
     {"question: '$OUT\\old.exe' 화일이 이미 있습니다.\n\n새로 만들어질 화일을 이 화일에 "
      "겹쳐쓰시겠습니까?",
      "stop 0/1014"},
     false,
     true},
    {"ExistingSetupReplacedSilently", {{"OutputFilename", "old.exe"}}, {}, {}, true},
};

// The lambda makes the row's name the test's name. GoogleTest accepts only letters, digits and
// underscores there and wants each name once within a suite, which binds the names in the table.
INSTANTIATE_TEST_SUITE_P(General, ValidationTest, ::testing::ValuesIn(kGeneralCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Pages 1 to 8. A row usually switches its page's feature on and then breaks one thing. "entry
// 3/1024/2" is page, control and the list row counted from 1, so Shortcut2 gives 2. A file that is
// missing and one that exists but is not among the installed files get different messages:
// license.txt lies outside the source and is refused as a shortcut target, while shared.dll passes
// once MiscFile1 lists it. A path led by a folder word such as {WinDir} is accepted as lying on
// the target. Uninstall checks can also write to or stop at page 3, where the program group is
// set.
const ValidationCase kPageCases[] = {
    {"BitmapMissing",
     {{"WizardBitmapPath", "$ROOT\\art\\none.bmp"}},
     {},
     {"warning: 위자드 창 비트맵 화일로 지정하신 화일을 찾을 수 없습니다.", "stop 1/1030"},
     false},
    {"BitmapNotBitmap",
     {{"WizardBitmapPath", "$ROOT\\art\\notbitmap.bmp"}},
     {},
     {"warning: 위자드 창 비트맵 화일로 지정하신 화일은 올바른 비트맵 화일이 아니거나 읽는 중 "
      "오류가 발생했습니다.",
      "stop 1/1030"},
     false},
    {"BitmapTooShort",
     {{"WizardBitmapPath", "$ROOT\\art\\short.bmp"}},
     {},
     {"warning: 위자드 창 비트맵 화일로 지정하신 화일은 올바른 비트맵 화일이 아니거나 읽는 중 "
      "오류가 발생했습니다.",
      "stop 1/1030"},
     false},
    {"LicenseBlank",
     {{"LicenseInfo", "1"}},
     {},
     {"warning: 라이센스 정보화일을 지정하지 않았습니다.", "stop 2/1047"},
     false},
    {"LicenseMissing",
     {{"LicenseInfo", "1"}, {"LicenseInfoPath", "nothere.txt"}},
     {},
     {"warning: 라이센스 정보화일을 찾을 수 없습니다.", "stop 2/1047"},
     false},
    {"LicenseRelativeToSource",
     {{"LicenseInfo", "1"}, {"LicenseInfoPath", "readme.txt"}},
     {},
     {},
     true},
    {"PreInfoBlank",
     {{"PreInfo", "1"}},
     {},
     {"warning: 설치 전 보일 정보화일을 지정하지 않았습니다.", "stop 2/1051"},
     false},
    {"PreInfoMissing",
     {{"PreInfo", "1"}, {"PreInfoPath", "$ROOT\\text\\none.txt"}},
     {},
     {"warning: 설치 전 보일 정보화일을 찾을 수 없습니다.", "stop 2/1051"},
     false},
    {"PostInfoBlank",
     {{"PostInfo", "1"}},
     {},
     {"warning: 설치 완료 후 보일 정보화일을 지정하지 않았습니다.", "stop 2/1055"},
     false},
    {"PostInfoHttpAnyCase",
     {{"PostInfo", "1"}, {"PostInfoPath", "HtTp://example.com/x"}},
     {},
     {},
     true},
    {"PostInfoHttpsIsAFile",
     {{"PostInfo", "1"}, {"PostInfoPath", "https://example.com/x"}},
     {},
     {"warning: 설치 완료 후 보일 정보화일을 찾을 수 없습니다.", "stop 2/1055"},
     false},
    {"PostInfoNotInstalled",
     {{"PostInfo", "1"}, {"PostInfoPath", "$ROOT\\text\\license.txt"}},
     {},
     {"warning: 설치 완료 후 보일 정보화일을 설치할 화일 중에서는 찾을 수 없습니다.\n\n설치 완료 "
      "후 보일 정보화일은 설치할 화일 중에 있어야 합니다.",
      "stop 2/1055"},
     false},
    {"ShortcutTargetMissing",
     {{"Shortcut", "1"},
      {"Shortcut1", "App,app.exe,{ProgramGroup},,,"},
      {"Shortcut2", "Gone,gone.exe,{ProgramGroup},,,"},
      {"ProgramGroupName", "Demo"}},
     {},
     {"warning: 단축 아이콘의 대상 화일 중 찾을 수 없는 화일이 있습니다.", "entry 3/1024/2"},
     false},
    {"ShortcutTargetNotInstalled",
     {{"Shortcut", "1"}, {"Shortcut1", "L,$ROOT\\text\\license.txt,{DeskTop},,,"}},
     {},
     {"warning: 단축 아이콘의 대상 화일 중 설치할 화일에서는 찾을 수 없는 화일이 "
      "있습니다.\n\n설치할 "
      "화일 중에 없는 화일은 단축 아이콘의 대상 화일로 지정할 수 없습니다.",
      "entry 3/1024/1"},
     false},
    {"ShortcutLocationWithoutWord",
     {{"Shortcut", "1"}, {"Shortcut1", "App,app.exe,C:\\Menu,,,"}},
     {},
     {"warning [단축 아이콘 추가/수정]: 설치할 단축 아이콘 중 설치될 위치를 폴더 예약어로 지정하지 "
      "않은 것이 있습니다.\n\n단축 아이콘의 설치 위치는 반드시 폴더 예약어로 시작되어야 합니다.",
      "entry 3/1024/1"},
     false},
    {"ShortcutGroupNameOffered",
     {{"Shortcut", "1"}, {"Shortcut1", "App,app.exe,{ProgramGroup},,,"}},
     {true},
     {"question: 프로그램그룹에 설치될 단축 아이콘이 있으나 프로그램그룹의 이름을 지정하지 "
      "않았습니다.\n\n프로그램그룹의 이름을 'Demo'로 하시겠습니까?",
      "field 3/1022 = Demo"},
     true},
    {"ShortcutIconMissing",
     {{"Shortcut", "1"}, {"Shortcut1", "App,app.exe,{DeskTop},,none.ico,"}},
     {},
     {"warning: 단축 아이콘의 아이콘 화일 중 찾을 수 없는 화일이 있습니다.", "entry 3/1024/1"},
     false},
    {"ShortcutIconNotInstalled",
     {{"Shortcut", "1"}, {"Shortcut1", "App,app.exe,{DeskTop},,$ROOT\\text\\license.txt,"}},
     {},
     {"warning: 단축 아이콘의 아이콘 화일 중 설치할 화일에서는 찾을 수 없는 화일이 있습니다.\n\n"
      "설치할 화일 중에 없는 화일은 단축 아이콘의 아이콘 화일로 지정할 수 없습니다.",
      "entry 3/1024/1"},
     false},
    {"ShortcutToOtherFile",
     {{"Shortcut", "1"},
      {"Shortcut1", "S,$ROOT\\extra\\shared.dll,{DeskTop},,,"},
      {"MiscFile", "1"},
      {"MiscFile1", "$ROOT\\extra\\shared.dll,{WinSysDir},0,0,0,0,0"}},
     {},
     {},
     true},
    {"OtherFileMissing",
     {{"MiscFile", "1"},
      {"MiscFile1", "$ROOT\\extra\\shared.dll,,0,0,0,0,0"},
      {"MiscFile2", "$ROOT\\extra\\gone.dll,,0,0,0,0,0"}},
     {},
     {"warning: 기타 화일 중 찾을 수 없는 화일이 있습니다.", "entry 4/1107/2"},
     false},
    {"OtherFileWithoutServerExport",
     {{"MiscFile", "1"}, {"MiscFile1", "$ROOT\\extra\\shared.dll,,0,0,0,1,0"}},
     {},
     {"warning: 설치시 타겟 시스템에 Server로 등록하도록 지정하신 기타 화일 중 "
      "'DllRegisterServer' 함수를 Export 하지 않는 화일이 있습니다.\n\n'DllRegisterServer' 함수를 "
      "Export 하지 않는 화일은 설치시 타겟 시스템에 Server로 등록할 수 없습니다.",
      "entry 4/1107/1"},
     false},
    {"InstallerBlank",
     {{"SilentTool", "1"}},
     {},
     {"warning: 사용자 설치프로그램을 지정하지 않았습니다.", "stop 7/1083"},
     false},
    {"InstallerMissing",
     {{"SilentTool", "1"}, {"SilentToolPath", "setup\\none.exe"}},
     {},
     {"warning: 사용자 설치프로그램으로 지정하신 화일을 찾을 수 없습니다.", "stop 7/1083"},
     false},
    {"InstallerNotInstalled",
     {{"SilentTool", "1"}, {"SilentToolPath", "$ROOT\\text\\license.txt"}},
     {},
     {"warning: 사용자 설치프로그램으로 지정하신 화일을 설치할 화일 중에서는 찾을 수 "
      "없습니다.\n\n설치할 화일 중에 없는 화일은 사용자 설치프로그램으로 지정할 수 없으며, 만약 "
      "타겟 시스템에 있는 화일을 사용자 설치프로그램으로 지정하시려면 폴더 예약어를 사용하세요.",
      "stop 7/1083"},
     false},
    {"InstallerOnTarget",
     {{"SilentTool", "1"}, {"SilentToolPath", "{WinDir}\\regedit.exe"}},
     {},
     {},
     true},
    {"RunAppBlank",
     {{"RunApp", "1"}},
     {},
     {"warning: 설치 완료 후 실행할 프로그램을 지정하지 않았습니다.", "stop 7/1090"},
     false},
    {"RunAppMissing",
     {{"RunApp", "1"}, {"RunAppPath", "none.exe"}},
     {},
     {"warning: 설치 완료 후 실행할 프로그램으로 지정하신 화일을 찾을 수 없습니다.", "stop 7/1090"},
     false},
    {"UninstallNoMethod",
     {{"Uninstall", "1"}, {"CPLUninstall", "0"}, {"ShortcutUninstall", "0"}},
     {},
     {"warning: 제거기능을 사용하기 위해서는 하나 이상의 제거방법을 선택하셔야 합니다.",
      "stop 8/1067"},
     false},
    {"UninstallNamesOffered",
     {{"Uninstall", "1"}, {"Shortcut", "1"}, {"Language", "1"}},
     {true, true, true},
     {"question: 제어판의 '프로그램 추가/제거' 항목에 등록할 이름을 지정하지 않았습니다.\n\n이름을 "
      "'Demo'로 하시겠습니까?",
      "field 8/1068 = Demo",
      "question: 제거 단축 아이콘이 설치될 프로그램그룹의 이름을 지정하지 않았습니다.\n\n"
      "프로그램그룹의 이름을 'Demo'로 하시겠습니까?",
      "field 3/1022 = Demo",
      "question: 제거 단축 아이콘의 이름을 지정하지 않았습니다.\n\n이름을 'Uninstall'로 "
      "하시겠습니까?",
      "field 8/1070 = Uninstall"},
     true},
    {"UninstallShortcutNeedsGroup",
     {{"Uninstall", "1"}, {"CPLUninstallName", "Demo"}},
     {},
     {"warning: 제거 단축 아이콘을 프로그램그룹에 추가하기 위해서는 프로그램그룹을 만드셔야 "
      "합니다.",
      "stop 3/1021"},
     false},
    {"UninstallProgramBlank",
     {{"Uninstall", "1"},
      {"ShortcutUninstall", "0"},
      {"CPLUninstallName", "Demo"},
      {"UninstallSilentTool", "1"}},
     {},
     {"warning: 사용자 제거프로그램을 지정하지 않았습니다.", "stop 8/1072"},
     false},
};

// Shares the suite with General, so it needs a prefix of its own. A single row can be picked as
// Pages/ValidationTest.Conversation/LicenseBlank.
INSTANTIATE_TEST_SUITE_P(Pages, ValidationTest, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Volume sizes as the General page may hold them.
struct VolumeCase {
  // Passed to the VolumeSize key as it stands, with its blanks and backslashes, so that trimming
  // is tested too.
  const char* text;
  uint32_t bytes;  // 0: refused
};

// Kept apart from ValidationTest because its subject is the parsed number in the state, not the
// conversation.
class VolumeSizeTest : public BuildFixture, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeSizeTest, ParsedIntoTheState) {
  SetKeys({{"VolumeSize", GetParam().text}});
  bool ok = Validate();
  // One comparison covers both directions: a refused size must fail the build and an accepted one
  // must not.
  EXPECT_EQ(ok, GetParam().bytes != 0);
  if (ok) {
    EXPECT_EQ(state.volumeSize, GetParam().bytes);
    // The report repeats the setting as typed, trimmed but not converted: "\100000\" appears as
    // 100000 and "1.44m" stays "1.44m".
    std::string line = "설치화일의 볼륨 크기: " + TrimBlanksAndBackslashes(GetParam().text) + "\n";
    EXPECT_NE(state.report.Text().find(line), std::string::npos);
  } else {
    // Only the stop is compared, so this check does not depend on the wording of the warning
    // before it.
    EXPECT_EQ(host.events.back(), "stop 0/1017");
  }
}

// 63K is refused and 64K accepted, which pins the lower limit between them. K and M multiply by
// 1024 and 1048576, and a fraction is cut off: 1.20M is 1258291.2 and gives 1258291. The texts
// 1.2M, 1.44M and 2.88M have fixed sizes instead, below their products, and are matched by text in
// either case. That is why 1.2M and 1.20M differ. A bare number is a count of bytes, and the
// single-volume text gives 0xFFFFFFFF.
INSTANTIATE_TEST_SUITE_P(
    Examples, VolumeSizeTest,
    ::testing::Values(VolumeCase{"63K", 0}, VolumeCase{"64K", 65536}, VolumeCase{"1.44m", 1457664},
                      VolumeCase{"1.2M", 1213952}, VolumeCase{"1.20M", 1258291},
                      VolumeCase{"2.88M", 2915328}, VolumeCase{"0.5M", 524288},
                      VolumeCase{"-1M", 0}, VolumeCase{"big", 0},
                      VolumeCase{" 단일 볼륨 ", 0xFFFFFFFF}, VolumeCase{"\\100000\\", 100000}));

// List records as setup reads them: each fits its read size exactly, or
// one byte more is refused at its entry, however the build lengthened it
// (install-time paths, {TargetDir} and {InstallDir} put in).
struct RecordCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> keys;
  // Section and key are where the record is read back from the install info. Rows that expect a
  // refusal leave both empty, since nothing is read then.
  const char* section;
  const char* key;
  // Counts the whole record with its commas and flags, so it is larger than the limit named in the
  // refusal, which counts the fields alone.
  size_t length;        // of the record written when it fits
  const char* refusal;  // null: it fits
  // The event that must follow the warning, naming the list row at fault. Null where the record
  // fits.
  const char* entry;
};

void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

// The fixture supplies the project and the source files, so the records are lengthened by the real
// build steps and not by the test.
class RecordLengthTest : public BuildFixture, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordLengthTest, WrittenWholeOrRefusedAtItsEntry) {
  const RecordCase& c = GetParam();
  SetKeys(c.keys);
  bool ok = Validate();
  if (!c.refusal) {
    // Asserted, because a failed build has no record worth reading. The conversation is printed to
    // show which check refused it.
    ASSERT_TRUE(ok) << ::testing::PrintToString(Conversation());
    // The exact size proves that the record came back whole: a cut one would be shorter than what
    // was put in.
    EXPECT_EQ(state.installInfo.Read(c.section, c.key).size(), c.length);
    // A successful Validate() leaves its temporary files for the later passes. As no pass follows
    // here, the test removes them.
    DeleteTemporaryFiles(&state);
    return;
  }
  EXPECT_FALSE(ok);
  // Exactly two events, so a question or a second warning beside the refusal would fail as well.
  EXPECT_EQ(Conversation(),
            std::vector<std::string>({std::string("warning: ") + c.refusal, c.entry}));
}

// 1554 is the sum of the six fields without the five commas between them. The longest record that
// fits is therefore 1559 bytes.
const char kShortcutTooLong[] =
    "설치할 단축 아이콘 중 너무 긴 것이 있습니다.\n\n단축 아이콘의 이름, 대상 화일, 위치, 작업 "
    "폴더, 아이콘 화일과 명령행 인수는 설치될 때의 경로로 바꾼 뒤 모두 합해 1554 바이트를 넘을 수 "
    "없습니다.";
// 509 covers folder, backslash and file name: "{WinSysDir}\" is 12 bytes, the filler 486 and
// "\shared.dll" 11. The flags behind the path add 10, which makes a record of 519.
const char kOtherFileTooLong[] =
    "기타 화일 중 설치될 경로가 너무 긴 것이 있습니다.\n\n기타 화일이 설치될 폴더와 화일 이름을 "
    "합한 경로는 509 바이트를 넘을 수 없습니다.";
// 1032 leaves out the two leading codes and the separators: a path of 25 bytes, one each for
// section and key, and a value of 1005. With the 7 bytes left out, the record is 1039.
const char kIniTooLong[] =
    "INI 화일에 기록할 값 중 너무 긴 것이 있습니다.\n\nINI 화일의 경로(설치될 때의 경로), 섹션, "
    "키와 값은 모두 합해 1032 바이트를 넘을 수 없습니다.";

// "App,{InstallDir}\\app.exe,{DeskTop},,," is 37 bytes before the arguments.
std::vector<std::pair<std::string, std::string>> Shortcut(const std::string& arguments) {
  // The target is typed as app.exe but written as {InstallDir}\app.exe, 13 bytes longer. The 37
  // counts the written form.
  return {{"Shortcut", "1"}, {"Shortcut1", "App,app.exe,{DeskTop},,," + arguments}};
}
// "{WinSysDir}\\" + folder + "\\shared.dll" and ",0,0,0,0,0".
std::vector<std::pair<std::string, std::string>> OtherFile(size_t folder) {
  // The file name is not typed behind the folder. The build appends it, and it counts towards the
  // limit.
  return {{"MiscFile", "1"},
          {"MiscFile1",
           "$ROOT\\extra\\shared.dll,{WinSysDir}\\" + std::string(folder, 'f') + ",0,0,0,0,0"}};
}
// "0,0,{InstallDir}\\settings.ini,S,K," is 34 bytes before the value.
std::vector<std::pair<std::string, std::string>> Ini(size_t value) {
  return {{"Ini", "1"}, {"Ini1", "0,0,settings.ini,S,K," + std::string(value, 'v')}};
}

// Limits are tested in pairs, one byte apart: 37 + 1522 is 1559 and fits, 1523 does not. The
// {TargetDir} row types 11 + 1511 = 1522 bytes, as many as the row that fits, and is refused only
// because the word put in for it is longer. A check made on the typed text would let it through.
INSTANTIATE_TEST_SUITE_P(
    Limits, RecordLengthTest,
    ::testing::Values(RecordCase{"ShortcutFits", Shortcut(std::string(1522, 'a')), "Shortcut",
                                 "Shortcut1", 1559, nullptr, nullptr},
                      RecordCase{"ShortcutOneOver", Shortcut(std::string(1523, 'a')), "", "", 0,
                                 kShortcutTooLong, "entry 3/1024/1"},
                      RecordCase{"ShortcutOverOnceTargetDirIsPutIn",
                                 Shortcut("{TargetDir}" + std::string(1511, 'a')), "", "", 0,
                                 kShortcutTooLong, "entry 3/1024/1"},
                      RecordCase{"OtherFileFits", OtherFile(486), "MiscFile", "MiscFile1", 519,
                                 nullptr, nullptr},
                      RecordCase{"OtherFileOneOver", OtherFile(487), "", "", 0, kOtherFileTooLong,
                                 "entry 4/1107/1"},
                      RecordCase{"IniFits", Ini(1005), "Ini", "Ini1", 1039, nullptr, nullptr},
                      RecordCase{"IniOneOverOnceInstallDirIsPutIn", Ini(1006), "", "", 0,
                                 kIniTooLong, "entry 6/1101/1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The setup file name and where it lands.
struct NameCase {
  const char* typed;
  // Relative to the output folder, and may hold a subfolder of its own.
  const char* file;
};

class FileNameTest : public BuildFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(FileNameTest, ExtensionRule) {
  SetKeys({{"OutputFilename", GetParam().typed}});
  ASSERT_TRUE(Validate());
  // The path is compared with its letter case, so a rewritten extension such as .exe for .EXE
  // would fail.
  EXPECT_EQ(state.outputPath, scratch.Path("out") + "\\" + GetParam().file);
}

// A name keeps its ending only if that is .exe in any case. Another extension is taken as part of
// the name, so setup.bin becomes setup.bin.exe, and the dot in the folder v1.2 does not count as
// one. Blanks and backslashes around the name go first.
INSTANTIATE_TEST_SUITE_P(Examples, FileNameTest,
                         ::testing::Values(NameCase{"setup", "setup.exe"},
                                           NameCase{"SETUP.EXE", "SETUP.EXE"},
                                           NameCase{"setup.bin", "setup.bin.exe"},
                                           NameCase{"v1.2\\setup", "v1.2\\setup.exe"},
                                           NameCase{" \\setup.Exe\\ ", "setup.Exe"}));

// An accepted default must pass the same checks as a typed folder: the yes fills the field, and
// the inside-the-source check still refuses it.
TEST_F(BuildFixture, OutputFolderDefaultInsideSourceIsRefused) {
  // The builder lies inside the source folder, so its Release default does.
  SetKeys({{"SourceFolder", "$ROOT"}, {"OutputFolder", ""}});
  host.answers = {true};
  EXPECT_FALSE(Validate());
  // The offer and the field it fills come before these, so only the end of the conversation is
  // compared.
  std::vector<std::string> tail(host.events.end() - 2, host.events.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "warning: 설치화일을 소스 폴더 또는 그 서브 폴더에 만들 수 없습니다.",
                      "stop 0/1014"}));
}

TEST_F(BuildFixture, NothingButTitleCreatesDefaultOutputFolder) {
  SetKeys({{"DefInstallFolder", kAbsent}, {"OutputFolder", kAbsent}, {"OutputFilename", kAbsent}});
  // For the install folder, the output folder and the file name, in that order.
  host.answers = {true, true, true};
  ASSERT_TRUE(Validate());
  // Accepting the default folder is enough to have it created. No second question about a missing
  // folder is asked, unlike for a typed one.
  EXPECT_TRUE(scratch.Exists("builder/Release/Demo"));
  EXPECT_EQ(state.volumeSize, 0xFFFFFFFFu);
  // The accepted defaults are in the project, as the pages would save them.
  EXPECT_EQ(project.keys["DefInstallFolder"], "{ProgramFiles}\\Demo");
  EXPECT_EQ(project.keys["OutputFilename"], "Demo.exe");
}

// Follows the edit flag through three builds: set, it brings the question; after a yes it is
// clear, so the next build is silent; set again, the question returns.
TEST_F(BuildFixture, AbsoluteInstallFolderWarnsOnceUntilEditedAgain) {
  SetKeys({{"DefInstallFolder", "C:\\Apps\\Demo"}});
  // Only this flag is set, so the question cannot come from the output folder or file name flags.
  host.flags[static_cast<int>(ChangeFlag::kInstallFolderEdited)] = true;
  host.answers = {true};
  ASSERT_TRUE(Validate());
  EXPECT_EQ(host.events.size(), 2u);  // the question and the save
  EXPECT_FALSE(host.ChangeFlagSet(ChangeFlag::kInstallFolderEdited));

  // A second build right after passes silently.
  host.events.clear();
  // Validate() fills the state, so each further build starts with a fresh one. The host is kept,
  // because its flags are what is being tested.
  state = BuildState();
  ASSERT_TRUE(Validate());
  // No answer is scripted for this build, and none may be needed. The whole event list is the
  // save.
  EXPECT_EQ(host.events, std::vector<std::string>{"save"});

  // Editing the field (or another project) sets the flag: asked again.
  host.events.clear();
  state = BuildState();
  host.SetChangeFlag(ChangeFlag::kInstallFolderEdited, true);
  host.answers = {false};
  EXPECT_FALSE(Validate());
  // The question and the stop. A refused build records no save.
  ASSERT_EQ(host.events.size(), 2u);
  EXPECT_EQ(host.events[1], "stop 0/1012");
}

// Validation may ask about old outputs but must not delete them. They have to survive until a new
// package is ready, or a build that fails later would leave the user with neither.
TEST_F(BuildFixture, SuccessKeepsOldOutputsUntilTheNewPackageReplacesThemAndClearsFlags) {
  scratch.WriteFile("out\\setup.exe", "old");
  scratch.WriteFile("out\\setup.001", "old");
  scratch.WriteFile("out\\setup.255", "old");
  scratch.WriteFile("out\\setup.exe.txt", "old report");
  // The flags make the existing setup.exe worth a question, which the single yes below answers.
  // With them clear it would be accepted silently.
  host.flags[1] = host.flags[2] = true;
  host.answers = {true};
  ASSERT_TRUE(Validate());
  // A build refused or failed after this point leaves them as they were.
  for (const char* name : {"out/setup.exe", "out/setup.001", "out/setup.255", "out/setup.exe.txt"})
    EXPECT_TRUE(scratch.Exists(name)) << name;
  EXPECT_FALSE(host.ChangeFlagSet(ChangeFlag::kOutputFolderModified));
  EXPECT_FALSE(host.ChangeFlagSet(ChangeFlag::kFileNameModified));
  // The save comes after everything else, once the checks have passed.
  EXPECT_EQ(host.events.back(), "save");
  // The temporary files wait for the passes.
  EXPECT_TRUE(build::FileExists(state.installInfoPath));
  EXPECT_TRUE(build::FileExists(state.reportPath));
  DeleteTemporaryFiles(&state);
}

TEST_F(BuildFixture, ReadOnlyOldVolumeCannotBeReplaced) {
  scratch.WriteFile("out\\setup.003", "old");
  // Host() turns the scratch name into a path that chmod can use. Mode 0444 takes away write
  // permission for everyone.
  chmod(scratch.Host("out/setup.003").c_str(), 0444);
  EXPECT_FALSE(Validate());
  // An old volume that cannot be replaced is found before any package is written. It is reported
  // as an error naming the file and ends the conversation, with no stop at a control.
  EXPECT_EQ(host.events.back(), "error: '" + scratch.Path("out") +
                                    "\\setup.003' 를 갱신할 수 없습니다.\n\n설치화일 만들기를 "
                                    "중단합니다.");
}

}  // namespace
}  // namespace test
}  // namespace cg

namespace cg {
namespace test {
namespace {

// The same input as RegistryFormBlankFallbackRewritten, this time followed into the install info
// and the report.
TEST_F(BuildFixture, RegistryFormWithBlankFallbackIsStoredWithTheRootAsANumber) {
  SetKeys({{"DefInstallFolder", "{Reg:hklm,Software\\Demo,Path}Bin;"}});
  host.answers = {true};
  ASSERT_TRUE(Validate());
  // The root hklm is stored as 2, and a backslash is put between the closing brace and Bin. The
  // accepted fallback stands behind the semicolon.
  EXPECT_EQ(state.installInfo.Read(kSectionGeneral, kInfoDefInstallFolder),
            "{Reg:2,Software\\Demo,Path}\\Bin; {ProgramFiles}\\Demo");
  // The report keeps the root as it was typed, so a reader sees hklm and not the number.
  EXPECT_NE(state.report.Text().find(
                "기본 설치 폴더: {Reg:hklm,Software\\Demo,Path}\\Bin; {ProgramFiles}\\Demo\n"),
            std::string::npos);
  DeleteTemporaryFiles(&state);
}

// The group name has two uses, expanding {ProgramGroup} in locations and being stored for setup.
// With OpenProgramGroupFolder at 0 only the first remains.
TEST_F(BuildFixture, ProgramGroupExpandedWithoutStoringTheNameWhenItsFolderStaysClosed) {
  SetKeys({{"Shortcut", "1"},
           {"OpenProgramGroupFolder", "0"},
           {"ProgramGroupName", "\\Demo Group\\"},
           {"Shortcut1", "App,app.exe,{ProgramGroup}\\Sub,,,"}});
  ASSERT_TRUE(Validate());
  // {ProgramGroup}\Sub becomes {ProgramMenu}\Demo Group\Sub. The backslashes around the typed name
  // are trimmed, or they would be doubled here.
  EXPECT_EQ(state.installInfo.Read(kSectionShortcut, "Shortcut1"),
            "App,{InstallDir}\\app.exe,{ProgramMenu}\\Demo Group\\Sub,,,");
  std::string ignored;
  // Find() tells an absent key from an empty one, which comparing the text from Read() might not.
  EXPECT_FALSE(state.installInfo.Find(kSectionShortcut, kInfoProgramGroupName, &ignored));
  DeleteTemporaryFiles(&state);
}

TEST_F(BuildFixture, AcceptedGroupNameGoesIntoTheStoreAtOnce) {
  SetKeys({{"Shortcut", "1"}, {"Shortcut1", "App,app.exe,{ProgramGroup},,,"}});
  host.answers = {true};
  ASSERT_TRUE(Validate());
  // The yes must reach the project as well as the install info, or the next build would ask for
  // the name again.
  EXPECT_EQ(project.keys["ProgramGroupName"], "Demo");
  EXPECT_EQ(state.installInfo.Read(kSectionShortcut, kInfoProgramGroupName), "Demo");
  DeleteTemporaryFiles(&state);
}

}  // namespace
}  // namespace test
}  // namespace cg
