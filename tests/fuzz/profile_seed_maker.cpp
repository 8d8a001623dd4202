// Seeds of the profile and record fuzz targets: a project store and an
// install information file written through the profile operations, a few
// files of odd shape written by hand, each with a script that reaches their
// names; and records of each kind the runtime parses.
//
//   profile_seed_maker PROFILE-SEED-FOLDER RECORD-SEED-FOLDER SCRATCH-FOLDER
#include <stdio.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "container/format.h"
#include "platform/host_path.h"
#include "settings/profile.h"
#include "tests/fuzz/profile_input.h"

namespace {

using cg::fuzz::LiteralArgument;
using cg::fuzz::NameArgument;

bool Save(const std::string& path, const std::string& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The file is closed even after a short write, and a failing close counts too, since buffered
  // bytes may reach the disk only then.
  return fclose(f) == 0 && ok;
}

// A file that cannot be opened gives an empty string, which main reports as a missing seed.
std::string Load(const std::string& path) {
  std::string bytes;
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) return bytes;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, got);
  fclose(f);
  return bytes;
}

// Every operation once on the names of the file, then new names.
std::string Script() {
  // The first byte of each piece is the value of a ProfileOp, so a reordered enum changes what the
  // script does. Reads come before writes and deletions and so meet the image as it was saved. The
  // eleven operations stay within the sixteen steps the fuzz target runs.
  std::string s;
  // A char joined to a std::string keeps the zero byte; the literal "\0" would add nothing. The
  // target numbers section names first, then keys, and wraps at the end: with four sections,
  // number 1 is the second section's name and number 4 the first key. The last byte is an index
  // into kReadSizes, where entry 1 is 2.
  s += '\0' + NameArgument(0) + NameArgument(1) + '\1';  // read, size 2
  s += '\1' + NameArgument(0) + NameArgument(2);         // number
  s += '\2' + NameArgument(0) + NameArgument(3);         // key test
  s += '\3' + NameArgument(0) + '\4';                    // key names, 5
  // One side has to be a std::string: '\4' + '\2' alone would add up to the single byte 6.
  s += std::string(1, '\4') + '\2';                      // section names, 3
  s += '\5' + NameArgument(0) + NameArgument(1) + LiteralArgument("\"q\"");
  s += '\5' + NameArgument(1) + LiteralArgument("NewKey") + LiteralArgument("value 1");
  s += '\6' + NameArgument(0) + NameArgument(2);  // delete key
  s += '\7' + NameArgument(1);                    // delete section
  // Word takes the low byte first, so ff ff ff 7f is 0x7fffffff, or 2147483647, the largest number
  // WriteInteger is given.
  s += '\x08' + LiteralArgument("Numbers") + LiteralArgument("n") +
       std::string("\xff\xff\xff\x7f", 4);
  // Reads back the number just written, with a buffer that has room for the final zero alone.
  s += '\0' + LiteralArgument("Numbers") + LiteralArgument("n") + '\0';  // read, size 1
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: profile_seed_maker PROFILE-SEEDS RECORD-SEEDS SCRATCH\n");
    return 2;
  }
  std::string seeds = argv[1], records = argv[2], scratch = argv[3];
  // The result is not looked at, because the folder may exist from an earlier run.
  mkdir(scratch.c_str(), 0700);
  std::string storeHost = scratch + "/CargoMkr.prj";
  std::string infoHost = scratch + "/install.inf";
  // Keys left by an earlier run would otherwise stay in the file and get into the seed.
  remove(storeHost.c_str());
  remove(infoHost.c_str());
  char store[260], info[260];
  // The profile operations take the Windows form of a path, while remove and Load take the host
  // form; both name the same file.
  if (!cg::WindowsPathFromHost(storeHost.c_str(), store, sizeof store) ||
      !cg::WindowsPathFromHost(infoHost.c_str(), info, sizeof info)) {
    fprintf(stderr, "profile_seed_maker: cannot name %s\n", scratch.c_str());
    return 1;
  }
  // A store as the builder keeps it: the skeleton and two projects.
  cg::WriteText("Main", "XPos", "120", store);
  cg::WriteText("Main", "YPos", "80", store);
  cg::WriteText("Main", "ActiveProject", "Project2", store);
  cg::WriteText("Projects", "Project1", "메모장 설치", store);
  cg::WriteText("Projects", "Project2", "Viewer", store);
  cg::WriteText("Project1", "Title", "메모장", store);
  cg::WriteText("Project1", "InstallDir", "{ProgramFiles}\\Memo", store);
  cg::WriteInteger("Project1", "FileCount", 2, store);
  cg::WriteText("Project1", "File1", "C:\\Dist\\memo.exe,{InstallDir},1,0", store);
  cg::WriteText("Project2", "Title", "'quoted'", store);
  cg::WriteFlag("Project2", "Reboot", 1, store);
  // An install information file as a build writes it.
  cg::WriteText("Setup", "Title", "Viewer 2.0", info);
  cg::WriteInteger("Shortcut", "ShortcutCount", 1, info);
  cg::WriteText("Shortcut", "Shortcut1",
                "Viewer,{InstallDir}\\viewer.exe,{ProgramMenu}\\Viewer,{InstallDir},,/s", info);
  cg::WriteText("Registry", "Registry1", "0,1,2,Software\\Viewer,Path,1,{InstallDir}", info);
  cg::WriteText("Ini", "Ini1", "0,0,{WinDir}\\viewer.ini,Options,Lang,ko", info);

  struct Seed {
    const char* name;
    std::string image;
  };
  // The two written files are loaded here, so all writes to store and info must come before this
  // list.
  std::vector<Seed> list = {
      {"store", Load(storeHost)},
      {"install-info", Load(infoHost)},
      {"carriage-returns", "[A]\rk=1\rj=2\r[B]\rx=y"},
      {"duplicates", "[S]\r\nk=1\r\nk=2\r\nk\r\n[s]\r\nk=3\r\n"},
      {"odd-lines", " [ Sp ] tail\n;c=1\n=v\nnovalue\n  a = \"b\" \n[]\n[x\n"},
  };
  int failed = 0;
  for (const Seed& seed : list) {
    // An empty image means that a file was not written or not readable, so it counts as a failure.
    // The loop goes on, so one run reports every seed that is missing.
    if (seed.image.empty() || !Save(seeds + "/" + seed.name + ".seed",
                                    cg::fuzz::EncodeProfileInput(seed.image, Script()))) {
      fprintf(stderr, "profile_seed_maker: no seed %s\n", seed.name);
      failed = 1;
    }
  }

  // Records: the parser's number (see uninstall_records_fuzzer.cpp), then
  // its input.
  struct Record {
    const char* name;
    unsigned char parser;
    std::string bytes;
  };
  // The signature is copied by its size, not up to a zero byte.
  std::string head(cg::kUninstallSignature, cg::kUninstallSignatureSize);
  // The ten characters of the title and 250 zeros make 260 bytes, so the final 1 stands 260 bytes
  // after the signature. A title of another length needs another count of zeros.
  head += "Viewer 2.0" + std::string(250, '\0') + '\1';
  // The byte before a path is the path's length, such as 0x0a before the ten characters of
  // C:\WINDOWS, and must change with it. It stands in a literal of its own because C is a hex
  // digit and would be read as part of the escape.
  std::vector<Record> recordSeeds = {
      {"shortcut", 0, "Viewer,{InstallDir}\\viewer.exe,{ProgramMenu}\\Viewer,{InstallDir},,/s,x"},
      {"misc-file", 6, "{WinSysDir}\\a,b.dll,1,0,1,1,0"},
      {"registry", 12, "0,1,2,Software\\Viewer,Bytes,3,0x01 02,ff;-1"},
      {"ini", 18, "0,0,{WinDir}\\viewer.ini,Options,Lang,ko"},
      {"misc-entry", 1, "C:\\Program Files\\Viewer\\a,b.dll,0,1,0,0,1"},
      {"subkey-entry", 7, "2,Software\\Viewer"},
      {"value-entry", 13, "HKLM,Software\\Viewer,Path"},
      {"ini-file-entry", 19, "C:\\WINDOWS\\viewer.ini,1"},
      {"ini-key-entry", 25, "C:\\WINDOWS\\viewer.ini,Options,Lang"},
      {"head", 2, head},
      {"source-files", 3,
       std::string("\x08") + "\x0a"
                             "C:\\a\\b.txt"
                             "\x07"
                             "C:\\x.d*"},
      {"folder-words", 4,
       std::string("\x03"
                   "C:\\"
                   "\x0a"
                   "C:\\WINDOWS") +
           std::string(17, '\0') + "{InstallDir}\\bin;{WinDir}\\x {{}{}} {DeskTop}"},
      {"pending-delete", 5,
       std::string("\x0c"
                   "C:\\APP~1.EXE") +
           "[rename]\r\nNUL=C:\\OLD.EXE\r\n***=C:\\APP~1.EXE\r\n"},
  };
  for (const Record& r : recordSeeds) {
    if (!Save(records + "/" + r.name + ".seed",
              std::string(1, static_cast<char>(r.parser)) + r.bytes)) {
      fprintf(stderr, "profile_seed_maker: no seed %s\n", r.name);
      failed = 1;
    }
  }
  return failed;
}
