// Signed setup files: cgbuild --sign signs the first volume with
// osslsigncode, with a certificate made here with openssl; cgpack lists the
// signer and verifies the signature over the package's bytes, and refuses
// what was changed or appended after signing; a signing that fails leaves
// the old package as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "builder/cli/cgpack/package_inspect.h"
#include "builder/engine/build_files.h"
#include "container/package_signature.h"
#include "platform/terminal_text.h"
#include "settings/profile.h"
#include "tests/support/build_scratch.h"
#include "tests/support/package_contents.h"

// Drives the real programs as child processes and judges them by exit status, output and the files
// they leave. The fixture lays out a small project in a scratch folder, Cgbuild runs the builder
// on it, and the tests then read the result through VerifyPackage and ReadPackage, through cgpack,
// or byte by byte. Certificates and keys come from one TestKeys object shared through gKeys, which
// has to exist before a test's SetUp. Children inherit this process's environment, so a test that
// swaps the signing tool changes PATH just around its Cgbuild call and puts it back before
// asserting.
extern char** environ;

namespace cg {
namespace test {
namespace {

struct ProgramRun {
  // Stays -1 when the pipe or the program could not be started, and is set to -1 when a signal
  // ended the program; otherwise it is the exit code.
  int status = -1;
  std::string output;  // standard output and error, UTF-8
};

// Runs a program (found on the PATH when it has no slash) and collects
// everything it writes.
ProgramRun RunProgram(const std::vector<std::string>& args) {
  // The pointers borrow the strings in args, which outlive the call; the spawn functions want a
  // null pointer at the end.
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  ProgramRun run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A child that reads its standard input gets end of file at once instead of waiting for someone
  // to type.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // Output and errors share one pipe, so the text arrives in the order it was written and a test
  // can search it as a whole.
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  pid_t pid;
  // Returns an error number rather than setting errno; 0 means a child exists and must be waited
  // for.
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end has to go before the loop below: while it is open, read
  // would never report end of file and the test would hang.
  close(fds[1]);
  if (spawned == 0) {
    // The pipe is emptied before waitpid. Waiting first could block for good, since a child with
    // more output than the pipe holds cannot exit until somebody reads it.
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, n);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  close(fds[0]);
  return run;
}

// "예제 제작자" in UTF-8, as a certificate holds it (the sources' literals
// are code page 949).
const char kOrganisation[] = "\xEC\x98\x88\xEC\xA0\x9C \xEC\xA0\x9C\xEC\x9E\x91\xEC\x9E\x90";
const char kPassphrase[] = "correct horse battery";

// A self-signed code-signing certificate and two keys, one of them
// encrypted, made once for the suite: no key is ever part of the tree.
class TestKeys {
 public:
  TestKeys() {
    char pattern[] = "/tmp/cg_signing_keys_XXXXXX";
    // mkdtemp writes the chosen name over the X's, hence the writable array rather than a literal.
    folder_ = mkdtemp(pattern);
    std::string subject = std::string("/CN=Cargomaker Test Signer/O=") + kOrganisation;
    // Written and closed before the second openssl call, which takes the passphrase from it
    // through "-passout file:". The signing tests hand the same file to --sign-pass-file.
    FILE* pass = fopen(Path("pass.txt").c_str(), "w");
    fprintf(pass, "%s\n", kPassphrase);
    fclose(pass);
    // Elliptic-curve keys: made in a moment, and signed with as RSA keys are.
    ready_ =
        Openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                 "-nodes", "-keyout", Path("key.pem"), "-out", Path("cert.pem"), "-days", "3",
                 "-utf8", "-subj", subject}) &&
        Openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                 "-keyout", Path("secret.pem"), "-out", Path("secret-cert.pem"), "-days", "3",
                 "-subj", "/CN=Cargomaker Secret Signer", "-passout", "file:" + Path("pass.txt")});
  }
  ~TestKeys() { std::filesystem::remove_all(folder_); }
  // False as soon as one of the two openssl runs fails; the second is not tried after a failed
  // first.
  bool Ready() const { return ready_; }
  std::string Path(const char* name) const { return folder_ + "/" + name; }

 private:
  // Takes the arguments by value because the program's name is put in front of them. A failure is
  // recorded here with openssl's own output, and the result lets the caller stop.
  bool Openssl(std::vector<std::string> args) {
    args.insert(args.begin(), "openssl");
    ProgramRun run = RunProgram(args);
    EXPECT_EQ(run.status, 0) << run.output;
    return run.status == 0;
  }
  std::string folder_;
  bool ready_ = false;
};

// Null outside a running suite. The suites derived from SigningTest inherit its set-up, so each of
// them makes its own keys and deletes them at its end.
TestKeys* gKeys = nullptr;

// A linear congruential generator, wrapping at 32 bits, of which the top byte is kept. The same
// size and seed give the same bytes, so a test can make the expected contents again instead of
// keeping them. With seed 5 the first step gives 5 * 1664525 + 1013904223 = 1022226848, whose top
// byte is 60.
std::string Noise(size_t size, uint32_t seed) {
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<char>(seed >> 24);
  }
  return bytes;
}

// Gives each test a fresh scratch project named in the builder's store. Paths stored in the
// project come from scratch.Path and use backslashes; those given to programs and the file system
// come from scratch.Host.
class SigningTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { gKeys = new TestKeys; }
  static void TearDownTestSuite() {
    delete gKeys;
    gKeys = nullptr;
  }

 protected:
  SigningTest() {
    // Set in this process so that every cgbuild started by the test inherits it. Without a fixed
    // time, two builds of one project could not be compared byte by byte.
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    scratch.WriteFile("app\\readme.txt", "read me\r\n");
    scratch.WriteFile("app\\bin\\data.bin", Noise(180000, 5));
    scratch.MakeFolder("builder");
    scratch.MakeFolder("out");
    // Must be set before the first Set call, which writes to this file.
    store = scratch.Path("builder") + "\\CargoMkr.prj";
    // The active project is named by its section: Set writes its values under "Project1", while
    // "Signed" is only the value listed for that key.
    WriteText("Project", "ActiveProject", "Project1", store.c_str());
    WriteText("Project", "Project1", "Signed", store.c_str());
    Set("Title", "Signed Demo");
    Set("SourceFolder", scratch.Path("app"));
    Set("DefInstallFolder", "{ProgramFiles}\\Signed");
    Set("OutputFolder", scratch.Path("out"));
    Set("OutputFilename", "setup.exe");
  }
  ~SigningTest() override { unsetenv("SOURCE_DATE_EPOCH"); }

  // The check is here and not in the constructor because a fatal failure in SetUp keeps the test
  // body from running, so no test goes on with missing keys.
  void SetUp() override { ASSERT_TRUE(gKeys && gKeys->Ready()) << "openssl made no test key"; }

  void Set(const char* key, const std::string& value) {
    WriteText("Project1", key, value.c_str(), store.c_str());
    // cgbuild is another process and opens the project file itself, so each value is flushed
    // before a build can follow.
    FlushStore(store.c_str());
  }
  // The caller's options land between the fixed switches and the project file, which stays the
  // last argument. Runs without questions; the result holds the exit status and everything
  // printed.
  ProgramRun Cgbuild(std::vector<std::string> options) {
    options.insert(options.begin(), {CG_CGBUILD, "--yes", "--quiet"});
    options.push_back("--builder-dir");
    options.push_back(scratch.Host("builder"));
    options.push_back(scratch.Host("builder/CargoMkr.prj"));
    return RunProgram(options);
  }
  std::vector<std::string> Sign() {
    return {"--sign", gKeys->Path("cert.pem"), gKeys->Path("key.pem")};
  }
  std::string Setup() const { return scratch.Path("out") + "\\setup.exe"; }
  std::string SetupHost() const { return scratch.Host("out/setup.exe"); }
  // The names in the output folder.
  std::vector<std::string> OutputNames() const {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(scratch.Host("out")))
      names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order; sorting lets the result be compared with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }
  // The signed first volume as it was before signing: its package bytes.
  static PeSignatureFields Fields(const std::string& bytes) {
    PeSignatureFields fields = {};
    // Only the start of the file is passed, at most 4096 bytes and less when the file is shorter,
    // so the length given never exceeds what the string holds.
    EXPECT_EQ(ReadPeSignatureFields(
                  reinterpret_cast<const uint8_t*>(bytes.data()),
                  static_cast<uint32_t>(bytes.size() < 4096 ? bytes.size() : 4096), &fields),
              0);
    return fields;
  }

  BuildScratch scratch;
  std::string store;
};

std::string Subject() { return std::string("/CN=Cargomaker Test Signer/O=") + kOrganisation; }

// The same project signed and unsigned: the signed volume is the unsigned
// one but for the PE checksum and the certificate table's entry, then zero
// padding and the table; every further volume is the same file.
struct VolumeCase {
  const char* name;
  const char* volumeSize;  // null: one volume
  // How many files the package must come out as, the setup.exe included. It follows from
  // volumeSize and the size of the fixture's data, so it has to be adjusted when either changes.
  int volumes;
};

// googletest finds this by the argument's type and shows the case's name instead of the raw bytes
// of the struct.
void PrintTo(const VolumeCase& c, std::ostream* out) { *out << c.name; }

class SignedVolumesTest : public SigningTest, public ::testing::WithParamInterface<VolumeCase> {};

// Builds the project unsigned, keeps its volumes in memory, then builds it signed over the same
// output names and compares the two. This relies on the fixed build time: any other difference
// between the builds would show up as a changed byte.
TEST_P(SignedVolumesTest, OnlyTheFirstVolumeGainsTheSignature) {
  const VolumeCase& c = GetParam();
  if (c.volumeSize) Set("VolumeSize", c.volumeSize);
  ProgramRun plain = Cgbuild({});
  ASSERT_EQ(plain.status, 0) << plain.output;
  std::vector<std::string> unsignedVolumes;
  for (int k = 0; k < c.volumes; ++k) {
    char name[32];
    // Gives setup.exe, setup.001, setup.002 and so on. For the first name the format has no place
    // for k, and the spare argument is ignored.
    snprintf(name, sizeof name, k == 0 ? "out/setup.exe" : "out/setup.%03d", k);
    unsignedVolumes.push_back(scratch.ReadFile(name));
  }
  ProgramRun run = Cgbuild(Sign());
  ASSERT_EQ(run.status, 0) << run.output;

  std::string first = scratch.ReadFile("out/setup.exe");
  const std::string& before = unsignedVolumes[0];
  PeSignatureFields fields = Fields(first);
  // Fatal, because the subtractions below are unsigned: a table starting inside the package would
  // wrap round to a huge padding length.
  ASSERT_GE(fields.tableOffset, before.size());
  // The padding only reaches the next aligned offset. With an alignment of 8, a volume of 1001
  // bytes would get 7 zeros and its table would start at 1008.
  EXPECT_LT(fields.tableOffset - before.size(), kCertificateAlignment);
  EXPECT_EQ(fields.tableOffset + fields.tableSize, first.size());
  // Undoes the signing on a copy: the tail is cut off, then the 4-byte checksum and the 8-byte
  // directory entry (offset and size of the table) are put back from the unsigned file. After that
  // not a single byte may differ.
  std::string restored = first.substr(0, before.size());
  restored.replace(fields.checksumOffset, 4, before.substr(fields.checksumOffset, 4));
  restored.replace(fields.directoryOffset, 8, before.substr(fields.directoryOffset, 8));
  // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
  EXPECT_TRUE(restored == before) << "the package's own bytes changed";
  EXPECT_EQ(first.substr(before.size(), fields.tableOffset - before.size()),
            std::string(fields.tableOffset - before.size(), '\0'));
  for (int k = 1; k < c.volumes; ++k) {
    char name[32];
    snprintf(name, sizeof name, "out/setup.%03d", k);
    EXPECT_TRUE(scratch.ReadFile(name) == unsignedVolumes[k]) << name;
  }
  EXPECT_EQ(OutputNames().size(), static_cast<size_t>(c.volumes) + 1);  // and the report

  // cgpack: whole, signed by the test signer over these bytes; the blocks
  // read as before.
  std::string reason;
  PackageSignatureInfo signature;
  ASSERT_TRUE(VerifyPackage(Setup(), &reason, &signature)) << reason;
  EXPECT_TRUE(signature.present);
  EXPECT_EQ(signature.authenticode.subject, Subject());
  EXPECT_EQ(signature.authenticode.digestName, "SHA256");
  // Both flags are needed: a digest that was never computed must not pass for one that matched.
  EXPECT_TRUE(signature.digestChecked && signature.digestMatches);
  PackageContents contents = ReadPackage(Setup());
  ASSERT_TRUE(contents.ok);
  EXPECT_EQ(contents.volumeCount, static_cast<uint32_t>(c.volumes));
  // Made again from the size and seed the fixture used, which shows that the data can still be
  // unpacked in full from the signed package.
  EXPECT_EQ(contents.Find("Src\\bin\\data.bin")->data, Noise(180000, 5));

  ProgramRun list = RunProgram({CG_CGPACK, "list", SetupHost()});
  EXPECT_EQ(list.status, 0) << list.output;
  // Subject and issuer are the same text because the test certificate is self-signed.
  EXPECT_NE(list.output.find("signature: " + Subject() + " (issued by " + Subject() + "), SHA256"),
            std::string::npos)
      << list.output;
  // The certificate is its own issuer, so it has to be named as the trusted one for the chain to
  // be accepted.
  ProgramRun verify =
      RunProgram({CG_CGPACK, "verify", "--ca", gKeys->Path("cert.pem"), SetupHost()});
  EXPECT_EQ(verify.status, 0) << verify.output;
  EXPECT_NE(verify.output.find("SHA256 digest of the package's bytes matches"), std::string::npos)
      << verify.output;
  EXPECT_NE(verify.output.find("osslsigncode verify: ok"), std::string::npos) << verify.output;
  // Asks osslsigncode directly as well, so that the verdict does not rest on cgpack's reading of
  // its answer.
  ProgramRun tool = RunProgram(
      {"osslsigncode", "verify", "-CAfile", gKeys->Path("cert.pem"), "-in", SetupHost()});
  EXPECT_EQ(tool.status, 0) << tool.output;
}

// The last argument names each test after its case, so the names must be unique and made of
// letters and digits. The same holds for the other tables below.
INSTANTIATE_TEST_SUITE_P(Packages, SignedVolumesTest,
                         ::testing::Values(VolumeCase{"OneVolume", nullptr, 1},
                                           VolumeCase{"FourVolumes", "80K", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SigningTest, ASignedPackageIsReproducibleWithAnRsaKey) {
  // An RSA signature is a function of the bytes signed (an ECDSA one is
  // not), and SOURCE_DATE_EPOCH fixes the signing time.
  ProgramRun key = RunProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                               "-keyout", scratch.Host("rsa.pem"), "-out",
                               scratch.Host("rsa-cert.pem"), "-days", "3", "-subj", "/CN=RSA"});
  ASSERT_EQ(key.status, 0) << key.output;
  std::vector<std::string> sign = {"--sign", scratch.Host("rsa-cert.pem"), scratch.Host("rsa.pem")};
  ASSERT_EQ(Cgbuild(sign).status, 0);
  std::string first = scratch.ReadFile("out/setup.exe");
  // Writes over the same setup.exe; the first result is already held in memory.
  ASSERT_EQ(Cgbuild(sign).status, 0);
  EXPECT_TRUE(scratch.ReadFile("out/setup.exe") == first);
}

TEST_F(SigningTest, ThePassphraseComesFromItsFileAndNeverReachesACommandLine) {
  // A program of that name before the real one on the PATH notes the
  // command line it is given, then runs the real one.
  scratch.MakeFolder("shim");
  // The script writes every argument on a line of its own, which lets the checks below match an
  // option together with its value. Its exec names the real tool by full path, as a search of the
  // PATH would find the script again.
  std::string shim = scratch.Host("shim/osslsigncode");
  scratch.WriteFile("shim\\osslsigncode", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> " +
                                              scratch.Host("shim/arguments.txt") +
                                              "\nexec /usr/bin/osslsigncode \"$@\"\n");
  // The PATH search only runs files with execute permission, so the script needs it before the
  // build.
  ASSERT_EQ(chmod(shim.c_str(), 0755), 0);
  // Copied into a string, since the pointer getenv returns may no longer hold once setenv changes
  // the variable.
  std::string path = getenv("PATH");
  setenv("PATH", (scratch.Host("shim") + ":" + path).c_str(), 1);
  ProgramRun run = Cgbuild({"--sign", gKeys->Path("secret-cert.pem"), gKeys->Path("secret.pem"),
                            "--sign-pass-file", gKeys->Path("pass.txt"), "--sign-url",
                            "https://example.com/signed"});
  // Restored before the first ASSERT, which would leave the test at once and pass the changed PATH
  // on to the tests after it.
  setenv("PATH", path.c_str(), 1);
  ASSERT_EQ(run.status, 0) << run.output;
  std::string arguments = scratch.ReadFile("shim/arguments.txt");
  // What the tool is given is the path of the passphrase file, directly after its option.
  EXPECT_NE(arguments.find("-readpass\n" + gKeys->Path("pass.txt") + "\n"), std::string::npos)
      << arguments;
  // The description comes from the project's Title, not from an option of this run.
  EXPECT_NE(arguments.find("-n\nSigned Demo\n"), std::string::npos) << arguments;
  EXPECT_NE(arguments.find("-i\nhttps://example.com/signed\n"), std::string::npos) << arguments;
  // Neither the tool's arguments nor anything cgbuild prints may contain the passphrase itself.
  EXPECT_EQ(arguments.find(kPassphrase), std::string::npos) << arguments;
  EXPECT_EQ(run.output.find(kPassphrase), std::string::npos) << run.output;
  std::string reason;
  PackageSignatureInfo signature;
  ASSERT_TRUE(VerifyPackage(Setup(), &reason, &signature)) << reason;
  EXPECT_EQ(signature.authenticode.subject, "/CN=Cargomaker Secret Signer");
}

// A signing that cannot be done: the build stops, says why, and leaves the
// old package and nothing else.
struct FailureCase {
  const char* name;
  // A function rather than a ready list: the table is filled in before any suite has made gKeys,
  // so the paths can only be asked for while a test runs.
  std::vector<std::string> (*options)();
  int status;
  // A part of the expected message, in the sources' code page; it goes through SystemToTerminal
  // before it is searched for in the program's UTF-8 output.
  const char* words;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// A failure reported by the signing tool ends cgbuild with 2, a certificate file that is not there
// with 1.
const FailureCase kFailures[] = {
    {"WrongPassphrase",
     [] {
       // Written when the test calls the function, into the keys' folder, and removed along with
       // it.
       FILE* wrong = fopen(gKeys->Path("wrong.txt").c_str(), "w");
       fputs("not it\n", wrong);
       fclose(wrong);
       return std::vector<std::string>{"--sign", gKeys->Path("secret-cert.pem"),
                                       gKeys->Path("secret.pem"), "--sign-pass-file",
                                       gKeys->Path("wrong.txt")};
     },
     2, "osslsigncode: Failed to decode private key file"},
    {"KeyOfAnotherCertificate",
     [] {
       // Both files are good in themselves and the key needs no passphrase, so what fails is the
       // match between them. Only the tool's name is expected, not its wording.
       return std::vector<std::string>{"--sign", gKeys->Path("secret-cert.pem"),
                                       gKeys->Path("key.pem")};
     },
     2, "osslsigncode: "},
    {"MissingCertificate",
     [] {
       // none.pem is never created, while the key exists, so the message must be about the
       // certificate.
       return std::vector<std::string>{"--sign", gKeys->Path("none.pem"), gKeys->Path("key.pem")};
     },
     1, "none.pem' 화일을 찾을 수 없습니다."},
};

class SigningFailureTest : public SigningTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SigningFailureTest, LeavesTheOldPackage) {
  // Any text will do as the old package, because the test only asks whether these bytes survive
  // the failed build.
  scratch.WriteFile("out\\setup.exe", "old package");
  ProgramRun run = Cgbuild(GetParam().options());
  EXPECT_EQ(run.status, GetParam().status) << run.output;
  EXPECT_NE(run.output.find(SystemToTerminal(GetParam().words)), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(SystemToTerminal("설치화일 만들기를 중단합니다.")), std::string::npos)
      << run.output;
  EXPECT_EQ(scratch.ReadFile("out/setup.exe"), "old package");
  // No further volume, report or half-made file may stand beside the old package, and the next
  // check asks the same of the scratch temp folder.
  EXPECT_EQ(OutputNames(), std::vector<std::string>({"setup.exe"}));
  EXPECT_TRUE(std::filesystem::is_empty(scratch.Host("temp")));
}

INSTANTIATE_TEST_SUITE_P(Signing, SigningFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A signing program that does not do its work: its exit status alone is
// not believed, the signed file must be this package with its table at
// the end and nothing else changed.
struct ToolCase {
  const char* name;
  const char* script;  // after the arguments are read into $in and $out
  const char* words;
};

void PrintTo(const ToolCase& c, std::ostream* out) { *out << c.name; }

// The scripts go from a tool that does nothing to one that nearly succeeds. The last signs with
// the real tool, then overwrites one byte at 65569 = 65536 + 17 + 16, the place BlockTimeChanged
// flips further down. conv=notrunc keeps dd from cutting the file off there, so only the contents
// give it away.
const ToolCase kTools[] = {
    {"WritesNothing", "exit 0", "osslsigncode: 서명한 화일을 만들지 않았습니다."},
    {"FailsWithoutAWord", "exit 3", "osslsigncode: 오류로 끝났습니다 (종료 코드 3)."},
    {"CopiesTheFileUnsigned", "cp \"$in\" \"$out\"", "서명한 결과가 올바른 설치화일이 아닙니다"},
    // The time in the first block's header, after signing.
    {"ChangesAByteAfterSigning",
     "/usr/bin/osslsigncode \"$@\" >/dev/null 2>&1 || exit 1\n"
     "printf '\\377' | dd of=\"$out\" bs=1 seek=65569 conv=notrunc 2>/dev/null",
     "서명한 결과가 올바른 설치화일이 아닙니다"},
};

class SigningToolFaultTest : public SigningTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(SigningToolFaultTest, IsRefusedAndTheOldPackageStays) {
  scratch.WriteFile("out\\setup.exe", "old package");
  scratch.MakeFolder("shim");
  // The loop keeps the previous argument in p: after "-in" the next word becomes $in, after "-out"
  // it becomes $out. It leaves "$@" as it was, so a script can still pass the whole command line
  // on.
  scratch.WriteFile("shim\\osslsigncode",
                    std::string("#!/bin/sh\nfor a; do case $p in -in) in=$a;; -out) out=$a;; esac; "
                                "p=$a; done\n") +
                        GetParam().script + "\n");
  ASSERT_EQ(chmod(scratch.Host("shim/osslsigncode").c_str(), 0755), 0);
  std::string path = getenv("PATH");
  setenv("PATH", (scratch.Host("shim") + ":" + path).c_str(), 1);
  ProgramRun run = Cgbuild(Sign());
  setenv("PATH", path.c_str(), 1);
  // The same status for every case, including those in which the tool itself ended with 0.
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find(SystemToTerminal(GetParam().words)), std::string::npos) << run.output;
  EXPECT_EQ(scratch.ReadFile("out/setup.exe"), "old package");
  EXPECT_EQ(OutputNames(), std::vector<std::string>({"setup.exe"}));
}

INSTANTIATE_TEST_SUITE_P(Tools, SigningToolFaultTest, ::testing::ValuesIn(kTools),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SigningTest, WithoutOsslsigncodeTheBuildIsRefusedBeforeAnythingIsWritten) {
  std::string path = getenv("PATH");
  // The PATH is replaced, not extended, by a folder that holds the project file and no
  // osslsigncode.
  setenv("PATH", scratch.Host("builder").c_str(), 1);
  ProgramRun run = Cgbuild(Sign());
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find(SystemToTerminal(
                "osslsigncode 프로그램이 있어야 하지만, PATH에서 찾을 수 없습니다.")),
            std::string::npos)
      << run.output;
  // Not even an unsigned package may be left behind, since the signature was asked for.
  EXPECT_TRUE(OutputNames().empty());
}

// What was done to a signed package after it was signed, and what verify
// says of it.
struct TamperCase {
  const char* name;
  // Changes the file's bytes in place. The fields are those of the intact file; dataEnd is the
  // size of the package without padding and table, so dataEnd - 1 is the last byte of its data.
  void (*tamper)(std::string* file, const PeSignatureFields& fields, uint32_t dataEnd);
  const char* words;
};

void PrintTo(const TamperCase& c, std::ostream* out) { *out << c.name; }

// Each case leaves the rest intact so that one particular check has to catch it. Appending or
// cutting breaks the rule that the table ends where the file does. In EntryLengthBeyondTheTable
// the third byte of the entry's little-endian length becomes 1, which makes the length at least
// 65536. NoSignatureInTheTable clears the first byte after the entry's head, where the signature's
// encoding starts.
const TamperCase kTampers[] = {
    {"BytesAppended", [](std::string* f, const PeSignatureFields&, uint32_t) { *f += "JUNK"; },
     "does not end with it right behind the package's bytes"},
    {"TableCut",
     [](std::string* f, const PeSignatureFields&, uint32_t) { f->resize(f->size() - 8); },
     "does not end with it right behind the package's bytes"},
    {"DataByteOfABlockChanged",
     [](std::string* f, const PeSignatureFields&, uint32_t dataEnd) { (*f)[dataEnd - 1] ^= 1; },
     "digest does not match the package's bytes"},
    // The time in the first block's header: its CRC still holds.
    {"BlockTimeChanged",
     [](std::string* f, const PeSignatureFields&, uint32_t) { (*f)[65536 + 17 + 16] ^= 1; },
     "digest does not match the package's bytes"},
    {"EntryLengthBeyondTheTable",
     [](std::string* f, const PeSignatureFields& fields, uint32_t) {
       (*f)[fields.tableOffset + 2] = 1;
     },
     "is damaged"},
    {"NoSignatureInTheTable",
     [](std::string* f, const PeSignatureFields& fields, uint32_t) {
       (*f)[fields.tableOffset + kCertificateEntryHeadSize] = 0;
     },
     "the signature cannot be read"},
};

class TamperedTest : public SigningTest, public ::testing::WithParamInterface<TamperCase> {};

TEST_P(TamperedTest, VerifyRefusesIt) {
  ASSERT_EQ(Cgbuild(Sign()).status, 0);
  std::string reason;
  // The package must verify before it is changed; otherwise the refusal below would prove nothing.
  ASSERT_TRUE(VerifyPackage(Setup(), &reason)) << reason;
  // The size is read while the package is still whole, and Fields too works on the bytes from
  // before the change.
  PackageContents contents = ReadPackage(Setup());
  std::string file = scratch.ReadFile("out/setup.exe");
  GetParam().tamper(&file, Fields(file), contents.totalSize);
  scratch.WriteFile("out\\setup.exe", file);
  EXPECT_FALSE(VerifyPackage(Setup(), &reason));
  // The words tie the refusal to the intended check, as a package refused for another reason would
  // also return false.
  EXPECT_NE(reason.find(GetParam().words), std::string::npos) << reason;
  ProgramRun verify = RunProgram({CG_CGPACK, "verify", SetupHost()});
  EXPECT_EQ(verify.status, 1) << verify.output;
}

INSTANTIATE_TEST_SUITE_P(Signed, TamperedTest, ::testing::ValuesIn(kTampers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SigningTest, AnUntrustedSignerFailsOsslsigncodesVerification) {
  // The package itself is not touched, so the digest still matches; what is missing compared with
  // the accepted run above is the --ca option.
  ASSERT_EQ(Cgbuild(Sign()).status, 0);
  // Without the test certificate as the trusted one, the chain ends in a
  // certificate nobody trusts.
  ProgramRun verify = RunProgram({CG_CGPACK, "verify", SetupHost()});
  // An intact package from an untrusted signer ends with the same status as a changed one, so only
  // the text tells them apart.
  EXPECT_EQ(verify.status, 1) << verify.output;
  EXPECT_NE(verify.output.find("the signature does not verify with osslsigncode: "),
            std::string::npos)
      << verify.output;
}

}  // namespace
}  // namespace test
}  // namespace cg
