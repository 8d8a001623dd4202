#include "runtime/start/install_start.h"

#include <stdio.h>
#include <windows.h>
#include <objbase.h>
#include <zlib.h>

#include "container/block_names.h"
#include "container/format.h"
#include "container/package_reader.h"
#include "platform/path_rules.h"
#include "platform/text_rules.h"
#include "runtime/block_services.h"
#include "runtime/process/system_restart.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/start/main_window.h"
#include "runtime/start/temp_files.h"
#include "runtime/system/machine_folders.h"
#include "runtime/texts/english_messages.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/wizard_picture.h"
#include "runtime/volumes/volume_prompt.h"
#include "settings/install_info_keys.h"
#include "settings/profile.h"
#include "settings/record_limits.h"

namespace cg {

namespace {

// The package header follows the runtime image.
const uint32_t kPackageOffset = kModuleSize;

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
  if (FirstVolumeLengthOk(reader) && BlockNameIs(reader, kBlockInstallInfo) &&
      ExtractBlockToFile(reader, files->installInfo, files->extractBuffer, kExtractBufferSize, 0, 0,
                         0) >= 0)
    return reader;
  ClosePackage(reader);
  return 0;
}

// The folders known once the run's temporary files exist: the machine's,
// the package's and the run's own.
int FillStartFolders(InstallSession* session) {
  FolderValues* folders = &session->folders;
  FillMachineFolders(folders);
  if (!FolderPart(session->packagePath, folders->installFileDir, kTextSize) ||
      !CopyBounded(folders->tempDir, kTextSize, session->files.tempFolder) ||
      !CopyBounded(folders->userTempDir, kTextSize, session->files.workFolder))
    return -1;
  DrivePart(folders->installFileDir, folders->installFileDrive, kTextSize);
  return folders->winDir[0] ? 0 : -1;
}

// The next block must be name; loaded whole (as text when asText is set).
uint8_t* LoadNamedBlock(PackageReader* reader, const char* name, int asText, uint32_t* length) {
  if (NextBlock(reader) != kNextBlockOk || !BlockNameIs(reader, name)) return 0;
  return LoadBlockToMemory(reader, asText, length);
}

// The wizard picture and the license and pre-install texts, each only when
// the install information says the package has it. A missing one is
// reported and the installation goes on without it.
void LoadWizardBlocks(InstallSession* session) {
  const char* info = session->files.installInfo;
  session->wizardBitmap =
      LoadNamedBlock(session->reader, kBlockWizardBitmap, 0, &session->wizardBitmapSize);
  if (!session->wizardBitmap) ShowMessage(NULL, kTextNoWizardBitmap, MB_OK | MB_ICONEXCLAMATION);
  if (ReadInteger(kSectionInfo, kInfoLicenseInfo, 0, info) != 0) {
    session->licenseText =
        reinterpret_cast<const char*>(LoadNamedBlock(session->reader, kBlockLicenseText, 1, 0));
    if (!session->licenseText) ShowMessage(NULL, kTextNoLicenseText, MB_OK | MB_ICONEXCLAMATION);
  }
  if (ReadInteger(kSectionInfo, kInfoPreInfo, 0, info) != 0) {
    session->preInstallText =
        reinterpret_cast<const char*>(LoadNamedBlock(session->reader, kBlockPreInstallText, 1, 0));
    if (!session->preInstallText)
      ShowMessage(NULL, kTextNoPreInstallText, MB_OK | MB_ICONEXCLAMATION);
  }
  SetWizardPicture(session->wizardBitmap, session->wizardBitmapSize);
}

void FreeWizardBlocks(InstallSession* session) {
  SetWizardPicture(0, 0);
  FreeBlockMemory(const_cast<uint8_t*>(session->wizardBitmap));
  FreeBlockMemory(const_cast<char*>(session->licenseText));
  FreeBlockMemory(const_cast<char*>(session->preInstallText));
  session->wizardBitmap = 0;
  session->licenseText = session->preInstallText = 0;
}

}  // namespace

int RunInstallStart(const char* packagePath) {
  InstallSession* session = &Session();
  InstallTempFiles* files = &session->files;
  DWORD ownLength = GetModuleFileNameA(NULL, session->runtimePath, kTextSize);
  if (!CopyBounded(session->packagePath, kTextSize, packagePath) || ownLength == 0 ||
      ownLength >= kTextSize || FAILED(CoInitialize(NULL))) {
    ShowMessage(NULL, kTextCantInitialize, MB_OK | MB_ICONSTOP);
    return -1;
  }
  if (CreateInstallTempFiles(files) != 0) {
    CoUninitialize();
    ShowMessage(NULL, kTextCantInitialize, MB_OK | MB_ICONSTOP);
    return -1;
  }
  if (FillStartFolders(session) != 0) {
    RemoveInstallTempFiles(files);
    CoUninitialize();
    ShowMessage(NULL, kTextCantInitialize, MB_OK | MB_ICONSTOP);
    return -1;
  }
  AttachUninstallRecord(&session->record, files->uninstallRecord, files->sourceList,
                        reinterpret_cast<FileHandle>(files->sourceListFile));
  WarmInflateTables();
  PackageReader* reader = ReadInstallInformation(session->packagePath, files);
  if (!reader) {
    RemoveInstallTempFiles(files);
    CoUninitialize();
    ShowMessage(NULL, kTextPackageTruncated, MB_OK | MB_ICONSTOP);
    return -1;
  }
  session->reader = reader;

  const char* info = files->installInfo;
  ReadText(kSectionGeneral, kInfoTitle, "", session->productTitle, kTextSize, info);
  SetLanguage(ReadInteger(kSectionGeneral, kInfoLanguage, 0, info));
  SetProductTitle(session->productTitle);
  ReadText(kSectionWindow, kInfoWizardStamp, "", session->wizardStamp, kTextSize, info);

  int result = 0;
  HWND running = FindWindowA(kMainWindowClass, WindowTitle());
  if (running) {
    // Another copy of this installation: bring it back instead.
    PostMessageA(running, WM_SYSCOMMAND, SC_RESTORE, 0);
  } else {
    LoadWizardBlocks(session);
    // A header, even an empty one, is what asks for the background.
    if (RunMainWindow(KeyExists(kSectionBackground, kInfoHeader, info)) != 0) {
      result = -1;
    }
    FreeWizardBlocks(session);
  }
  ClosePackage(reader);
  session->reader = 0;
  RemoveInstallTempFiles(files);
  CoUninitialize();
  if (result != 0) ShowMessage(NULL, kTextCantInitialize, MB_OK | MB_ICONSTOP);
  if (result == 0 && session->rebootRequested) RestartSystem();
  return result;
}

}  // namespace cg
