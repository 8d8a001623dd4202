// Signed packages, one volume and split, installed through the wizard and
// removed by the uninstaller exactly as unsigned ones: the setup file is
// signed with a certificate made here, by this machine's openssl and
// osslsigncode, as an author signs a package by hand.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/e2e/install_roundtrip/roundtrip_fixture.h"

namespace cg::test {
namespace {

// The host's path of a Windows path, from Wine's own mapping.
std::string HostPath(const std::string& windowsPath) {
  typedef char*(CDECL * UnixName)(const WCHAR*);
  auto unixName = reinterpret_cast<UnixName>(
      GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name"));
  WCHAR wide[MAX_PATH];
  if (!unixName || !MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, wide, MAX_PATH))
    return std::string();
  char* name = unixName(wide);
  if (!name) return std::string();
  std::string path = name;
  HeapFree(GetProcessHeap(), 0, name);
  return path;
}

// Runs a command of the host's shell and waits for it. Wine starts host
// programs but gives no process to wait on, so the command writes its exit
// status into a file last, and that file is waited for.
int RunOnHost(const std::string& command, const std::string& statusFile) {
  std::string status = HostPath(statusFile);
  std::string line = "Z:\\bin\\sh -c \"" + command + "; echo $? > '" + status + ".part' && mv '" +
                     status + ".part' '" + status + "'\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return -1;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  for (DWORD start = GetTickCount(); GetTickCount() - start < 60000; Sleep(50)) {
    if (GetFileAttributesA(statusFile.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
    std::string code = ReadFileBytes(statusFile);
    DeleteFileA(statusFile.c_str());
    return atoi(code.c_str());
  }
  return -2;
}

std::string Quoted(const std::string& hostPath) { return "'" + hostPath + "'"; }

std::string RandomBytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, 0);
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

class SignedRoundtripTest : public RoundtripFixture {
 protected:
  // Signs the setup file in place with a certificate made for the case.
  ::testing::AssertionResult Sign(const std::string& setup) {
    std::string key = HostPath(Path("key.pem")), cert = HostPath(Path("cert.pem"));
    std::string in = HostPath(setup), out = HostPath(Path("signed.exe"));
    if (key.empty() || in.empty()) return ::testing::AssertionFailure() << "no host paths";
    int made = RunOnHost(
        "/usr/bin/openssl req -x509 -newkey ec -pkeyopt "
        "ec_paramgen_curve:prime256v1 -nodes -keyout " +
            Quoted(key) + " -out " + Quoted(cert) +
            " -days 3 -subj '/CN=Cargomaker Test Signer' >/dev/null 2>&1",
        Path("made.status"));
    if (made != 0) return ::testing::AssertionFailure() << "openssl: " << made;
    int signedStatus =
        RunOnHost("/usr/bin/osslsigncode sign -certs " + Quoted(cert) + " -key " + Quoted(key) +
                      " -in " + Quoted(in) + " -out " + Quoted(out) + " >/dev/null 2>&1",
                  Path("signed.status"));
    if (signedStatus != 0) return ::testing::AssertionFailure() << "osslsigncode: " << signedStatus;
    if (!MoveFileExA(Path("signed.exe").c_str(), setup.c_str(), MOVEFILE_REPLACE_EXISTING))
      return ::testing::AssertionFailure() << "the signed file cannot replace " << setup;
    // cgpack.exe finds the signature over the package's bytes.
    std::string verified;
    if (VerifyWithCgpack(setup, scratch_, &verified) != 0 ||
        verified.find("signature: /CN=Cargomaker Test Signer") == std::string::npos ||
        verified.find("digest of the package's bytes matches") == std::string::npos)
      return ::testing::AssertionFailure() << verified;
    return ::testing::AssertionSuccess();
  }

  // The whole installation and the uninstallation; the machine ends as it
  // began, but for the runtime copy.
  void InstallAndUninstall(const MadePackage& package, const std::string& title,
                           const std::string& file, const std::string& bytes) {
    WizardTexts texts = TextsFor(1, title);
    PrefixSnapshot before = Snapshot();
    InstallThroughFinish(package.setupPath, texts);
    if (HasFatalFailure()) return;
    const std::string folder = ProgramFilesFolder() + "\\CgSigned";
    EXPECT_TRUE(ReadFileBytes(folder + "\\" + file) == bytes);
    UninstallFromEntry(title, texts);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(FolderExists(folder));
    std::vector<std::string> left = UnexplainedDifferences(before, Snapshot());
    std::string text;
    for (const std::string& line : left) text += line + "\n";
    EXPECT_TRUE(left.empty()) << text;
  }
};

const ProjectKeys kUninstallable = {{"Uninstall", "1"},
                                    {"UninstallType", "1"},
                                    {"CPLUninstall", "1"},
                                    {"ShortcutUninstall", "0"},
                                    {"DefInstallFolder", "{ProgramFiles}\\CgSigned"},
                                    {"Language", "1"}};

TEST_F(SignedRoundtripTest, ASignedPackageInstallsAndUninstallsAsAnUnsignedOne) {
  SourceFile("readme.txt", "read me\r\n");
  ProjectKeys keys = kUninstallable;
  keys.push_back({"Title", "Signed"});
  keys.push_back({"CPLUninstallName", "Signed"});
  MadePackage package;
  ASSERT_TRUE(Build(keys, &package));
  ASSERT_TRUE(Sign(package.setupPath));
  InstallAndUninstall(package, "Signed", "readme.txt", "read me\r\n");
}

TEST_F(SignedRoundtripTest, ASplitPackageWithItsFirstVolumeSignedInstallsAndUninstalls) {
  std::string big = RandomBytes(2000000, 23);
  SourceFile("big.bin", big);
  ProjectKeys keys = kUninstallable;
  keys.push_back({"Title", "Signed split"});
  keys.push_back({"CPLUninstallName", "Signed split"});
  keys.push_back({"VolumeSize", "1.44M"});
  MadePackage package;
  ASSERT_TRUE(Build(keys, &package));
  ASSERT_TRUE(FileExists(Path("out\\setup.001")));
  std::string second = ReadFileBytes(Path("out\\setup.001"));
  ASSERT_TRUE(Sign(package.setupPath));
  // Only the first volume is signed; it is longer than the volume size by
  // its certificate table, and the next volume is as it was written.
  EXPECT_GT(ReadFileBytes(package.setupPath).size(), 1457664u);
  EXPECT_TRUE(ReadFileBytes(Path("out\\setup.001")) == second);
  InstallAndUninstall(package, "Signed split", "big.bin", big);
}

}  // namespace
}  // namespace cg::test
