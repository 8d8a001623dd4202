// The runtime image started with "-i" as the RunOnce entry starts it after
// a restart: the finishing box, the deferred registration, then the same
// program started with "~i" and the same end-install information.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/image/runtime_image.h"
#include "runtime/resources/resource_ids.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/win32/process_driver.h"
#include "tests/support/win32/text_files.h"

namespace cg {
namespace test {
namespace {

TEST(FinishingRole, RegistersThenStartsTheFinishStep) {
  ScratchFolder folder("cg 재시작");
  std::string runtime = folder.Child("Setuprun.exe");
  HANDLE image = CreateFileA(runtime.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(image, kRuntimeImage, static_cast<DWORD>(kRuntimeImageSize), &written, nullptr);
  CloseHandle(image);
  ASSERT_EQ(kRuntimeImageSize, written);
  std::string server = folder.Child("server.dll");
  ASSERT_TRUE(CopyFileA((TestProgramFolder() + "\\worker_marker_server.dll").c_str(),
                        server.c_str(), FALSE));
  std::string end = folder.Child("_cgEND.tmp");
  ASSERT_TRUE(WriteTextFile(
      end,
      "[General]\r\nTitle=Restarted\r\nLanguage=1\r\n[RegisterServer]\r\n1=" + server + "\r\n"));

  std::string finishLine;
  {
    StartedProcess process("\"" + runtime + "\" -i" + end);
    ASSERT_TRUE(process.Started());
    SeenBox box;
    ASSERT_TRUE(process.WaitForMessageBox(&box));
    char text[256] = "";
    GetDlgItemTextA(box.window, IDC_FINISHING_TEXT, text, sizeof text);
    EXPECT_STREQ("Finishing installation...", text);
    DWORD exitCode = 1;
    ASSERT_TRUE(process.WaitForExit(&exitCode));
    EXPECT_EQ(0u, exitCode);
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((server + ".registered").c_str()));
    // The finish step: the same program, "~i" and the end-install path.
    for (int tries = 0; tries < 100 && finishLine.empty(); ++tries) {
      for (DWORD id : FindProcesses("Setuprun.exe")) {
        std::string line = ProcessCommandLine(id);
        if (line.find("~i" + end) != std::string::npos) {
          finishLine = line;
          StartedProcess finish(id);  // ended when it goes out of scope
        }
      }
      if (finishLine.empty()) Sleep(100);
    }
  }
  EXPECT_EQ("\"" + runtime + "\" ~i" + end, finishLine);
}

}  // namespace
}  // namespace test
}  // namespace cg
