// Whatever fails, the step goes on to the end; each kind of change that
// failed is reported once, in the package's language, by an exclamation box
// owned by the progress page and captioned with the title.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "tests/win/runtime/system/step_fixture.h"

namespace cg {
namespace {

TEST_F(StepTest, EachKindOfFailureIsReportedOnceAndTheStepGoesOn) {
  const struct {
    int language;
    const char* item;
    std::vector<std::string> texts;
  } cases[] = {
      {0,
       "시스템 설정...",
       {"단축 아이콘을 만드는 중 오류가 발생했습니다.",
        "레지스트리 항목을 설치하는 중 오류가 발생했습니다.",
        "INI 항목을 설치하는 중 오류가 발생했습니다.",
        "제거 단축 아이콘과 제어판 애플릿을 등록하는 중 오류가 발생했습니다.",
        "마무리 설치 정보화일을 만드는 중 오류가 발생했습니다.",
        "제거 정보화일을 만드는 중 오류가 발생했습니다."}},
      {1,
       "System updates...",
       {"Error creating shortcuts.", "Error installing registry items.",
        "Error installing INI items.",
        "Error registering uninstall shortcut and/or control panel applet.",
        "Error creating End-install information.", "Error creating uninstall information."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    TearDown();
    SetUp();
    SetLanguage(c.language);
    SetProductTitle(kStepTitle);
    PlaceProgram(install_ + "\\app.exe");
    std::ofstream(install_ + "\\plain.txt") << "a file, not a folder";
    // Two failures of each kind around a change that works.
    Info("Shortcut", "Shortcut1", " ,{InstallDir}\\app.exe,{ProgramMenu},,,");
    Info("Shortcut", "Shortcut2", "Good,{InstallDir}\\app.exe,{ProgramMenu},,,");
    Info("Shortcut", "Shortcut3", "Bad,{InstallDir}\\app.exe,{InstallDir}\\plain.txt\\menu,,,");
    Info("Registry", "Registry1", "0,0,7,Software\\Cg System Changes Test,A,1,x");
    Info("Registry", "Registry2", "0,0,1,Software\\Cg System Changes Test,Good,1,yes");
    Info("Registry", "Registry3", "0,0,1,Software\\Cg System Changes Test,Bad,2,not a number");
    Info("Ini", "Ini1", "0,0,{InstallDir}\\plain.txt\\a.ini,Main,Key,x");
    Info("Ini", "Ini2", "0,0,{InstallDir}\\good.ini,Main,Key,yes");
    Info("Ini", "Ini3", "0,0,{InstallDir}\\plain.txt\\b.ini,Main,Key,x");
    // No comma between the location and the name.
    Info("Uninstall", "UninstallShortcutName", "{ProgramMenu}\\Cg Maker");
    // The end-install information and the record cannot be written.
    const std::string absent = root_ + "\\absent\\file.tmp";
    strcpy(Session().files.endInstallInfo, absent.c_str());
    strcpy(Session().record.recordPath, absent.c_str());
    RunStep();

    ASSERT_EQ(c.texts.size(), boxes_.size());
    for (size_t i = 0; i < boxes_.size(); ++i) {
      SCOPED_TRACE(c.texts[i]);
      EXPECT_EQ(c.texts[i], boxes_[i].text);
      EXPECT_EQ(WindowTitle(), boxes_[i].caption);
      EXPECT_TRUE(boxes_[i].ownedByPage);
      EXPECT_TRUE(boxes_[i].exclamation);
    }
    EXPECT_EQ(std::vector<std::string>{c.item}, itemTexts_);
    EXPECT_TRUE(ReadShellLink(programs_ + "\\Good.LNK").loaded);
    EXPECT_EQ("yes", RegistryText(HKEY_CURRENT_USER, kTestKey, "Good"));
    EXPECT_EQ("yes", ProfileText(install_ + "\\good.ini", "Main", "Key"));
    // The uninstall information that could not be written left nothing.
    EXPECT_TRUE(FilesIn(install_, "CGU").empty());
  }
}

}  // namespace
}  // namespace cg
