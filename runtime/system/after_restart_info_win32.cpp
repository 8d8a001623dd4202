#include "runtime/system/after_restart_info.h"

#include <wincrypt.h>

#include "platform/path_rules.h"
#include "platform/temp_files.h"
#include "platform/text_rules.h"
#include "runtime/start/private_folder.h"

namespace cg {

namespace {

// The SHA-256 provider of Windows XP SP3 on; the headers show these only
// to programs built for Windows XP or later.
const DWORD kAesProvider = 24;                              // PROV_RSA_AES
const ALG_ID kSha256 = ALG_CLASS_HASH | ALG_TYPE_ANY | 12;  // CALG_SHA_256

// Reads from to its end, writing each piece to to as well unless it is
// INVALID_HANDLE_VALUE, and gives the SHA-256 of what was read as hex
// (kContentHashDigits digits and a terminator). 1 when all went through.
int HashFile(HANDLE from, HANDLE to, char* hex) {
  HCRYPTPROV provider;
  HCRYPTHASH hash = 0;
  if (!CryptAcquireContextA(&provider, NULL, NULL, kAesProvider, CRYPT_VERIFYCONTEXT)) return 0;
  int ok = CryptCreateHash(provider, kSha256, 0, 0, &hash);
  BYTE piece[2048];
  DWORD got = 0;
  DWORD put = 0;
  while (ok && (ok = ReadFile(from, piece, sizeof piece, &got, NULL)) && got)
    ok = CryptHashData(hash, piece, got, 0) &&
         (to == INVALID_HANDLE_VALUE || (WriteFile(to, piece, got, &put, NULL) && put == got));
  got = kContentHashDigits / 2;
  ok = ok && CryptGetHashParam(hash, HP_HASHVAL, piece, &got, 0);
  hex[0] = 0;
  for (DWORD i = 0; ok && i < kContentHashDigits / 2; ++i) wsprintfA(hex + 2 * i, "%02x", piece[i]);
  if (hash) CryptDestroyHash(hash);
  CryptReleaseContext(provider, 0);
  return ok;
}

}  // namespace

int MakeAfterRestartFile(char* path) {
  char folder[kTextSize];
  path[0] = 0;
  if (!WindowsFolder(folder, sizeof folder) ||
      !JoinPath(folder, kAfterRestartFolderName, folder, sizeof folder))
    return 0;
  CreateDirectoryA(folder, NULL);
  DWORD attributes = GetFileAttributesA(folder);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
         !(attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
         GetTempFileNameA(folder, kPrivateFolderPrefix, 0, path);
}

int CopyForAfterRestart(const char* source, char* copyPath, char* argument) {
  if (!MakeAfterRestartFile(copyPath)) return 0;
  HANDLE from = CreateFileA(source, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                            OPEN_EXISTING, 0, NULL);
  HANDLE to = CreateFileA(copyPath, GENERIC_WRITE, 0, NULL, TRUNCATE_EXISTING, 0, NULL);
  int ok =
      from != INVALID_HANDLE_VALUE && to != INVALID_HANDLE_VALUE && HashFile(from, to, argument);
  if (from != INVALID_HANDLE_VALUE) CloseHandle(from);
  if (to != INVALID_HANDLE_VALUE) CloseHandle(to);
  // The hash, a blank, the path: the whole of it must fit the entry's
  // argument, or the path read back would be another.
  if (ok) {
    argument[kContentHashDigits] = ' ';
    argument[kContentHashDigits + 1] = 0;
    ok = AppendBounded(argument, kTextSize, copyPath);
  }
  if (!ok) {
    DeleteFileA(copyPath);
    copyPath[0] = 0;
  }
  return ok;
}

AfterRestartInfo OpenAfterRestartInfo(const char* argument, char* path, HANDLE* held) {
  *held = INVALID_HANDLE_VALUE;
  path[0] = 0;
  // The hash is compared below: here only the form, a blank after it and
  // a full path.
  if (TextBytes(argument) <= kContentHashDigits + 1 || argument[kContentHashDigits] != ' ' ||
      !CopyBounded(path, kTextSize, argument + kContentHashDigits + 1) || !IsAbsolutePath(path))
    return AfterRestartInfo::kRefused;
  // Opened as itself: a link at the name is refused, not followed.
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT, NULL);
  if (file == INVALID_HANDLE_VALUE)
    return GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES ? AfterRestartInfo::kMissing
                                                               : AfterRestartInfo::kRefused;
  BY_HANDLE_FILE_INFORMATION info;
  char hex[kContentHashDigits + 1];
  int same = GetFileInformationByHandle(file, &info) &&
             !(info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) &&
             info.nNumberOfLinks == 1 && HashFile(file, INVALID_HANDLE_VALUE, hex);
  for (unsigned i = 0; same && i < kContentHashDigits; ++i) same = hex[i] == argument[i];
  if (!same) {
    CloseHandle(file);
    return AfterRestartInfo::kRefused;
  }
  *held = file;
  return AfterRestartInfo::kFound;
}

}  // namespace cg
