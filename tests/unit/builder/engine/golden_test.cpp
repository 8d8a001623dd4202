// A project with every page switched on builds into an exactly known
// install information file, report and block list.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>
#include <utime.h>

#include "builder/engine/build_files.h"
#include "builder/engine/default_wizard_bitmap.h"
#include "builder/engine/package_build.h"
#include "builder/cli/cgpack/package_inspect.h"
#include "tests/unit/builder/engine/build_fixture.h"
#include "tests/support/package_contents.h"

namespace cg {
namespace test {
namespace {

// 2024-03-15 10:20:30 UTC: DOS date 0x586F, time 0x528F.
const time_t kFileTime = 1710498030;
const uint32_t kFileDosTime = 0x586F528F;

class GoldenTest : public BuildFixture {
 protected:
  GoldenTest() {
    setenv("TZ", "UTC", 1);
    tzset();
    scratch.WriteFile("src\\docs\\guide.txt", "guide\r\n");
    scratch.MakeFolder("src\\bin\\deep\\none");
    scratch.WriteFile("text\\before.txt", "before\r\n");
    for (const char* name : {"src/app.exe", "src/readme.txt", "src/bin/tool.exe", "src/empty",
                             "src/docs/guide.txt", "src/bin/deep/none", "extra/shared.dll"}) {
      struct utimbuf times = {kFileTime, kFileTime};
      utime(scratch.Host(name).c_str(), &times);
    }
    SetKeys({
        {"Title", " Golden Demo\\"},
        {"DefInstallFolder", "{Reg:HKLM,Software\\Golden,Path}App; {ProgramFiles}\\Golden"},
        {"ForceInstallFolder", "1"},
        {"OutputFilename", "setup"},
        {"NeedRestart", "1"},
        {"WizardBitmapPath", "$ROOT\\art\\wizard.bmp"},
        {"WizardStamp", "\"Quoted stamp\""},
        {"Background", "1"},
        {"Header", "Golden"},
        {"Shadow", "0"},
        {"Footer", "Footer text"},
        {"BackgroundColor1", "0000ff"},
        {"LicenseInfo", "1"},
        {"LicenseInfoPath", "$ROOT\\text\\license.txt"},
        {"PreInfo", "1"},
        {"PreInfoPath", "$ROOT\\text\\before.txt"},
        {"PostInfo", "1"},
        {"PostInfoPath", "docs\\guide.txt"},
        {"AllowCancelPostInfo", "0"},
        {"Shortcut", "1"},
        {"ProgramGroupName", "Golden Group"},
        {"Shortcut1",
         "Golden,app.exe,{ProgramGroup}\\Tools,{TargetDir}\\data,,-a,{TargetDir}\\x,y"},
        {"Shortcut2", "Tool,bin\\tool.exe,{DeskTop},,app.exe,"},
        {"MiscFile", "1"},
        {"MiscFile1", "$ROOT\\extra\\shared.dll,{WinSysDir},1,2,1,0,0"},
        {"MiscFile2", "$SRC\\readme.txt,docs,0,0,0,0,1"},
        {"Registry", "1"},
        {"Registry1", "0,0,2,Software\\Golden,Path,1,{InstallDir}"},
        {"Registry2", "1,0,1,Software\\Golden,Count,2,5"},
        {"Registry3", "0,1,2,Software\\Golden,Keep,1,a,b"},
        {"Ini", "1"},
        {"Ini1", "0,1,golden.ini,Main,Dir,{InstallDir}"},
        {"Ini2", "1,0,{WinIni},Golden,On,1"},
        {"SilentTool", "1"},
        {"SilentToolPath", "bin\\tool.exe"},
        {"SilentToolArg", " /quiet "},
        {"HideWizardWindow", "1"},
        {"RunApp", "1"},
        {"RunAppPath", "{WinDir}\\notepad.exe"},
        {"RunAppArg", "readme.txt"},
        {"Uninstall", "1"},
        {"UninstallType", "1"},
        {"CPLUninstallName", "Golden Demo"},
        {"UninstallShortcutName", "Remove Golden"},
    });
    images_.runtime = runtime_.data();
    images_.runtimeSize = static_cast<uint32_t>(runtime_.size());
    images_.wizardBitmap = DefaultWizardBitmap();
  }

  std::vector<uint8_t> runtime_ = std::vector<uint8_t>(65536, 0x90);
  BuildImages images_;
};

const char kGoldenInstallInfo[] =
    "[General]\r\n"
    "Title=Golden Demo\r\n"
    "DefInstallFolder={Reg:2,Software\\Golden,Path}\\App; {ProgramFiles}\\Golden\r\n"
    "ForceInstallFolder=1\r\n"
    "Language=0\r\n"
    "ConfirmOverwriteSourceFolderFile=1\r\n"
    "NeedRestart=1\r\n"
    "SpaceNeeded=55\r\n"
    "[Window]\r\n"
    "WizardStamp=\"\"Quoted stamp\"\"\r\n"
    "[Background]\r\n"
    "Header=Golden\r\n"
    "HeaderFont=$HEADERFONT\r\n"
    "Shadow=0\r\n"
    "Footer=Footer text\r\n"
    "FooterFont=$FOOTERFONT\r\n"
    "BackgroundColor1=0000ff\r\n"
    "BackgroundColor2=0\r\n"
    "[Info]\r\n"
    "LicenseInfo=1\r\n"
    "PreInfo=1\r\n"
    "PostInfoPath={InstallDir}\\docs\\guide.txt\r\n"
    "AllowCancelPostInfo=0\r\n"
    "[Shortcut]\r\n"
    "Shortcut1=Golden,{InstallDir}\\app.exe,{ProgramMenu}\\Golden Group\\Tools,{InstallDir}\\data,,"
    "-a,{InstallDir}\\x,y\r\n"
    "Shortcut2=Tool,{InstallDir}\\bin\\tool.exe,{DeskTop},,{InstallDir}\\app.exe,\r\n"
    "ProgramGroupName=Golden Group\r\n"
    "[MiscFile]\r\n"
    "MiscFile1={WinSysDir}\\shared.dll,1,2,1,0,0\r\n"
    "MiscFile2={InstallDir}\\docs\\readme.txt,0,0,0,0,1\r\n"
    "[Registry]\r\n"
    "Registry1=0,1,2,Software\\Golden,Keep,1,a,b\r\n"
    "Registry2=0,0,2,Software\\Golden,Path,1,{InstallDir}\r\n"
    "Registry3=1,0,1,Software\\Golden,Count,2,5\r\n"
    "[Ini]\r\n"
    "Ini1=0,1,{InstallDir}\\golden.ini,Main,Dir,{InstallDir}\r\n"
    "Ini2=1,0,{WinIni},Golden,On,1\r\n"
    "[Run]\r\n"
    "SilentToolPath={InstallDir}\\bin\\tool.exe\r\n"
    "SilentToolArg=/quiet\r\n"
    "HideWizardWindow=1\r\n"
    "DeleteSilentTool=0\r\n"
    "RunAppPath={WinDir}\\notepad.exe\r\n"
    "RunAppArg=readme.txt\r\n"
    "AllowCancelRunApp=1\r\n"
    "[Uninstall]\r\n"
    "UninstallType=1\r\n"
    "CPLUninstallName=Golden Demo\r\n"
    "UninstallShortcutName={ProgramMenu}\\Golden Group,Remove Golden\r\n";

// The report without its time line; $ names are the scratch paths.
const char kGoldenReport[] =
    "                           Cargomaker Report화일\r\n"
    "\r\n"
    "$TIMELINE\r\n"
    "\r\n"
    "[일반]\r\n"
    "타이틀: Golden Demo\r\n"
    "소스 폴더: $SRC\r\n"
    "기본 설치 폴더: {Reg:HKLM,Software\\Golden,Path}App; {ProgramFiles}\\Golden\r\n"
    "기본 설치 폴더로만 설치 가능: 예\r\n"
    "설치화일이 만들어진 폴더: $OUT\r\n"
    "설치화일의 이름: setup.exe\r\n"
    "설치화일의 언어: 한글\r\n"
    "설치화일의 볼륨 크기: 단일 볼륨\r\n"
    "설치시 화일이 이미 있으면 겹쳐쓸지 물어보기: 예\r\n"
    "설치 완료 후 시스템 재시작 필요함: 예\r\n"
    "\r\n"
    "[창]\r\n"
    "위자드 창 비트맵: $ROOT\\art\\wizard.bmp\r\n"
    "제작자: \"Quoted stamp\"\r\n"
    "배경창 머리글: Golden\r\n"
    "배경창 머리글 Log폰트: $HEADERFONT\r\n"
    "배경창 머리글 그림자: 아니오\r\n"
    "배경창 꼬리글: Footer text\r\n"
    "배경창 꼬리글 Log폰트: $FOOTERFONT\r\n"
    "배경창 색 1: 0000ff\r\n"
    "배경창 색 2: 0\r\n"
    "\r\n"
    "[정보]\r\n"
    "라이센스 정보화일: $ROOT\\text\\license.txt\r\n"
    "설치 전 보일 정보화일: $ROOT\\text\\before.txt\r\n"
    "설치 완료 후 보일 정보화일: docs\\guide.txt\r\n"
    "설치 완료 후 정보화일 보기 선택가능: 아니오\r\n"
    "\r\n"
    "[단축 아이콘]\r\n"
    "단축 아이콘1: "
    "Golden,$SRC\\app.exe,{ProgramGroup}\\Tools,-a,{TargetDir}\\x,y,{TargetDir}\\data,\r\n"
    "단축 아이콘2: Tool,$SRC\\bin\\tool.exe,{DeskTop},,,$SRC\\app.exe\r\n"
    "프로그램그룹 이름: Golden Group\r\n"
    "\r\n"
    "[기타 화일]\r\n"
    "기타 화일1: $ROOT\\extra\\shared.dll,{WinSysDir},설치할 화일이 신 버전이면 겹쳐쓰기,그냥 두기,"
    "공유 화일,,\r\n"
    "기타 화일2: $SRC\\readme.txt,{InstallDir}\\docs,겹쳐쓸지 물어보기,삭제할지 물어보기,,,TypeLib "
    "등록\r\n"
    "\r\n"
    "[레지스트리]\r\n"
    "레지스트리1: HKEY_LOCAL_MACHINE\\Software\\Golden,Path,문자열 값,{InstallDir},,\r\n"
    "레지스트리2: HKEY_CURRENT_USER\\Software\\Golden,Count,DWORD 값,5,설치시 이미 설정된 값이 "
    "있으면 "
    "이 값은 기록하지 않음,\r\n"
    "레지스트리3: HKEY_LOCAL_MACHINE\\Software\\Golden,Keep,문자열 값,a,b,,제거시 이 키 또는 값은 "
    "삭제하지 않음\r\n"
    "\r\n"
    "[INI]\r\n"
    "INI1: {InstallDir}\\golden.ini,Main,Dir,{InstallDir},,제거시 이 값은 삭제하지 않음\r\n"
    "INI2: {WinIni},Golden,On,1,설치시 이미 설정된 값이 있으면 이 값은 기록하지 않음,\r\n"
    "\r\n"
    "[실행]\r\n"
    "사용자 설치프로그램: bin\\tool.exe\r\n"
    "사용자 설치프로그램 명령행 인수: /quiet\r\n"
    "사용자 설치프로그램 실행 중 위자드 창 숨기기: 예\r\n"
    "사용자 설치프로그램 실행 후 삭제: 아니오\r\n"
    "설치 완료 후 실행할 프로그램: {WinDir}\\notepad.exe\r\n"
    "설치 완료 후 실행할 프로그램 명령행 인수: readme.txt\r\n"
    "설치 완료 후 실행할 프로그램 실행 선택 가능: 예\r\n"
    "\r\n"
    "[제거]\r\n"
    "제거 타입: 설치시 만든 모든 폴더와 폴더 안의 화일 삭제\r\n"
    "제어판의 '프로그램 추가/제거' 항목에 등록할 이름: Golden Demo\r\n"
    "프로그램그룹에 추가할 제거 단축 아이콘의 이름: Remove Golden\r\n"
    "\r\n"
    "--------------------------------------------------------------------------------\r\n"
    "총 소스화일의 수  : 5\r\n"
    "총 소스화일의 크기: 46 바이트\r\n"
    "\r\n"
    "총 설치화일의 수  : 1\r\n"
    "총 설치화일의 크기: $TOTAL 바이트";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

TEST_F(GoldenTest, InstallInformationReportAndBlocks) {
  BuildOutcome outcome = BuildProject(host, project, scratch.Path("builder"), images_, &state);
  ASSERT_EQ(outcome, BuildOutcome::kBuilt) << ::testing::PrintToString(host.events);
  // Nothing had to be asked: every value was given.
  EXPECT_EQ(host.events, std::vector<std::string>{"save"});

  PackageContents package = ReadPackage(scratch.Path("out") + "\\setup.exe");
  ASSERT_TRUE(package.ok);
  std::string reason;
  EXPECT_TRUE(VerifyPackage(scratch.Path("out") + "\\setup.exe", &reason)) << reason;
  std::string headerFont = ReadSettingText(project, "HeaderFont");
  std::string footerFont = ReadSettingText(project, "FooterFont");
  ASSERT_FALSE(headerFont.empty());

  std::string info =
      Replace(Replace(kGoldenInstallInfo, "$HEADERFONT", headerFont), "$FOOTERFONT", footerFont);
  EXPECT_EQ(package.Find("CGII")->data, info);

  // The head, the file blocks in listing order (a folder's contents where
  // the folder is met), the empty folders with a trailing backslash, then
  // the other files by record number.
  EXPECT_EQ(package.Names(),
            (std::vector<std::string>{"CGII", "CGWB", "CGLI", "CGPI", "Src\\app.exe",
                                      "Src\\bin\\deep\\none\\", "Src\\bin\\tool.exe",
                                      "Src\\docs\\guide.txt", "Src\\empty\\", "Src\\readme.txt",
                                      "Misc1", "Misc2"}));
  EXPECT_EQ(package.Find("CGWB")->data, scratch.ReadFile("art/wizard.bmp"));
  EXPECT_EQ(package.Find("CGLI")->data, "license text\r\n");
  EXPECT_EQ(package.Find("CGPI")->data, "before\r\n");
  EXPECT_EQ(package.Find("Misc1")->data, "MZ shared");
  EXPECT_EQ(package.Find("Misc2")->data, "read me\r\n");
  for (const char* name : {"Src\\app.exe", "Src\\bin\\deep\\none\\", "Src\\empty\\", "Misc1"}) {
    const ReadBlock* block = package.Find(name);
    EXPECT_EQ(block->dosTime, kFileDosTime) << name;
    // Files without a version resource carry none.
    EXPECT_EQ(block->versionHigh, 0xFFFFFFFFu) << name;
    EXPECT_EQ(block->versionLow, 0xFFFFFFFFu) << name;
  }

  std::string report = scratch.ReadFile("out/setup.exe.txt");
  size_t timeStart = report.find(std::string(55, ' ') + "작성: ");
  ASSERT_NE(timeStart, std::string::npos);
  size_t timeEnd = report.find("\r\n", timeStart);
  std::string expected = Expand(Replace(
      Replace(Replace(Replace(kGoldenReport, "$HEADERFONT", headerFont), "$FOOTERFONT", footerFont),
              "$TOTAL", WithThousands(package.totalSize)),
      "$TIMELINE", report.substr(timeStart, timeEnd - timeStart)));
  EXPECT_EQ(report, expected);
  EXPECT_FALSE(scratch.Exists("out/setup.001"));
}

// The time line's form: 55 blanks, then the year in four places and the rest
// without padding except minutes and seconds.
TEST(ReportHead, TimeLine) {
  BuildReport report;
  struct tm when = {};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 5;
  when.tm_hour = 7;
  when.tm_min = 3;
  when.tm_sec = 9;
  report.WriteHead(when);
  EXPECT_EQ(report.Text(), std::string(27, ' ') + "Cargomaker Report화일\n\n" +
                               std::string(55, ' ') + "작성: 2026-1-5/7:03:09\n\n");
}

struct ThousandsCase {
  uint64_t value;
  const char* text;
};

TEST(ReportTotals, ThousandsSeparators) {
  const ThousandsCase cases[] = {
      {0, "0"},          {999, "999"},           {1000, "1,000"},
      {65553, "65,553"}, {1234567, "1,234,567"}, {4294967295u, "4,294,967,295"}};
  for (const auto& c : cases) EXPECT_EQ(WithThousands(c.value), c.text) << c.value;
}

struct TotalsCase {
  uint32_t volumes, total, volumeSize, last;
  const char* line;
};

TEST(ReportTotals, ThreeSizeForms) {
  const TotalsCase cases[] = {
      {1, 70000, 0xFFFFFFFF, 70000, "총 설치화일의 크기: 70,000 바이트"},
      {2, 200000, 100000, 100000, "총 설치화일의 크기: 200,000 바이트 (2 * 100,000)"},
      {3, 3000000, 1457664, 84672, "총 설치화일의 크기: 3,000,000 바이트 (2 * 1,457,664 + 84,672)"},
  };
  for (const auto& c : cases) {
    BuildReport report;
    report.WriteTotals(2, 1234, c.volumes, c.total, c.volumeSize, c.last);
    std::string expected = "\n" + std::string(80, '-') +
                           "\n총 소스화일의 수  : 2\n총 소스화일의 크기: 1,234 바이트\n\n"
                           "총 설치화일의 수  : " +
                           std::to_string(c.volumes) + "\n" + c.line;
    EXPECT_EQ(report.Text(), expected);
  }
}

}  // namespace
}  // namespace test
}  // namespace cg
