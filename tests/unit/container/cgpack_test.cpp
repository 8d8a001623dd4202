// cgpack on packages written by the real writer: verify accepts every good
// one and names the first fault of each damaged one; list and extract; and
// the program itself with its exit codes.
#include "builder/cli/cgpack/package_inspect.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include "platform/host_path.h"
#endif

#include <gtest/gtest.h>

#include "container/format.h"
#include "tests/support/package_fixture.h"

namespace cg {
namespace test {
namespace {

// Offset of the first block's header in setup.exe. From here the damage cases reach the tag at 0,
// the uncompressed size at 4, the CRC at 12 and the name at 29.
const uint32_t kHead = kModuleSize + kPackageHeaderSize;

// Builds the head in a buffer of zeros, so the bytes after the title stay zero and end it. The
// title is copied without a length check and must fit its field.
std::string UninstallHead(const std::string& title, uint8_t language) {
  std::string head(kUninstallHeadSize, '\0');
  memcpy(&head[0], kUninstallSignature, kUninstallSignatureSize);
  memcpy(&head[kUninstallTitleOffset], title.data(), title.size());
  head[kUninstallLanguageOffset] = static_cast<char>(language);
  return head;
}

// An uninstall information file: the 270-byte head, then single-volume blocks.
void WriteUninstallFile(const std::string& path, const std::vector<BlockSpec>& blocks) {
  PackageSpec spec;
  // The writer leaves this much room at the front and puts the package header after it. The real
  // head is copied over that room once the package is finished.
  spec.headSize = kUninstallHeadSize;
  spec.sink = StoredDeflateSink();
  spec.blocks = blocks;
  // An ASSERT leaves only this helper, not the test that called it, and it needs a function that
  // returns void.
  ASSERT_TRUE(WritePackage(path, spec));
  Bytes b = ReadWhole(path);
  std::string head = UninstallHead("\xBC\xB3\xC4\xA1 Title", 1);  // "설치 Title"
  memcpy(b.data(), head.data(), head.size());
  WriteWhole(path, b);
}

TEST(Cgpack, VerifyAcceptsEveryPackageTheWriterMakes) {
  struct Case {
    const char* label;
    const DeflateSink* sink;
    uint32_t volumeSize;
  } cases[] = {
      {"zlib, one volume", ZlibDeflateSink(), kSingleVolume},
      {"stored, one volume", StoredDeflateSink(), kSingleVolume},
      {"zlib, volumes of 70000", ZlibDeflateSink(), 70000},
      {"stored, volumes of 65553", StoredDeflateSink(), kHead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string setup = Join(CaseFolder(), "setup.exe");
    PackageSpec spec;
    spec.sink = c.sink;
    // A volume size of kHead is the tight case: setup.exe then holds just the module and the
    // package header, and the first block begins in the next volume.
    spec.volumeSize = c.volumeSize;
    spec.blocks = MixedBlocks();
    ASSERT_TRUE(WritePackage(setup, spec));
    std::string reason;
    EXPECT_TRUE(VerifyPackage(setup, &reason)) << reason;
  }
  std::string empty = Join(CaseFolder(), "empty.exe");
  // A package without blocks is valid too.
  ASSERT_TRUE(WritePackage(empty, PackageSpec()));
  std::string reason;
  EXPECT_TRUE(VerifyPackage(empty, &reason)) << reason;
  std::string inf = Join(CaseFolder(), "CGU1.inf");
  WriteUninstallFile(inf, {{"CGUI", Pattern(900, 1, false)}, {"CGFL", Pattern(80, 2, true)}});
  EXPECT_TRUE(VerifyPackage(inf, &reason)) << reason;
}

// Damage to a good three-volume package (a 4,000-byte stored first block,
// then the mixed blocks), and a word of the reason each must give.
TEST(Cgpack, VerifyRejectsEachDamagedVariantWithOneLine) {
  // The lambdas below capture nothing, so they convert to this plain function pointer.
  typedef void (*Damage)(const std::string& setup);
  struct Case {
    const char* label;
    Damage damage;
    const char* expected;
  } cases[] = {
      {"package tag",
       [](const std::string& s) {
         Bytes b = ReadWhole(s);
         b[kModuleSize] = 'X';
         WriteWhole(s, b);
       },
       "no package header"},
      {"total size",
       [](const std::string& s) {
         Bytes b = ReadWhole(s);
         // The header keeps the total size at offset 4. One more than the files really add up to
         // is enough to be refused.
         PutLe32(&b, kModuleSize + 4, Le32(b, kModuleSize + 4) + 1);
         WriteWhole(s, b);
       },
       "header says"},
      {"volume count",
       [](const std::string& s) {
         Bytes b = ReadWhole(s);
         // The volume count is a single byte at offset 12. With 4 claimed instead of 3, setup.002
         // is no longer the last volume and would have to be full, which its 20340 bytes are not.
         b[kModuleSize + 12] = 4;
         WriteWhole(s, b);
       },
       "setup.002 has 20340 bytes, not 150000"},
      {"block count one more",
       [](const std::string& s) {
         Bytes b = ReadWhole(s);
         // The block count follows the one-byte volume count, at offset 13. The package has ten
         // blocks, so the check goes on to look for an eleventh header and finds none.
         PutLe32(&b, kModuleSize + 13, Le32(b, kModuleSize + 13) + 1);
         WriteWhole(s, b);
       },
       "header of block 11"},
      {"block tag",
       [](const std::string& s) {
         Bytes b = ReadWhole(s);
         b[kHead + 2] = 'x';
         WriteWhole(s, b);
       },
       "header of block 1"},
      {"stored CRC",
       [](const std::string& s) {
         Bytes b = ReadWhole(s);
         // The data is untouched here; the next case does the reverse and leaves the CRC alone.
         // Both must give the same reason.
         b[kHead + 12] ^= 0x10;
         WriteWhole(s, b);
       },
       "CRC does not match"},
      {"data byte",
       [](const std::string& s) {
         Bytes b = ReadWhole(s);
         // Past the 29 fixed header bytes come the 4 of the name CGXX and the 5 that open a stored
         // deflate block. The data follows, with its last byte at 3999.
         b[kHead + 29 + 4 + 5 + 3999] ^= 0x01;  // the last stored data byte of block 1
         WriteWhole(s, b);
       },
       "CRC does not match"},
      {"uncompressed size one more",
       [](const std::string& s) {
         Bytes b = ReadWhole(s);
         // The block really has 4000 bytes, so the stream runs out before the 4001st can be
         // delivered.
         PutLe32(&b, kHead + 4, 4001);
         WriteWhole(s, b);
       },
       "data cannot be inflated"},
      {"uncompressed size one less",
       [](const std::string& s) {
         Bytes b = ReadWhole(s);
         // One byte too few is the other side: 3999 bytes come out without an error, but the
         // stream is not finished there, so its end does not fall where it should.
         PutLe32(&b, kHead + 4, 3999);
         WriteWhole(s, b);
       },
       "does not end where"},
      {"missing volume", [](const std::string& s) { Remove(VolumeName(s, 2)); }, "missing"},
      {"last volume cut short",
       [](const std::string& s) {
         Bytes b = ReadWhole(VolumeName(s, 2));
         // The last volume may be shorter than the volume size, so a lost byte shows only against
         // the total in the header.
         b.pop_back();
         WriteWhole(VolumeName(s, 2), b);
       },
       "header says"},
      {"middle volume cut short",
       [](const std::string& s) {
         Bytes b = ReadWhole(VolumeName(s, 1));
         // A volume before the last must have exactly the volume size, so this is told from the
         // size of the one file, with a reason different from that for the last volume.
         b.pop_back();
         WriteWhole(VolumeName(s, 1), b);
       },
       "bytes, not"},
      {"unfinished package",
       [](const std::string& s) {
         Bytes b = ReadWhole(s);
         // A header of zeros counts as no header at all, the same reason as for a wrong package
         // tag.
         memset(&b[kModuleSize], 0, kPackageHeaderSize);
         WriteWhole(s, b);
       },
       "no package header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string setup = Join(CaseFolder(), "setup.exe");
    PackageSpec spec;
    spec.volumeSize = 150000;
    spec.blocks = MixedBlocks();
    // Put first so that its header lies at kHead and its size is known, which the fixed offsets
    // above depend on.
    spec.blocks.insert(spec.blocks.begin(), BlockSpec{"CGXX", Pattern(4000, 3, true)});
    // Stored data keeps each byte as it is, so one changed byte in the file is one changed byte in
    // the block and cannot upset the inflating.
    spec.sink = StoredDeflateSink();
    // The largest length a stored deflate block can have. The 4000 bytes of the first block
    // therefore lie in one piece with a single 5-byte opening.
    spec.pieceSize = 65535;
    ASSERT_TRUE(WritePackage(setup, spec));
    // The cases count on exactly three volumes: index 1 must be a full middle one and index 2 the
    // short last one.
    ASSERT_TRUE(Exists(VolumeName(setup, 2)));
    ASSERT_FALSE(Exists(VolumeName(setup, 3)));
    std::string reason;
    // The package must pass before it is damaged, or the reason found afterwards could come from
    // something else.
    ASSERT_TRUE(VerifyPackage(setup, &reason)) << reason;
    c.damage(setup);
    EXPECT_FALSE(VerifyPackage(setup, &reason));
    EXPECT_NE(std::string::npos, reason.find(c.expected)) << reason;
    EXPECT_EQ(std::string::npos, reason.find('\n')) << reason;
  }
}

TEST(Cgpack, ListGivesOneLinePerBlock) {
  std::string setup = Join(CaseFolder(), "setup.exe");
  PackageSpec spec;
  spec.volumeSize = 70000;
  spec.blocks = MixedBlocks();
  ASSERT_TRUE(WritePackage(setup, spec));
  std::vector<BlockListing> blocks;
  std::string reason;
  ASSERT_TRUE(ListBlocks(setup, &blocks, &reason)) << reason;
  ASSERT_EQ(spec.blocks.size(), blocks.size());
  for (size_t i = 0; i < blocks.size(); ++i) {
    // Blocks are numbered from 1, as in the reasons that verify gives.
    EXPECT_EQ(i + 1, blocks[i].number);
    EXPECT_EQ(spec.blocks[i].name, blocks[i].name);
    EXPECT_EQ(spec.blocks[i].data.size(), blocks[i].uncompressedSize);
  }
  // A version is two 32-bit words of two 16-bit parts each: 0x00020007 and 0x00000001 print as
  // 2.7.0.1. A time of 0 and a version of kNoVersion print as a dash, and the CRC is filled with
  // zeros to eight digits.
  struct Case {
    BlockListing block;
    const char* line;
  } cases[] = {
      {{1, "CGII", 700, 321, 0x1A2B3C4D, 0, kNoVersion, kNoVersion},
       "   1         700         321  1A2B3C4D  -                    -                CGII"},
      {{12, "Src\\a.exe", 5, 7, 0xF, 0x5A8C6123, 0x00020007, 0x00000001},
       "  12           5           7  0000000F  2025-04-12 12:09:06  2.7.0.1          Src\\a.exe"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line, FormatListing(c.block));
}

TEST(Cgpack, ListReadsAnUninstallInformationFile) {
  std::string inf = Join(CaseFolder(), "CGU7.inf");
  WriteUninstallFile(inf, {{"CGUI", Pattern(900, 1, false)}, {"CGFL", Pattern(80, 2, true)}});
  PackageLayout layout;
  std::string reason;
  ASSERT_TRUE(DetectLayout(inf, &layout, &reason));
  EXPECT_TRUE(layout.uninstallFile);
  // The package header starts right behind the head, so block offsets in such a file count from
  // there and not from kModuleSize.
  EXPECT_EQ(kUninstallHeadSize, layout.headerOffset);
  EXPECT_EQ("\xBC\xB3\xC4\xA1 Title", layout.title);
  EXPECT_EQ(1, layout.language);
  std::vector<BlockListing> blocks;
  ASSERT_TRUE(ListBlocks(inf, &blocks, &reason)) << reason;
  ASSERT_EQ(2u, blocks.size());
  EXPECT_EQ("CGFL", blocks[1].name);
  // A head cut inside the title is not taken for a package.
  Bytes b = ReadWhole(inf);
  b.resize(100);
  WriteWhole(inf, b);
  EXPECT_FALSE(DetectLayout(inf, &layout, &reason));
}

// The mixed blocks without the one whose 244-byte name makes a path longer
// than a path buffer holds once it is below a folder.
std::vector<BlockSpec> ExtractableBlocks() {
  std::vector<BlockSpec> blocks = MixedBlocks();
  // The blocks that stay keep their order, which the program test relies on when it takes index 4
  // for Src\readme.txt.
  blocks.erase(std::remove_if(blocks.begin(), blocks.end(),
                              [](const BlockSpec& b) { return b.name.size() > 100; }),
               blocks.end());
  return blocks;
}

TEST(Cgpack, ExtractMakesFilesAndFolders) {
  std::string folder = CaseFolder();
  std::string setup = Join(folder, "setup.exe");
  PackageSpec spec;
  spec.volumeSize = 80000;
  spec.blocks = ExtractableBlocks();
  // A trailing backslash marks a folder. This one is nested and empty, so no file in it could
  // bring it about.
  spec.blocks.push_back({"Src\\deep\\er\\", Bytes()});
  ASSERT_TRUE(WritePackage(setup, spec));
  std::string out = Join(folder, "out");
  std::string reason;
  ASSERT_TRUE(ExtractPackage(setup, out, &reason)) << reason;
  for (const BlockSpec& b : spec.blocks) {
    SCOPED_TRACE(b.name);
    if (b.name.back() == '\\') {
      // A folder: a file can be made inside it.
      std::string probe = Join(out, b.name + "probe");
      WriteWhole(probe, Bytes(1, 1));
      EXPECT_TRUE(Exists(probe));
    } else {
      EXPECT_TRUE(ReadWhole(Join(out, b.name)) == b.data);
    }
  }
}

// The names climb out with dots, start at a drive or at the root, hold an empty or single-dot part
// or a colon, or are empty. Device names count in upper or lower case, with an extension, and as a
// folder part, as in LPT1\x.
TEST(Cgpack, ExtractRefusesNamesOutsideTheFolderAndDeviceNames) {
  const char* names[] = {"..\\evil.txt",
                         "Src\\..\\..\\evil.txt",
                         "C:\\evil.txt",
                         "\\evil.txt",
                         "Src\\\\evil.txt",
                         "a:b",
                         "",
                         "Src\\.\\x",
                         "Src\\con",
                         "Src\\Nul.txt",
                         "LPT1\\x",
                         "Src\\com9.log"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    std::string folder = CaseFolder();
    std::string setup = Join(folder, "setup.exe");
    PackageSpec spec;
    // A good block comes first: it must not be written either, so the names have to be checked
    // before any extraction starts.
    spec.blocks = {{"CGII", Pattern(10, 1, false)}, {name, Pattern(10, 2, false)}};
    ASSERT_TRUE(WritePackage(setup, spec));
    // With the folder out in place, ..\evil.txt would land beside it, which is where the last
    // check looks.
    MakeFolder(Join(folder, "out"));
    std::string reason;
    EXPECT_FALSE(ExtractPackage(setup, Join(folder, "out"), &reason));
    EXPECT_NE(std::string::npos, reason.find("nothing was extracted")) << reason;
    EXPECT_FALSE(Exists(Join(folder, "out\\CGII")));
    EXPECT_FALSE(Exists(Join(folder, "evil.txt")));
  }
}

// The program itself: exit codes and what it prints.
struct RunResult {
  // Stays -1 when the program could not be started or did not exit by itself, a value that none of
  // the tests expect.
  int exitCode = -1;
  std::string output;
};

// Runs the program with both output streams sent to one file in scratch, then reads that file
// back. Arguments are put in quotes but not escaped, so they must not hold quotes themselves.
RunResult RunCgpack(const std::vector<std::string>& windowsArgs, const std::string& scratch) {
  RunResult result;
  std::string outputFile = Join(scratch, "cgpack-output.txt");
#ifdef _WIN32
  // The program lies in the build tree, which Wine shows as drive Z:.
  std::string program = std::string("Z:") + CGPACK_PATH;
  for (char& c : program) {
    if (c == '/') c = '\\';
  }
  std::string command = "\"" + program + "\"";
  for (const std::string& a : windowsArgs) command += " \"" + a + "\"";
  // The handle must be inheritable, and CreateProcessA must be told to pass handles on, or the
  // program could not write to the file.
  SECURITY_ATTRIBUTES inherit = {sizeof(inherit), 0, TRUE};
  HANDLE out = CreateFileA(outputFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                           CREATE_ALWAYS, 0, 0);
  STARTUPINFOA start = {};
  start.cb = sizeof(start);
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdOutput = out;
  start.hStdError = out;
  PROCESS_INFORMATION process;
  // CreateProcessA takes the command line as a writable buffer, so the string is copied and given
  // its closing zero.
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  if (CreateProcessA(0, line.data(), 0, 0, TRUE, 0, 0, 0, &start, &process)) {
    // The exit code is final only after the process has ended; asked earlier, Windows would answer
    // that it is still running.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    result.exitCode = static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  // Closed before the output is read back, so that this open write handle cannot stand in the way.
  CloseHandle(out);
#else
  // Uses EXPECT because an ASSERT cannot be used in a function that returns a value.
  auto host = [](const std::string& path) {
    char out[4096];
    EXPECT_TRUE(HostPathFromWindows(path.c_str(), out, sizeof(out)));
    return std::string(out);
  };
  std::string command = "'" CGPACK_PATH "'";
  for (const std::string& a : windowsArgs) {
    // Only arguments with a backslash are taken for paths and converted; words such as list and
    // verify pass unchanged.
    command += " '" + (a.find('\\') != std::string::npos ? host(a) : a) + "'";
  }
  command += " >'" + host(outputFile) + "' 2>&1";
  int status = system(command.c_str());
  // system returns a wait status, not the exit code, so the code has to be taken out of it; an end
  // by signal gives -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  Bytes bytes = ReadWhole(outputFile);
  result.output.assign(bytes.begin(), bytes.end());
  return result;
}

TEST(CgpackProgram, ExitCodesAndOutput) {
  std::string folder = CaseFolder();
  std::string setup = Join(folder, "setup.exe");
  PackageSpec spec;
  spec.volumeSize = 70000;
  spec.blocks = ExtractableBlocks();
  spec.blocks.push_back({"Src\\\xBC\xB3\xC4\xA1.txt", Pattern(20, 5, false)});  // "설치"
  ASSERT_TRUE(WritePackage(setup, spec));

  RunResult list = RunCgpack({"list", setup}, folder);
  EXPECT_EQ(0, list.exitCode) << list.output;
  size_t lines = 0;
  // The list has no heading or total line, so the line count equals the block count.
  for (char c : list.output) lines += c == '\n';
  EXPECT_EQ(spec.blocks.size(), lines) << list.output;
  EXPECT_NE(std::string::npos, list.output.find("Src\\bin\\app.exe")) << list.output;
  // Block names reach the terminal in UTF-8.
  EXPECT_NE(std::string::npos, list.output.find("Src\\\xEC\x84\xA4\xEC\xB9\x98.txt"))
      << list.output;

  RunResult verify = RunCgpack({"verify", setup}, folder);
  EXPECT_EQ(0, verify.exitCode) << verify.output;

  RunResult extract = RunCgpack({"extract", setup, Join(folder, "out")}, folder);
  EXPECT_EQ(0, extract.exitCode) << extract.output;
  EXPECT_TRUE(ReadWhole(Join(folder, "out\\Src\\readme.txt")) == spec.blocks[4].data);
  EXPECT_TRUE(ReadWhole(Join(folder, "out\\Src\\\xBC\xB3\xC4\xA1.txt")) == spec.blocks.back().data);

  // Done last, because list and extract above need the whole package.
  Remove(VolumeName(setup, 1));
  // A bad package gives exit code 1 and a single line of output. A wrong command line, with a
  // missing argument or an unknown command, gives 2.
  RunResult broken = RunCgpack({"verify", setup}, folder);
  EXPECT_EQ(1, broken.exitCode) << broken.output;
  EXPECT_NE(std::string::npos, broken.output.find("missing")) << broken.output;
  EXPECT_EQ(1u, std::count(broken.output.begin(), broken.output.end(), '\n')) << broken.output;

  EXPECT_EQ(2, RunCgpack({"verify"}, folder).exitCode);
  EXPECT_EQ(2, RunCgpack({"unpack", setup}, folder).exitCode);
}

}  // namespace
}  // namespace test
}  // namespace cg

namespace cg {
namespace test {
namespace {

// An escape byte in a name could otherwise change the colours of the terminal that shows the list.
// Control bytes become \x and two upper-case digits, while the name's own backslashes stay single.
TEST(Cgpack, NamesWithControlCharactersAreShownEscaped) {
  std::string setup = Join(CaseFolder(), "setup.exe");
  PackageSpec spec;
  spec.blocks = {{"CGII", Pattern(10, 1, false)},
                 {"Src\\red\x1b[31mtext\x07.txt", Pattern(5, 2, false)}};
  ASSERT_TRUE(WritePackage(setup, spec));
  std::vector<BlockListing> blocks;
  std::string reason;
  ASSERT_TRUE(ListBlocks(setup, &blocks, &reason)) << reason;
  ASSERT_EQ(blocks.size(), 2u);
  std::string line = FormatListing(blocks[1]);
  EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
  EXPECT_NE(line.find("Src\\red\\x1B[31mtext\\x07.txt"), std::string::npos) << line;
}

TEST(Cgpack, ExtractRefusesWhatVerifyRejectsAndWritesNothing) {
  std::string folder = CaseFolder();
  std::string setup = Join(folder, "setup.exe");
  PackageSpec spec;
  spec.blocks = {{"CGII", Pattern(10, 1, false)},
                 {"Src\\first.txt", Pattern(3000, 2, false)},
                 {"Src\\second.txt", Pattern(3000, 3, true)}};
  ASSERT_TRUE(WritePackage(setup, spec));
  // The last block's data damaged: the first files would extract whole.
  Bytes bytes = ReadWhole(setup);
  // Twenty bytes from the end lies within the last block, behind two blocks that are still good.
  bytes[bytes.size() - 20] ^= 0x5A;
  WriteWhole(setup, bytes);
  std::string reason;
  EXPECT_FALSE(VerifyPackage(setup, &reason));
  std::string out = Join(folder, "out");
  EXPECT_FALSE(ExtractPackage(setup, out, &reason));
  EXPECT_NE(reason.find("nothing was extracted"), std::string::npos) << reason;
  // The folder itself must not appear, so the check of the whole package comes before the folder
  // is made.
  EXPECT_FALSE(Exists(out));
}

}  // namespace
}  // namespace test
}  // namespace cg
