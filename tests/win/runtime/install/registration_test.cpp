// Registration under Wine: a real test server records which of its entries
// ran, and a type library made here with the system's own type library
// writer is registered and removed in the real registry.
#include "runtime/install/registration.h"

#include <stdio.h>
#include <windows.h>
#include <oleauto.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scratch_folder.h"
#include "tests/support/win32/text_files.h"

namespace cg {
namespace {

using test::ReadTextFile;
using test::ScratchFolder;
using test::TestProgramFolder;
using test::WriteTextFile;

// Runs the registration calls on real files, then reads the registry to see what they did. The
// server tests copy a DLL into a scratch folder, have its entries called and look under this key,
// where the DLL's Record function stores the path it ran from, so the spelling here must match
// test_server.cpp. The type library tests build a library with a fresh GUID and look for it under
// HKEY_CLASSES_ROOT. Both fixtures take their entries out again in TearDown.
const char kServerKey[] = "Software\\CargomakerTest\\Server";

// A missing key and a missing value come back as different marker texts, so a failed comparison
// shows which one was absent. A null name reads the key's default value.
std::string ReadText(HKEY root, const std::string& key, const char* name) {
  HKEY handle;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
    return "<no key>";
  char value[MAX_PATH * 2] = "";
  // The last byte of the zeroed buffer is held back, so the text stays terminated even if the
  // stored string has no zero of its own.
  DWORD size = sizeof value - 1;
  DWORD type = 0;
  LONG status =
      RegQueryValueExA(handle, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(handle);
  return status == ERROR_SUCCESS ? std::string(value) : "<no value>";
}

bool KeyExists(HKEY root, const std::string& key) {
  HKEY handle;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS) return false;
  RegCloseKey(handle);
  return true;
}

// folder_ must stay declared before the two paths, because their initializers call it.
class ServerRegistrationTest : public ::testing::Test {
 protected:
  ScratchFolder folder_{"cg 등록"};
  std::string server_ = folder_.Child("서버.dll");
  std::string plain_ = folder_.Child("plain.dll");

  void SetUp() override {
    // A value left by an interrupted run would otherwise look like a fresh registration.
    RegDeleteKeyA(HKEY_CURRENT_USER, kServerKey);
    ASSERT_TRUE(CopyFileA((TestProgramFolder() + "\\install_test_server.dll").c_str(),
                          server_.c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((TestProgramFolder() + "\\install_plain_library.dll").c_str(),
                          plain_.c_str(), FALSE));
  }
  void TearDown() override { RegDeleteKeyA(HKEY_CURRENT_USER, kServerKey); }
};

TEST_F(ServerRegistrationTest, EntriesRunInTheInstalledFile) {
  // The server's registration entry reports failure: it still counts.
  EXPECT_EQ(1, RegisterServer(server_.c_str()));
  // The recorded path is that of the loaded module, so equality shows that the scratch copy ran
  // and not the DLL in the test program's folder.
  EXPECT_EQ(server_, ReadText(HKEY_CURRENT_USER, kServerKey, "DllRegisterServer"));
  // Registering must not also run the removal entry, whose value appears only after the next call.
  EXPECT_EQ("<no value>", ReadText(HKEY_CURRENT_USER, kServerKey, "DllUnregisterServer"));
  EXPECT_EQ(1, UnregisterServer(server_.c_str()));
  EXPECT_EQ(server_, ReadText(HKEY_CURRENT_USER, kServerKey, "DllUnregisterServer"));
}

TEST_F(ServerRegistrationTest, NothingToCallIsReported) {
  std::string text = folder_.Child("text.dll");
  ASSERT_TRUE(WriteTextFile(text, "not a library"));
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"library without the entries", plain_},
      {"not a library", text},
      {"no file", folder_.Child("없음.dll")},
      {"blank path", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(0, RegisterServer(c.path.c_str()));
    EXPECT_EQ(0, UnregisterServer(c.path.c_str()));
  }
  // SetUp deleted the key and Record creates it on demand, so its absence shows that no recording
  // entry ran.
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kServerKey));
}

// A type library written by the system's type library writer: a fresh GUID,
// version 1.0, and the given help file (none when empty).
bool MakeTypeLibrary(const std::string& path, const std::wstring& helpFile, GUID* guid) {
  // A new GUID for each library keeps the test away from type libraries already registered on the
  // machine.
  if (FAILED(CoCreateGuid(guid))) return false;
  WCHAR widePath[MAX_PATH];
  MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, MAX_PATH);
  ICreateTypeLib2* writer = nullptr;
  if (FAILED(CreateTypeLib2(SYS_WIN32, widePath, &writer))) return false;
  // Version 1.0 and locale 0 reappear in the registry path "1.0\0\win32" that the tests read, and
  // in the UnRegisterTypeLib call in TearDown. The chain stops at the first failing step.
  bool ok = SUCCEEDED(writer->SetGuid(*guid)) && SUCCEEDED(writer->SetVersion(1, 0)) &&
            SUCCEEDED(writer->SetName(const_cast<LPOLESTR>(L"CargomakerTestLib"))) &&
            SUCCEEDED(writer->SetLcid(0));
  if (ok && !helpFile.empty())
    ok = SUCCEEDED(writer->SetHelpFileName(const_cast<LPOLESTR>(helpFile.c_str())));
  // The file is written only here, so a failure in an earlier step skips the save.
  ok = ok && SUCCEEDED(writer->SaveAllChanges());
  writer->Release();
  return ok;
}

// StringFromGUID2 writes the braces as well, giving "TypeLib\{...}" relative to HKEY_CLASSES_ROOT.
// The text takes 39 characters with its terminator, so 64 is enough.
std::string GuidKey(const GUID& guid) {
  WCHAR wide[64];
  StringFromGUID2(guid, wide, 64);
  char text[64];
  WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
  return std::string("TypeLib\\") + text;
}

class TypeLibraryTest : public ::testing::Test {
 protected:
  ScratchFolder folder_{"cg 형식"};
  GUID guid_ = {};
  void SetUp() override { CoInitialize(nullptr); }
  void TearDown() override {
    // Covers a test that stopped at an assertion while its library was registered. After a normal
    // removal the call finds nothing, and its result is ignored.
    UnRegisterTypeLib(guid_, 1, 0, 0, SYS_WIN32);
    CoUninitialize();
  }
};

TEST_F(TypeLibraryTest, RegisteredWithTheHelpFolderAndRemoved) {
  std::string library = folder_.Child("lib.tlb");
  std::string helpFolder = folder_.Child("help");
  WCHAR wideHelp[MAX_PATH];
  // No app.hlp is created: only its name goes into the library, and the folder part of that name
  // is what HELPDIR must hold.
  MultiByteToWideChar(CP_ACP, 0, (helpFolder + "\\app.hlp").c_str(), -1, wideHelp, MAX_PATH);
  ASSERT_TRUE(MakeTypeLibrary(library, wideHelp, &guid_));
  std::string key = GuidKey(guid_);
  ASSERT_FALSE(KeyExists(HKEY_CLASSES_ROOT, key));

  ASSERT_EQ(1, RegisterTypeLibrary(library.c_str()));
  EXPECT_EQ(library, ReadText(HKEY_CLASSES_ROOT, key + "\\1.0\\0\\win32", nullptr));
  EXPECT_EQ(helpFolder, ReadText(HKEY_CLASSES_ROOT, key + "\\1.0\\HELPDIR", nullptr));

  ASSERT_EQ(1, UnregisterTypeLibrary(library.c_str()));
  EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, key + "\\1.0"));
}

TEST_F(TypeLibraryTest, WithoutHelpFileNoHelpFolder) {
  std::string library = folder_.Child("plain.tlb");
  ASSERT_TRUE(MakeTypeLibrary(library, L"", &guid_));
  std::string key = GuidKey(guid_);
  ASSERT_EQ(1, RegisterTypeLibrary(library.c_str()));
  EXPECT_EQ(library, ReadText(HKEY_CLASSES_ROOT, key + "\\1.0\\0\\win32", nullptr));
  // Read before the removal below, since the comparison registration writes to the same place.
  std::string helpDir = ReadText(HKEY_CLASSES_ROOT, key + "\\1.0\\HELPDIR", nullptr);
  // The system chooses the help folder itself when it is given none (Wine
  // takes the library's folder): the registration must be that one.
  ASSERT_EQ(1, UnregisterTypeLibrary(library.c_str()));
  WCHAR widePath[MAX_PATH];
  MultiByteToWideChar(CP_ACP, 0, library.c_str(), -1, widePath, MAX_PATH);
  ITypeLib* loaded = nullptr;
  ASSERT_EQ(S_OK, LoadTypeLib(widePath, &loaded));
  // A null help folder leaves the choice to the system, which gives the reference value for
  // helpDir. TearDown removes this second registration.
  ASSERT_EQ(S_OK, RegisterTypeLib(loaded, widePath, nullptr));
  loaded->Release();
  EXPECT_EQ(ReadText(HKEY_CLASSES_ROOT, key + "\\1.0\\HELPDIR", nullptr), helpDir);
}

TEST_F(TypeLibraryTest, FilesThatAreNoTypeLibrary) {
  std::string text = folder_.Child("text.tlb");
  ASSERT_TRUE(WriteTextFile(text, "not a type library"));
  const std::string cases[] = {text, folder_.Child("없음.tlb"), ""};
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(0, RegisterTypeLibrary(path.c_str()));
    EXPECT_EQ(0, UnregisterTypeLibrary(path.c_str()));
  }
}

}  // namespace
}  // namespace cg
