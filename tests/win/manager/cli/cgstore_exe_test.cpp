// cgstore.exe under Wine: names arrive from a UTF-16 command line, output
// leaves in UTF-8, and the stores are written through the system's profile
// functions.
#include <stdio.h>
#include <windows.h>
#include <gtest/gtest.h>

#include "tests/support/manager_store_fixture.h"

namespace cg {
namespace {

// What one run of cgstore.exe leaves behind: its exit code and its two output streams, still in
// UTF-8 but with line ends reduced to "\n".
struct Outcome {
  DWORD status;
  std::string out, err;
};

// The -1 length makes the conversion include the terminating null, so success is at least 1. Zero
// means failure, such as a text that does not fit the 2048 characters, and gives an empty string.
std::wstring Wide(const std::string& text, UINT codePage) {
  wchar_t buffer[2048];
  int length = MultiByteToWideChar(codePage, 0, text.c_str(), -1, buffer, 2048);
  return length > 0 ? std::wstring(buffer) : std::wstring();
}

std::string ReadAll(HANDLE pipe) {
  std::string text;
  char chunk[4096];
  // ReadFile fails once the last write handle of the pipe is closed and its data is used up, which
  // ends the loop.
  DWORD got;
  while (ReadFile(pipe, chunk, sizeof chunk, &got, nullptr) && got > 0) text.append(chunk, got);
  std::string lines;
  for (char c : text)
    if (c != '\r') lines += c;
  return lines;
}

// Runs cgstore.exe with a command line given in UTF-8 (after the name).
Outcome Cgstore(const std::string& argumentsUtf8) {
  std::string program = std::string("Z:") + CG_CGSTORE_EXE;
  for (char& c : program)
    if (c == '/') c = '\\';
  // The two parts are converted apart because the path is a literal in the ANSI code page while
  // the arguments are UTF-8.
  std::wstring commandLine = L"\"" + Wide(program, CP_ACP) + L"\" " + Wide(argumentsUtf8, CP_UTF8);
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE outRead, outWrite, errRead, errWrite;
  CreatePipe(&outRead, &outWrite, &inherit, 0);
  CreatePipe(&errRead, &errWrite, &inherit, 0);
  // The security attributes made all four handles inheritable; the child needs only the write
  // ends, so the read ends are taken back.
  SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = outWrite;
  startup.hStdError = errWrite;
  PROCESS_INFORMATION process = {};
  // A status neither test expects, so a program that never started cannot pass for one that
  // returned 0 or 1.
  Outcome outcome = {12345, "", ""};
  // CreateProcessW may write into its command line, hence the mutable buffer.
  if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    ADD_FAILURE() << "cgstore.exe did not start";
    return outcome;
  }
  // The parent's own write ends must go before reading, or ReadAll would wait forever for an end
  // of data that cannot come.
  CloseHandle(outWrite);
  CloseHandle(errWrite);
  outcome.out = ReadAll(outRead);
  outcome.err = ReadAll(errRead);
  WaitForSingleObject(process.hProcess, 60000);
  GetExitCodeProcess(process.hProcess, &outcome.status);
  CloseHandle(outRead);
  CloseHandle(errRead);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return outcome;
}

// Paths of the test folder are code page 949 texts.
std::string SystemToUtf8(const std::string& text) {
  // Windows converts between two byte encodings only by way of UTF-16.
  std::wstring wide = Wide(text, CP_ACP);
  char buffer[4096];
  WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, buffer, sizeof buffer, nullptr, nullptr);
  return buffer;
}

class CgstoreExeTest : public testing::StoreFixture {};

TEST_F(CgstoreExeTest, KoreanNamesCrossTheTerminalInUtf8) {
  std::string source = WriteStore("src.prj", {"[Project]", "Project2=한글 프로젝트",
                                              "Project4=Demo", "[Project2]", "Title=제목"});
  std::string target = Path("dst.prj");
  Outcome list = Cgstore("list \"" + SystemToUtf8(source) + "\"");
  EXPECT_EQ(list.status, 0u) << list.err;
  EXPECT_EQ(list.out, u8"한글 프로젝트\nDemo\n");

  // One name exists and one does not: the exit code is 1, yet the existing project is still
  // copied.
  Outcome copy = Cgstore("copy \"" + SystemToUtf8(source) + "\" \"" + SystemToUtf8(target) +
                         u8"\" \"한글 프로젝트\" Ghost");
  EXPECT_EQ(copy.status, 1u);
  EXPECT_NE(copy.err.find("'Ghost' not copied: not in the source"), std::string::npos) << copy.err;
  // Projects are renumbered in the target: Project2 of the source becomes Project1 here, and it is
  // also made the active one.
  EXPECT_EQ(Value(target, "Project", "Project1"), "한글 프로젝트");
  EXPECT_EQ(Value(target, "Project1", "Title"), "제목");
  EXPECT_EQ(Value(target, "Project", "ActiveProject"), "Project1");

  Outcome info = Cgstore("info \"" + SystemToUtf8(target) + u8"\" \"한글 프로젝트\"");
  EXPECT_EQ(info.status, 0u) << info.err;
  // The store holds only a Title for this project; the absent values are printed as empty, not
  // left out.
  EXPECT_EQ(info.out, u8"Title: 제목\nSource folder: \nSetup file name: \n");
}

}  // namespace
}  // namespace cg
