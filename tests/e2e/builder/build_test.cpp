// The build button driven from another process: a project filled in on the
// General page builds to the package cgbuild makes of the same store, every
// stop of the build focuses its field, and the progress dialog's cancel
// holds the build while it asks.
#include <gtest/gtest.h>

#include <stdint.h>

#include <vector>

#include "builder/ui/resource_ids.h"
#include "tests/e2e/builder/build_fixture.h"
#include "tests/support/scratch_folder.h"

namespace cg::test {
namespace {

constexpr char kBuildCaption[] = "설치화일 만들기";
TEST(BuilderBuild, TheWindowBuildsThePackageCgbuildBuildsFromTheSameStore) {
  // Both builds record the same moment, so the packages and reports can be
  // the same byte for byte.
  SetEnvironmentVariableA("SOURCE_DATE_EPOCH", "1766620800");
  BuilderFolder folder("build_bytes");
  ASSERT_TRUE(folder.Ready());
  GeneralFields fields = BuildableFields(folder.Path());
  std::string setup = fields.outputFolder + "\\" + fields.fileName;
  {
    Builder builder(folder);
    ASSERT_TRUE(builder.Started());
    ASSERT_TRUE(OpenProject(builder, "Demo", fields));
    ASSERT_TRUE(ClickButton(builder.Window(), IDC_BUILD));
    HWND progress = builder.WaitForDialogWith(IDC_PROGRESS_CANCEL);
    ASSERT_NE(progress, nullptr) << DescribeWindows(builder.Process().Id());
    EXPECT_EQ(WindowCaption(progress), kBuildCaption);
    HWND completion = builder.WaitForDialogWith(IDC_COMPLETION_TEST);
    ASSERT_NE(completion, nullptr) << DescribeWindows(builder.Process().Id());
    EXPECT_EQ(ControlText(completion, IDC_COMPLETION_TEXT), "설치화일 만들기를 완료했습니다.");
    EXPECT_EQ(ControlText(progress, IDC_PROGRESS_STATUS), "설치화일 만들기를 완료했습니다.");
    BarState bar = ReadProgressBar(progress);
    ASSERT_TRUE(bar.found);
    EXPECT_GT(bar.total, 0u);
    EXPECT_EQ(bar.done, bar.total);
    ASSERT_TRUE(ClickButton(completion, IDC_COMPLETION_OK));
    ASSERT_TRUE(WaitForBoxClosed(progress));
    EXPECT_EQ(builder.Close(), 0);
  }
  std::string windowPackage = ReadFileBytes(setup);
  std::string windowReport = ReadFileBytes(setup + ".txt");
  ASSERT_GT(windowPackage.size(), 65536u);
  ASSERT_FALSE(windowReport.empty());

  // cgbuild builds the saved project into the same place.
  ASSERT_TRUE(DeleteFileA(setup.c_str()));
  ASSERT_TRUE(DeleteFileA((setup + ".txt").c_str()));
  StartedProcess cgbuild("\"" + HostProgram(CG_CGBUILD_EXE) + "\" --yes --quiet \"" +
                         folder.Store() + "\" Demo");
  DWORD code = 1;
  ASSERT_TRUE(cgbuild.WaitForExit(&code, 60000));
  ASSERT_EQ(code, 0u);
  EXPECT_TRUE(ReadFileBytes(setup) == windowPackage);
  EXPECT_EQ(ReadFileBytes(setup + ".txt"), windowReport);
  SetEnvironmentVariableA("SOURCE_DATE_EPOCH", nullptr);
}

// The report is the build's last step: when its old file cannot be
// replaced, the package is in place all the same, so the warning comes and
// then the completion dialog, as cgbuild says it and exits with 0.
TEST(BuilderBuild, AReportThatCannotBeReplacedWarnsThenTheBuildCompletes) {
  BuilderFolder folder("report");
  ASSERT_TRUE(folder.Ready());
  GeneralFields fields = BuildableFields(folder.Path());
  std::string setup = fields.outputFolder + "\\" + fields.fileName;
  CreateDirectoryA(fields.outputFolder.c_str(), nullptr);
  ASSERT_TRUE(WriteFileBytes(setup + ".txt", "old report"));
  ASSERT_TRUE(SetFileAttributesA((setup + ".txt").c_str(), FILE_ATTRIBUTE_READONLY));
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());
  ASSERT_TRUE(OpenProject(builder, "Report", fields));
  ASSERT_TRUE(ClickButton(builder.Window(), IDC_BUILD));
  SeenBox box;
  ASSERT_TRUE(builder.WaitForBox(&box)) << DescribeWindows(builder.Process().Id());
  EXPECT_EQ(box.caption, kBuildCaption);
  EXPECT_EQ(box.text,
            "'" + setup + ".txt' 화일을 갱신할 수 없습니다.\n\nReport화일을 만들 수 없습니다.");
  ASSERT_TRUE(AnswerBox(box.window, IDOK));
  ASSERT_TRUE(WaitForBoxClosed(box.window));
  HWND completion = builder.WaitForDialogWith(IDC_COMPLETION_TEST);
  ASSERT_NE(completion, nullptr) << DescribeWindows(builder.Process().Id());
  ASSERT_TRUE(ClickButton(completion, IDC_COMPLETION_OK));
  ASSERT_TRUE(WaitForBoxClosed(completion));
  EXPECT_GT(ReadFileBytes(setup).size(), 65536u);
  EXPECT_EQ(ReadFileBytes(setup + ".txt"), "old report");
  EXPECT_EQ(builder.Close(), 0);
  SetFileAttributesA((setup + ".txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A stop of the build: what the fields hold, the box the build shows, how
// the author answers it, and the field that has the focus afterwards.
struct Stop {
  const char* name;
  void (*change)(GeneralFields*);
  const char* text;
  int answer;
  int field;
};

const Stop kStops[] = {
    {"blank source folder", [](GeneralFields* f) { f->sourceFolder = "  "; },
     "소스 폴더를 지정하지 않았습니다.", IDOK, IDC_SOURCE_FOLDER},
    {"missing source folder", [](GeneralFields* f) { f->sourceFolder = "C:\\no such folder"; },
     "소스 폴더를 찾을 수 없습니다.", IDOK, IDC_SOURCE_FOLDER},
    {"registry form without its semicolon",
     [](GeneralFields* f) { f->installFolder = "{Reg:HKLM,Software\\Maker,Path}\\Bin"; },
     "지정하신 기본 설치 폴더가 형식에 맞지않습니다.", IDOK, IDC_INSTALL_FOLDER},
    {"relative output folder", [](GeneralFields* f) { f->outputFolder = "out"; },
     "설치화일이 만들어질 폴더는 절대경로로 지정되어야 합니다.", IDOK, IDC_OUTPUT_FOLDER},
    {"volume size too small", [](GeneralFields* f) { f->volumeSize = "63K"; },
     "설치화일의 볼륨 크기를 잘못 지정했거나, 너무 작은 값을 지정했습니다.", IDOK, IDC_VOLUME_SIZE},
    {"blank title declined", [](GeneralFields* f) { f->title = ""; },
     "타이틀을 지정하지 않았습니다.\n\n타이틀을 'Stops'로 하시겠습니까?", IDNO, IDC_TITLE},
    {"missing output folder declined",
     [](GeneralFields* f) { f->outputFolder = "C:\\cg_builder\\stops\\new out"; },
     "설치화일이 만들어질 'C:\\cg_builder\\stops\\new out' 폴더를 찾을 수 없습니다.\n\n이 "
     "폴더를 지금 만드시겠습니까?",
     IDNO, IDC_OUTPUT_FOLDER},
    // Found by the compression pass, once the dialog is open.
    {"first volume too small", [](GeneralFields* f) { f->volumeSize = "64K"; }, nullptr, IDOK,
     IDC_VOLUME_SIZE},
};

TEST(BuilderBuild, EveryStopFocusesTheFieldItNames) {
  BuilderFolder folder("stops");
  ASSERT_TRUE(folder.Ready());
  GeneralFields good = BuildableFields(folder.Path());
  std::string setup = good.outputFolder + "\\" + good.fileName;
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());
  ASSERT_TRUE(CreateProject(builder, "Stops"));
  for (const Stop& stop : kStops) {
    SCOPED_TRACE(stop.name);
    GeneralFields fields = good;
    stop.change(&fields);
    ASSERT_TRUE(FillGeneralPage(builder, fields));
    // The focus starts elsewhere, so the stop must move it.
    SetFocus(nullptr);
    ASSERT_TRUE(ClickButton(builder.Window(), IDC_BUILD));
    SeenBox box;
    ASSERT_TRUE(builder.WaitForBox(&box)) << DescribeWindows(builder.Process().Id());
    EXPECT_EQ(box.caption, kBuildCaption);
    if (stop.text) {
      EXPECT_EQ(box.text, stop.text);
    } else {
      EXPECT_EQ(box.text.find("설치화일의 볼륨 크기를 "), 0u) << box.text;
    }
    ASSERT_TRUE(AnswerBox(box.window, stop.answer));
    ASSERT_TRUE(WaitForBoxClosed(box.window));
    EXPECT_TRUE(builder.WaitForFocus(stop.field)) << builder.FocusedControl();
    EXPECT_EQ(builder.ShownPage(), 0);
    EXPECT_FALSE(FileExists(setup));
    EXPECT_FALSE(FileExists(setup + ".txt"));
  }
  EXPECT_EQ(builder.Close(), 0);
}

TEST(BuilderBuild, AnAcceptedDefaultGoesIntoItsField) {
  BuilderFolder folder("default");
  ASSERT_TRUE(folder.Ready());
  GeneralFields fields = BuildableFields(folder.Path());
  fields.title = "";
  fields.fileName = "";
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());
  ASSERT_TRUE(OpenProject(builder, "기본값", fields));
  ASSERT_TRUE(ClickButton(builder.Window(), IDC_BUILD));
  for (const char* question : {"타이틀을 지정하지 않았습니다.\n\n타이틀을 '기본값'로 하시겠습니까?",
                               "설치화일의 이름을 지정하지 않았습니다.\n\n설치화일의 이름을 "
                               "'기본값.exe'로 하시겠습니까?"}) {
    SeenBox box;
    ASSERT_TRUE(builder.WaitForBox(&box));
    EXPECT_EQ(box.text, question);
    EXPECT_EQ(DefaultButton(box.window), IDNO);
    ASSERT_TRUE(AnswerBox(box.window, IDYES));
    ASSERT_TRUE(WaitForBoxClosed(box.window));
  }
  HWND completion = builder.WaitForDialogWith(IDC_COMPLETION_TEST);
  ASSERT_NE(completion, nullptr) << DescribeWindows(builder.Process().Id());
  ASSERT_TRUE(PostCloseCommand(completion));
  ASSERT_TRUE(WaitForBoxClosed(completion));
  EXPECT_EQ(ControlText(builder.Page(0), IDC_TITLE), "기본값");
  EXPECT_EQ(ControlText(builder.Page(0), IDC_FILE_NAME), "기본값.exe");
  EXPECT_TRUE(FileExists(fields.outputFolder + "\\기본값.exe"));
  EXPECT_EQ(builder.Close(), 0);
  // The accepted defaults are the project's now.
  EXPECT_EQ(StoreValue(folder.Store(), "Project1", "Title"), "기본값");
}

// A file that does not compress, large enough that its compression takes a
// while however many cores the build has.
bool WriteRandomFile(const std::string& path, size_t megabytes) {
  FILE* file = fopen(path.c_str(), "wb");
  if (!file) return false;
  std::vector<uint64_t> block(1 << 17);
  uint64_t state = 0x9E3779B97F4A7C15ull;
  bool ok = true;
  for (size_t i = 0; i < megabytes && ok; ++i) {
    for (uint64_t& word : block) {
      state ^= state << 13;
      state ^= state >> 7;
      state ^= state << 17;
      word = state;
    }
    ok = fwrite(block.data(), sizeof block[0], block.size(), file) == block.size();
  }
  return fclose(file) == 0 && ok;
}

// The builder's temporary files in folder ("_cg" names).
int CountTemporaryFiles(const std::string& folder) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\_cg*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int count = 0;
  do ++count;
  while (FindNextFileA(search, &found));
  FindClose(search);
  return count;
}

// Presses "중단" and returns the question it asks.
HWND AskToStop(const Builder& builder, HWND progress) {
  if (!ClickButton(progress, IDC_PROGRESS_CANCEL)) return nullptr;
  SeenBox box;
  if (!builder.WaitForBox(&box)) return nullptr;
  EXPECT_EQ(box.caption, kBuildCaption);
  EXPECT_EQ(box.text, "설치화일 만들기를 중단하시겠습니까?");
  EXPECT_EQ(DefaultButton(box.window), IDNO);
  return box.window;
}

TEST(BuilderBuild, CancelHoldsTheBuildWhileItAsksAndYesLeavesNoFile) {
  BuilderFolder folder("cancel");
  ASSERT_TRUE(folder.Ready());
  GeneralFields fields = BuildableFields(folder.Path());
  ASSERT_TRUE(WriteRandomFile(fields.sourceFolder + "\\large.bin", 192));
  std::string setup = fields.outputFolder + "\\" + fields.fileName;
  // A temporary folder of the builder's own: other programs on the machine
  // make and remove "_cg" files in the shared one meanwhile.
  std::string temporary = folder.Path() + "\\temp";
  ASSERT_TRUE(CreateDirectoryA(temporary.c_str(), nullptr));
  ScopedVariable tmp("TMP", temporary.c_str());
  ScopedVariable temp("TEMP", temporary.c_str());
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());
  ASSERT_TRUE(OpenProject(builder, "Cancel", fields));
  ASSERT_TRUE(ClickButton(builder.Window(), IDC_BUILD));
  HWND progress = builder.WaitForDialogWith(IDC_PROGRESS_CANCEL);
  ASSERT_NE(progress, nullptr);

  // No: the build waits while the question is open, then goes on.
  HWND question = AskToStop(builder, progress);
  ASSERT_NE(question, nullptr) << DescribeWindows(builder.Process().Id());
  Sleep(300);
  EXPECT_GT(CountTemporaryFiles(temporary), 0);  // the build's, in its folder
  BarState held = ReadProgressBar(progress);
  Sleep(700);
  EXPECT_EQ(ReadProgressBar(progress).done, held.done);
  ASSERT_TRUE(AnswerBox(question, IDNO));
  ASSERT_TRUE(WaitForBoxClosed(question));
  DWORD start = GetTickCount();
  while (ReadProgressBar(progress).done == held.done && GetTickCount() - start < 10000) Sleep(10);
  EXPECT_GT(ReadProgressBar(progress).done, held.done);

  // Yes: the build ends with no package and no report.
  question = AskToStop(builder, progress);
  ASSERT_NE(question, nullptr) << DescribeWindows(builder.Process().Id());
  ASSERT_TRUE(AnswerBox(question, IDYES));
  ASSERT_TRUE(WaitForBoxClosed(question));
  ASSERT_TRUE(WaitForBoxClosed(progress, 60000));
  EXPECT_TRUE(builder.NoBoxWithin(300));
  EXPECT_EQ(builder.WaitForDialogWith(IDC_COMPLETION_TEST, 0), nullptr);
  EXPECT_FALSE(FileExists(setup));
  EXPECT_FALSE(FileExists(setup + ".txt"));
  EXPECT_FALSE(FileExists(fields.outputFolder + "\\demo.001"));
  EXPECT_EQ(CountTemporaryFiles(temporary), 0);
  EXPECT_EQ(builder.Close(), 0);
}

}  // namespace
}  // namespace cg::test
