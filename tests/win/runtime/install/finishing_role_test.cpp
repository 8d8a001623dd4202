// The runtime image started with "-i" as the RunOnce entry starts it after
// a restart: the finishing box, the deferred registration, then the same
// program started with "~i" and the same argument. A file that is not the
// one the installation wrote (planted, changed, or with a second name) is
// refused before anything it names is registered.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "runtime/image/runtime_image.h"
#include "runtime/resources/resource_ids.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/win32/process_driver.h"
#include "tests/support/win32/text_files.h"

namespace cg {
namespace test {
namespace {

const char kRefusedText[] =
    "Install information file is not the one this installation wrote.\n\nAborting installation.";

class FinishingRoleTest : public ::testing::Test {
 protected:
  FinishingRoleTest() : folder_("cg 재시작") {}

  void SetUp() override {
    runtime_ = folder_.Child("Setuprun.exe");
    ASSERT_TRUE(WriteTextFile(
        runtime_, std::string(reinterpret_cast<const char*>(kRuntimeImage), kRuntimeImageSize)));
    server_ = folder_.Child("server.dll");
    ASSERT_TRUE(CopyFileA((TestProgramFolder() + "\\worker_marker_server.dll").c_str(),
                          server_.c_str(), FALSE));
    end_ = folder_.Child("_cgEND.tmp");
    ASSERT_TRUE(WriteTextFile(end_,
                              "[General]\r\nTitle=Restarted\r\nLanguage=1\r\n"
                              "[RegisterServer]\r\n1=" +
                                  server_ + "\r\n"));
  }

  bool Registered() const {
    return GetFileAttributesA((server_ + ".registered").c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  ScratchFolder folder_;
  std::string runtime_, server_, end_;
};

TEST_F(FinishingRoleTest, TheHelperHashesAsSha256) {
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(FinishingRoleTest, RegistersThenStartsTheFinishStep) {
  std::string argument = AfterRestartArgument(end_);
  std::string finishLine;
  {
    StartedProcess process("\"" + runtime_ + "\" -i" + argument);
    ASSERT_TRUE(process.Started());
    SeenBox box;
    ASSERT_TRUE(process.WaitForMessageBox(&box));
    char text[256] = "";
    GetDlgItemTextA(box.window, IDC_FINISHING_TEXT, text, sizeof text);
    EXPECT_STREQ("Finishing installation...", text);
    DWORD exitCode = 1;
    ASSERT_TRUE(process.WaitForExit(&exitCode));
    EXPECT_EQ(0u, exitCode);
    EXPECT_TRUE(Registered());
    // The finish step: the same program, "~i" and the same argument.
    for (int tries = 0; tries < 100 && finishLine.empty(); ++tries) {
      for (DWORD id : FindProcesses("Setuprun.exe")) {
        std::string line = ProcessCommandLine(id);
        if (line.find("~i" + argument) != std::string::npos) {
          finishLine = line;
          StartedProcess finish(id);  // ended when it goes out of scope
        }
      }
      if (finishLine.empty()) Sleep(100);
    }
  }
  EXPECT_EQ("\"" + runtime_ + "\" ~i" + argument, finishLine);
}

enum class Planting { kOldForm, kChangedAfterwards, kSecondName };

struct RefusedCase {
  const char* name;
  Planting planting;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedInfoTest : public FinishingRoleTest,
                        public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedInfoTest, RegistersNothingAndSaysSo) {
  std::string argument;
  switch (GetParam().planting) {
    case Planting::kOldForm:
      // A path alone, as an entry names a file anybody could write in TEMP.
      argument = end_;
      break;
    case Planting::kChangedAfterwards:
      argument = AfterRestartArgument(end_);
      ASSERT_TRUE(WriteTextFile(end_, ReadTextFile(end_) + "2=" + server_ + "\r\n"));
      break;
    case Planting::kSecondName:
      argument = AfterRestartArgument(end_);
      ASSERT_TRUE(CreateHardLinkA(folder_.Child("second.tmp").c_str(), end_.c_str(), nullptr));
      break;
  }
  StartedProcess process("\"" + runtime_ + "\" -i" + argument);
  ASSERT_TRUE(process.Started());
  SeenBox box;
  ASSERT_TRUE(process.WaitForMessageBox(&box));
  EXPECT_EQ(box.text, kRefusedText);
  EXPECT_EQ(box.caption, "Cargomaker");
  PressOk(box.window);
  DWORD exitCode = 0;
  ASSERT_TRUE(process.WaitForExit(&exitCode));
  EXPECT_EQ(exitCode, static_cast<DWORD>(-1));
  EXPECT_FALSE(Registered());
  for (DWORD id : FindProcesses("Setuprun.exe"))
    EXPECT_EQ(ProcessCommandLine(id).find("~i"), std::string::npos) << "the finish step started";
}

INSTANTIATE_TEST_SUITE_P(Plantings, RefusedInfoTest,
                         ::testing::Values(RefusedCase{"PathAloneInTemp", Planting::kOldForm},
                                           RefusedCase{"ChangedAfterwards",
                                                       Planting::kChangedAfterwards},
                                           RefusedCase{"WithASecondName", Planting::kSecondName}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
}  // namespace cg
