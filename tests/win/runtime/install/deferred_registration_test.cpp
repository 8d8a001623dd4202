// Registrations deferred to the restart: written into a real end-install
// information file and performed from it under Wine with the test server.
#include "runtime/install/deferred_registration.h"

#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tests/support/win32/text_files.h"

namespace cg {
namespace {

using test::ReadTextFile;
using test::ScratchFolder;
using test::TestProgramFolder;
using test::WriteTextFile;

const char kServerKey[] = "Software\\CargomakerTest\\Server";

// Gives the text stored under entry in the test server's key, or "" when the key or the value is
// missing, so "" means that no registration took place.
std::string Recorded(const char* entry) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kServerKey, 0, KEY_QUERY_VALUE, &key)) return "";
  char value[MAX_PATH] = "";
  // The registry may return text without a closing zero; the byte held back from the zeroed buffer
  // ends it in that case.
  DWORD size = sizeof value - 1;
  RegQueryValueExA(key, entry, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(key);
  return value;
}

// Receives each failed path from RunDeferredRegistrations; context must point to the vector that
// the test passed along with it.
void Collect(const char* path, void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back(path);
}

class DeferredRegistrationTest : public ::testing::Test {
 protected:
  // This member must stay first, since the two paths below are built from it and members are
  // initialised in the order of declaration.
  ScratchFolder folder_{"cg 나중등록"};
  std::string file_ = folder_.Child("_cgEND.tmp");
  std::string server_ = folder_.Child("server.dll");
  void SetUp() override {
    // A key left by an interrupted run would look like a registration made by this test.
    RegDeleteKeyA(HKEY_CURRENT_USER, kServerKey);
    ASSERT_TRUE(CopyFileA((TestProgramFolder() + "\\install_test_server.dll").c_str(),
                          server_.c_str(), FALSE));
  }
  void TearDown() override {
    // A call with three nulls makes the system write out and drop what it caches of this file.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, file_.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, kServerKey);
  }
};

// The caller keeps the counter: it goes from 0 to 1 to 2, and each new value becomes the key. An
// empty path is refused with 0.
TEST_F(DeferredRegistrationTest, KeysAreNumberedOnePerFile) {
  int servers = 0;
  ASSERT_EQ(1, DeferRegistration(kRegisterServerSection, "C:\\A\\a.dll", &servers, file_.c_str()));
  ASSERT_EQ(1, DeferRegistration(kRegisterServerSection, "C:\\B\\b.ocx", &servers, file_.c_str()));
  EXPECT_EQ(2, servers);
  EXPECT_EQ(0, DeferRegistration(kRegisterServerSection, "", &servers, file_.c_str()));
  std::string text = ReadTextFile(file_);
  EXPECT_NE(std::string::npos, text.find("[RegisterServer]\r\n1=C:\\A\\a.dll\r\n2=C:\\B\\b.ocx"))
      << text;
}

TEST_F(DeferredRegistrationTest, PerformedAfterTheRestartWithFailuresNamed) {
  std::string missing = folder_.Child("없음.dll");
  std::string notLibrary = folder_.Child("text.tlb");
  ASSERT_TRUE(WriteTextFile(notLibrary, "not a type library"));
  // Each section has its own counter, so the type library is number 1 again.
  int servers = 0, libraries = 0;
  // The missing server is deferred ahead of the good one, to show that a failure does not stop the
  // run.
  ASSERT_EQ(1, DeferRegistration(kRegisterServerSection, missing.c_str(), &servers, file_.c_str()));
  ASSERT_EQ(1, DeferRegistration(kRegisterServerSection, server_.c_str(), &servers, file_.c_str()));
  ASSERT_EQ(1, DeferRegistration(kRegisterTypeLibrarySection, notLibrary.c_str(), &libraries,
                                 file_.c_str()));
  // Deferring only writes the file; the server has not been called yet.
  ASSERT_EQ("", Recorded("DllRegisterServer"));

  std::vector<std::string> failed;
  // The result counts the failures, two of the three entries here.
  EXPECT_EQ(2, RunDeferredRegistrations(file_.c_str(), Collect, &failed));
  EXPECT_EQ(server_, Recorded("DllRegisterServer"));
  EXPECT_EQ((std::vector<std::string>{missing, notLibrary}), failed);
}

// The information file was never written, so the run finds no entries and reports no failure.
TEST_F(DeferredRegistrationTest, NothingDeferredNothingDone) {
  std::vector<std::string> failed;
  EXPECT_EQ(0, RunDeferredRegistrations(file_.c_str(), Collect, &failed));
  EXPECT_TRUE(failed.empty());
  EXPECT_EQ("", Recorded("DllRegisterServer"));
}

}  // namespace
}  // namespace cg
