// The end-install information that the finish page and the restart read,
// and the RunOnce entry and bitmap copy that only a restart needs.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/rules/source_file_list.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "tests/win/runtime/system/step_fixture.h"

namespace cg {
namespace {

const char kBitmap[] = "BM restart picture";

// One source list record: a single length byte, then the path with no terminator, so "abc" becomes
// the byte 3 and "abc". One byte can hold lengths up to 255 only.
std::string SourceRecord(const std::string& path) {
  return std::string(1, static_cast<char>(path.size())) + path;
}

TEST_F(StepTest, TheFinishPageLearnsTitleLanguageGroupProgramAndDocument) {
  Info("Shortcut", "ProgramGroupName", "Cg Maker");
  Info("Run", "RunAppPath", "{InstallDir}\\app.exe");
  Info("Run", "AllowCancelRunApp", "0");
  Info("Info", "PostInfoPath", "{InstallDir}\\읽어보기.txt");
  SetLanguage(1);
  RunStep();
  EXPECT_TRUE(boxes_.empty());
  const std::string end = Session().files.endInstallInfo;
  const struct {
    const char* section;
    const char* key;
    std::string value;
  } keys[] = {
      {"General", "Title", kStepTitle},
      {"General", "Language", "1"},
      {"General", "ProgramGroupFolder", programs_ + "\\Cg Maker"},
      {"Run", "RunAppPath", install_ + "\\app.exe"},
      {"Run", "RunAppArg", ""},
      {"Run", "AllowCancelRunApp", "0"},
      {"Info", "PostInfoPath", install_ + "\\읽어보기.txt"},
      {"Info", "AllowCancelPostInfo", "1"},
      {"Window", "WizardStamp", "Cg 도장"},
      {"Window", "WizardBitmap", "<missing>"},
  };
  for (const auto& key : keys) {
    SCOPED_TRACE(key.key);
    EXPECT_EQ(key.value, ProfileText(end, key.section, key.key));
  }
}

TEST_F(StepTest, KeysOfAbsentFeaturesStayAway) {
  RunStep();
  const std::string end = Session().files.endInstallInfo;
  for (const char* section : {"Run", "Info"}) {
    char names[64];
    // With a null key the profile call lists the section's key names, so a result of 0 means the
    // section has no key at all, whatever its name.
    EXPECT_EQ(0u, GetPrivateProfileStringA(section, nullptr, "", names, sizeof names, end.c_str()))
        << section;
  }
  EXPECT_EQ("<missing>", ProfileText(end, "General", "ProgramGroupFolder"));
  EXPECT_EQ("0", ProfileText(end, "General", "Language"));
}

TEST_F(StepTest, AGroupFolderThatWouldNotFitIsLeftOut) {
  // Cut to fit, it would name another folder for the finish step to open.
  Info("Shortcut", "ProgramGroupName", std::string(250, 'g'));
  RunStep();
  // Leaving the folder out is not reported as a failure.
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ("<missing>",
            ProfileText(Session().files.endInstallInfo, "General", "ProgramGroupFolder"));
}

TEST_F(StepTest, OnlyARestartBringsTheRunOnceEntryAndTheBitmapCopy) {
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "restart" : "no restart");
    // The test framework has already called SetUp before the body, so each pass first takes that
    // state down and builds a fresh one. The last SetUp is matched by the framework's own
    // TearDown.
    TearDown();
    SetUp();
    Session().restartNeeded = restart;
    Session().wizardBitmap = reinterpret_cast<const uint8_t*>(kBitmap);
    // Without the closing zero, 18 bytes, so that the copy read back below equals the literal as a
    // string.
    Session().wizardBitmapSize = sizeof kBitmap - 1;
    RunStep();
    EXPECT_TRUE(boxes_.empty());
    const std::string end = Session().files.endInstallInfo;
    const std::string runOnce = RegistryText(HKEY_LOCAL_MACHINE, kRunOnceKey, kStepTitle);
    const std::string copy = ProfileText(end, "Window", "WizardBitmap");
    const std::string sourceList = ReadTextFile(Session().record.sourceListPath);
    if (!restart) {
      EXPECT_EQ("<missing>", runOnce);
      EXPECT_EQ("<missing>", copy);
      EXPECT_EQ("", sourceList);
      // The checks below take the RunOnce entry apart, and here there is none.
      continue;
    }
    // The entry names a copy of the finished file in the after-restart
    // folder under the Windows folder, by its hash and path.
    const std::string command = "\"" + std::string(Session().runtimePath) + "\" -i";
    // An assertion, since the substr below throws when the entry is shorter than the command.
    ASSERT_EQ(command, runOnce.substr(0, command.size()));
    const std::string argument = runOnce.substr(command.size());
    // The path begins after 65 characters; a longer argument proves that it is not empty.
    ASSERT_GT(argument.size(), 65u);
    const std::string endCopy = argument.substr(65);
    // Rebuilding the argument from the copy also checks the characters before the path.
    EXPECT_EQ(test::AfterRestartArgument(endCopy), argument);
    // Equal contents show that the copy was taken after the last key was written, the bitmap's
    // path included.
    EXPECT_EQ(ReadTextFile(end), ReadTextFile(endCopy));
    char windows[MAX_PATH] = "";
    GetWindowsDirectoryA(windows, sizeof windows);
    const std::string folder = std::string(windows) + "\\CGinst27\\_cg";
    // Only the front of each name is compared, as the rest is not known beforehand.
    EXPECT_EQ(folder, endCopy.substr(0, folder.size())) << endCopy;
    EXPECT_EQ(folder, copy.substr(0, folder.size())) << copy;
    EXPECT_EQ(kBitmap, ReadTextFile(copy));
    // Both are the uninstaller's to remove should the restart never come.
    EXPECT_EQ(SourceRecord(copy) + SourceRecord(endCopy), sourceList);
    EXPECT_EQ("2", ProfileText(Session().record.recordPath, "SourceFile", "SourceFileCount"));
  }
}

}  // namespace
}  // namespace cg
