// Projects that each switch on a different mix of pages validate into an
// exactly known install information file and report (without the head):
// the cases the whole-package golden build leaves out.
#include <gtest/gtest.h>

#include "tests/unit/builder/engine/build_fixture.h"

namespace cg {
namespace test {
namespace {

// One project and the results expected from it. The keys go on top of the fixture's project, the
// answers are given to the questions validation asks, and the conversation lists those questions
// along with the fields filled in from them. An empty conversation therefore also demands that
// nothing was asked.
struct GoldenCase {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // characters GoogleTest accepts there, such as letters and digits.
  const char* name;
  const char* title;  // as reported
  std::vector<std::pair<std::string, std::string>> keys;
  std::vector<bool> answers;
  std::vector<std::string> conversation;
  const char* installInfo;  // as the file holds it, "\r\n" line ends
  const char* report;       // after the head, "\n" line ends; $ names expanded
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GoldenCase. Without it a failing case would be printed as a dump of the struct's bytes.
void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

// The install information as the profile writes put it into the file.
std::string InstallInfoText(const InstallInfo& info) {
  std::string text;
  // Sections and keys are written in the order the object holds them, so a changed order fails the
  // comparison just as a changed value does.
  for (const InstallInfo::Section& section : info.Sections()) {
    text += "[" + section.name + "]\r\n";
    for (const auto& key : section.keys) {
      // Declared inside the loop so that one key's value cannot carry over to the next. The value
      // is asked for through Find, not taken from the section's own entry, because the text has to
      // show the stored form: the argument "%1" in its quotes is expected with a second pair
      // around it.
      std::string stored;
      info.Find(section.name, key.first, &stored);
      text += key.first + "=" + stored + "\r\n";
    }
  }
  return text;
}

// The report after its two head lines and their empty lines.
std::string ReportBody(const std::string& report) {
  // Stands just past the last newline found, or at npos once the text has run out. A report with
  // fewer than four newlines gives an empty string, which fails the comparison, where substr with
  // npos would throw. For "a\nb" the first pass leaves 2, the second finds nothing and the loop
  // ends.
  size_t at = 0;
  for (int line = 0; line < 4 && at != std::string::npos; ++line) {
    at = report.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  return at == std::string::npos ? std::string() : report.substr(at);
}

// The start of each expected report. A case's own text follows directly, still inside this first
// section, so no empty line belongs at the end here.
const char kGeneralLines[] =
    "[일반]\n"
    "타이틀: $TITLE\n"
    "소스 폴더: $SRC\n"
    "기본 설치 폴더: {ProgramFiles}\\Demo\n"
    "기본 설치 폴더로만 설치 가능: 아니오\n"
    "설치화일이 만들어진 폴더: $OUT\n"
    "설치화일의 이름: setup.exe\n";

// The first case sets no keys and shows the defaults. The second accepts both suggested names, and
// its relative program paths gain {InstallDir} in the install information while the report keeps
// them bare. The third uses codes outside their tables: MiscFile1's 7 and 9 become 0 and 0, but
// Registry1's root 9 stays in the install information and is reported as HKEY_CLASSES_ROOT. Its
// two Ini entries also change places in the install information, while the report keeps the
// project's order.
const GoldenCase kCases[] = {
    {"NothingOptional",
     "Demo",
     {},
     {},
     {},
     "[General]\r\n"
     "Title=Demo\r\n"
     "DefInstallFolder={ProgramFiles}\\Demo\r\n"
     "ForceInstallFolder=0\r\n"
     "Language=0\r\n"
     "ConfirmOverwriteSourceFolderFile=1\r\n"
     "NeedRestart=0\r\n"
     "[Window]\r\n"
     "WizardStamp=\r\n",
     "설치화일의 언어: 한글\n"
     "설치화일의 볼륨 크기: 단일 볼륨\n"
     "설치시 화일이 이미 있으면 겹쳐쓸지 물어보기: 예\n"
     "설치 완료 후 시스템 재시작 필요함: 아니오\n"
     "\n"
     "[창]\n"
     "위자드 창 비트맵: Cargomaker 기본 위자드 창 비트맵\n"
     "제작자: \n"},
    {"EnglishWithWebDocumentAndUninstallProgram",
     "Demo",
     {{"Language", "1"},
      {"PostInfo", "1"},
      {"PostInfoPath", "HTTP://example.com/notes"},
      {"RunApp", "1"},
      {"RunAppPath", "app.exe"},
      {"RunAppArg", " \"%1\" "},
      {"AllowCancelRunApp", "0"},
      {"Shortcut", "1"},
      {"Uninstall", "1"},
      {"UninstallType", "2"},
      {"CPLUninstall", "0"},
      {"UninstallSilentTool", "1"},
      {"UninstallSilentToolPath", "bin\\tool.exe"},
      {"UninstallSilentToolArg", " /remove "}},
     {true, true},
     {"question: 제거 단축 아이콘이 설치될 프로그램그룹의 이름을 지정하지 않았습니다.\n\n"
      "프로그램그룹의 이름을 'Demo'로 하시겠습니까?",
      "field 3/1022 = Demo",
      "question: 제거 단축 아이콘의 이름을 지정하지 않았습니다.\n\n이름을 'Uninstall'로 "
      "하시겠습니까?",
      "field 8/1070 = Uninstall"},
     "[General]\r\n"
     "Title=Demo\r\n"
     "DefInstallFolder={ProgramFiles}\\Demo\r\n"
     "ForceInstallFolder=0\r\n"
     "Language=1\r\n"
     "ConfirmOverwriteSourceFolderFile=1\r\n"
     "NeedRestart=0\r\n"
     "[Window]\r\n"
     "WizardStamp=\r\n"
     "[Info]\r\n"
     "PostInfoPath=HTTP://example.com/notes\r\n"
     "AllowCancelPostInfo=1\r\n"
     "[Run]\r\n"
     "RunAppPath={InstallDir}\\app.exe\r\n"
     "RunAppArg=\"\"%1\"\"\r\n"
     "AllowCancelRunApp=0\r\n"
     "[Uninstall]\r\n"
     "UninstallType=2\r\n"
     "UninstallShortcutName={ProgramMenu}\\Demo,Uninstall\r\n"
     "UninstallSilentToolPath={InstallDir}\\bin\\tool.exe\r\n"
     "UninstallSilentToolArg=/remove\r\n"
     "[Shortcut]\r\n"
     "ProgramGroupName=Demo\r\n",
     "설치화일의 언어: 영어\n"
     "설치화일의 볼륨 크기: 단일 볼륨\n"
     "설치시 화일이 이미 있으면 겹쳐쓸지 물어보기: 예\n"
     "설치 완료 후 시스템 재시작 필요함: 아니오\n"
     "\n"
     "[창]\n"
     "위자드 창 비트맵: Cargomaker 기본 위자드 창 비트맵\n"
     "제작자: \n"
     "\n"
     "[정보]\n"
     "설치 완료 후 보일 정보화일: HTTP://example.com/notes\n"
     "설치 완료 후 정보화일 보기 선택가능: 예\n"
     "\n"
     "[단축 아이콘]\n"
     "\n"
     "[실행]\n"
     "설치 완료 후 실행할 프로그램: app.exe\n"
     "설치 완료 후 실행할 프로그램 명령행 인수: \"%1\"\n"
     "설치 완료 후 실행할 프로그램 실행 선택 가능: 아니오\n"
     "\n"
     "[제거]\n"
     "제거 타입: 설치시 만든 폴더 안에 있는 설치 이후에 만들어진 화일은 삭제하지 않음\n"
     "프로그램그룹 이름: Demo\n"
     "프로그램그룹에 추가할 제거 단축 아이콘의 이름: Uninstall\n"
     "사용자 제거프로그램: bin\\tool.exe\n"
     "사용자 제거프로그램 명령행 인수: /remove\n"},
    {"DefaultsAndCodesOutsideTheirTables",
     "\"Quoted\"",
     {{"Title", "\"Quoted\""},
      {"VolumeSize", "1.44M"},
      {"NeedRestart", "1"},
      {"Background", "1"},
      {"MiscFile", "1"},
      {"MiscFile1", "$ROOT\\extra\\shared.dll,C:\\Libs,7,9,0,0,0"},
      {"MiscFile2", "$SRC\\readme.txt,,3,1,1,0,1"},
      {"Registry", "1"},
      {"Registry1", "1,1,9,Software\\Odd,,0,"},
      {"Registry2", "0,0,3,Software\\Users,Name,3,0a0b"},
      {"Ini", "1"},
      {"Ini1", "0,0,C:\\Windows\\odd.ini,S,K,v,w"},
      {"Ini2", "1,1,{WinDir}\\x.ini,S,K,"},
      {"SilentTool", "1"},
      {"SilentToolPath", "{WinSysDir}\\setup.exe"},
      {"DeleteSilentTool", "1"},
      {"Uninstall", "1"},
      {"UninstallType", "5"},
      {"CPLUninstallName", "Odd"},
      {"ShortcutUninstall", "0"}},
     {},
     {},
     "[General]\r\n"
     "Title=\"\"Quoted\"\"\r\n"
     "DefInstallFolder={ProgramFiles}\\Demo\r\n"
     "ForceInstallFolder=0\r\n"
     "Language=0\r\n"
     "ConfirmOverwriteSourceFolderFile=1\r\n"
     "NeedRestart=1\r\n"
     "[Window]\r\n"
     "WizardStamp=\r\n"
     "[Background]\r\n"
     "Header=\r\n"
     "HeaderFont=ffffff,ffffffd0,0,0,0,2bc,ff,0,0,0,3,2,1,12,Times New Roman\r\n"
     "Shadow=1\r\n"
     "Footer=\r\n"
     "FooterFont=ffffff,fffffff3,0,0,0,190,0,0,0,0,1,2,1,22,MS Sans Serif\r\n"
     "BackgroundColor1=ff8000\r\n"
     "BackgroundColor2=0\r\n"
     "[MiscFile]\r\n"
     "MiscFile1=C:\\Libs\\shared.dll,0,0,0,0,0\r\n"
     "MiscFile2={InstallDir}\\readme.txt,3,1,1,0,1\r\n"
     "[Registry]\r\n"
     "Registry1=1,1,9,Software\\Odd,,0,\r\n"
     "Registry2=0,0,3,Software\\Users,Name,3,0a0b\r\n"
     "[Ini]\r\n"
     "Ini1=1,1,{WinDir}\\x.ini,S,K,\r\n"
     "Ini2=0,0,C:\\Windows\\odd.ini,S,K,v,w\r\n"
     "[Run]\r\n"
     "SilentToolPath={WinSysDir}\\setup.exe\r\n"
     "SilentToolArg=\r\n"
     "HideWizardWindow=0\r\n"
     "DeleteSilentTool=1\r\n"
     "[Uninstall]\r\n"
     "UninstallType=5\r\n"
     "CPLUninstallName=Odd\r\n",
     "설치화일의 언어: 한글\n"
     "설치화일의 볼륨 크기: 1.44M\n"
     "설치시 화일이 이미 있으면 겹쳐쓸지 물어보기: 예\n"
     "설치 완료 후 시스템 재시작 필요함: 예\n"
     "\n"
     "[창]\n"
     "위자드 창 비트맵: Cargomaker 기본 위자드 창 비트맵\n"
     "제작자: \n"
     "배경창 머리글: \n"
     "배경창 머리글 Log폰트: ffffff,ffffffd0,0,0,0,2bc,ff,0,0,0,3,2,1,12,Times New Roman\n"
     "배경창 머리글 그림자: 예\n"
     "배경창 꼬리글: \n"
     "배경창 꼬리글 Log폰트: ffffff,fffffff3,0,0,0,190,0,0,0,0,1,2,1,22,MS Sans Serif\n"
     "배경창 색 1: ff8000\n"
     "배경창 색 2: 0\n"
     "\n"
     "[기타 화일]\n"
     "기타 화일1: $ROOT\\extra\\shared.dll,C:\\Libs,겹쳐쓸지 물어보기,삭제할지 물어보기,,,\n"
     "기타 화일2: $SRC\\readme.txt,{InstallDir},설치안함,삭제하기,공유 화일,,TypeLib 등록\n"
     "\n"
     "[레지스트리]\n"
     "레지스트리1: HKEY_CLASSES_ROOT\\Software\\Odd,,,,설치시 이미 설정된 값이 있으면 이 값은 "
     "기록하지 않음,제거시 이 키 또는 값은 삭제하지 않음\n"
     "레지스트리2: HKEY_USERS\\Software\\Users,Name,이진 값,0a0b,,\n"
     "\n"
     "[INI]\n"
     "INI1: C:\\Windows\\odd.ini,S,K,v,w,,\n"
     "INI2: {WinDir}\\x.ini,S,K,,설치시 이미 설정된 값이 있으면 이 값은 기록하지 않음,제거시 이 "
     "값은 삭제하지 않음\n"
     "\n"
     "[실행]\n"
     "사용자 설치프로그램: {WinSysDir}\\setup.exe\n"
     "사용자 설치프로그램 명령행 인수: \n"
     "사용자 설치프로그램 실행 중 위자드 창 숨기기: 아니오\n"
     "사용자 설치프로그램 실행 후 삭제: 예\n"
     "\n"
     "[제거]\n"
     "제어판의 '프로그램 추가/제거' 항목에 등록할 이름: Odd\n"},
};

// BuildFixture already brings GoogleTest's Test base, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ValidationGoldenTest : public BuildFixture,
                             public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(ValidationGoldenTest, InstallInformationAndReport) {
  const GoldenCase& c = GetParam();
  SetKeys(c.keys);
  // The answers have to be in place before Validate, which asks its questions while it runs.
  host.answers.assign(c.answers.begin(), c.answers.end());
  // Stops the case on failure, since the comparisons below would only add noise; the printed
  // events show what validation said.
  ASSERT_TRUE(Validate()) << ::testing::PrintToString(host.events);
  EXPECT_EQ(Conversation(), c.conversation);
  EXPECT_EQ(InstallInfoText(state.installInfo), c.installInfo);
  std::string general = kGeneralLines;
  // The 6 is the length of "$TITLE". The title is put in here because it differs by case, and
  // Expand then handles the folder names. The placeholder must stay in kGeneralLines: if find
  // returned npos, replace would throw.
  general.replace(general.find("$TITLE"), 6, c.title);
  // The title is expected here as typed, "Quoted" in one pair of quotes, whereas the install
  // information holds it in two.
  EXPECT_EQ(ReportBody(state.report.Text()), Expand(general + c.report));
  // Comes last, after everything needed from the state has been compared.
  DeleteTemporaryFiles(&state);
}

// The lambda names each test after its case, so a single one can be picked with a filter such as
// *NothingOptional instead of by its index.
INSTANTIATE_TEST_SUITE_P(Pages, ValidationGoldenTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
}  // namespace cg
