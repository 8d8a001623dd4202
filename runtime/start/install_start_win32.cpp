#include "runtime/start/install_start.h"

#include <stdio.h>
#include <windows.h>
#include <objbase.h>
#include <zlib.h>

#include "container/package_reader.h"
#include "runtime/block_services.h"
#include "runtime/rules/bounded_copy.h"
#include "runtime/session/run_state.h"
#include "runtime/start/main_window.h"
#include "runtime/start/temp_files.h"
#include "runtime/texts/english_messages.h"
#include "runtime/ui/message_box.h"
#include "runtime/volumes/volume_prompt.h"

namespace cg {

namespace {

const uint32_t kPackageOffset = 65536;

// zlib builds its fixed Huffman tables and the CRC table on first use; doing
// that here, on the main thread, keeps the worker threads from racing on them.
void WarmInflateTables() {
  static const unsigned char kEmptyFixedBlock[] = {0x03, 0x00};
  unsigned char out[1];
  z_stream stream;
  for (unsigned i = 0; i < sizeof stream; ++i) reinterpret_cast<char*>(&stream)[i] = 0;
  if (inflateInit2(&stream, -15) != Z_OK) return;
  stream.next_in = const_cast<unsigned char*>(kEmptyFixedBlock);
  stream.avail_in = sizeof kEmptyFixedBlock;
  stream.next_out = out;
  stream.avail_out = sizeof out;
  inflate(&stream, Z_SYNC_FLUSH);
  inflateEnd(&stream);
  crc32(0, out, 0);
}

// Opens the package, checks the first volume's length and writes the first
// block, which must be the install information, to its temporary copy.
PackageReader* ReadInstallInformation(const char* packagePath, InstallTempFiles* files) {
  PackageReader* reader = OpenPackage(packagePath, kPackageOffset);
  if (!reader) return 0;
  SetVolumePrompt(VolumePrompt);
  if (FirstVolumeLengthOk(reader) && BlockNameIs(reader, "CGII") &&
      ExtractBlockToFile(reader, files->installInfo, files->extractBuffer, kExtractBufferSize, 0, 0,
                         0) >= 0)
    return reader;
  ClosePackage(reader);
  return 0;
}

}  // namespace

int RunInstallStart(const char* packagePath) {
  char package[MAX_PATH];
  if (!CopyBounded(package, sizeof package, packagePath) || FAILED(CoInitialize(NULL))) {
    ShowMessage(NULL, kTextCantInitialize, MB_OK | MB_ICONSTOP);
    return -1;
  }
  InstallTempFiles files;
  if (CreateInstallTempFiles(&files) != 0) {
    CoUninitialize();
    ShowMessage(NULL, kTextCantInitialize, MB_OK | MB_ICONSTOP);
    return -1;
  }
  WarmInflateTables();
  PackageReader* reader = ReadInstallInformation(package, &files);
  if (!reader) {
    RemoveInstallTempFiles(&files);
    CoUninitialize();
    ShowMessage(NULL, kTextPackageTruncated, MB_OK | MB_ICONSTOP);
    return -1;
  }

  char productTitle[MAX_PATH];
  GetPrivateProfileStringA("General", "Title", "", productTitle, sizeof productTitle,
                           files.installInfo);
  SetLanguage(GetPrivateProfileIntA("General", "Language", 0, files.installInfo));
  SetProductTitle(productTitle);

  int result = 0;
  HWND running = FindWindowA(kMainWindowClass, WindowTitle());
  if (running) {
    // Another copy of this installation: bring it back instead.
    PostMessageA(running, WM_SYSCOMMAND, SC_RESTORE, 0);
  } else {
    char header[4];
    int showBackground = GetPrivateProfileStringA("Background", "Header", "\x01", header,
                                                  sizeof header, files.installInfo) != 1 ||
                         header[0] != '\x01';
    if (RunMainWindow(showBackground) != 0) {
      result = -1;
    }
  }
  ClosePackage(reader);
  RemoveInstallTempFiles(&files);
  CoUninitialize();
  if (result != 0) ShowMessage(NULL, kTextCantInitialize, MB_OK | MB_ICONSTOP);
  return result;
}

}  // namespace cg
