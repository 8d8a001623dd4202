/*
 * Moves whole files in and out of strings byte for byte, lists a folder's files and hashes data
 * through the Windows CryptoAPI. Failure shows in the returned value, as false or something empty,
 * and not as an error code. AfterRestartArgument joins reading and hashing, so its result fits the
 * file only as long as the contents stay the same.
 */
#include "tests/support/win32/text_files.h"

#include <windows.h>
#include <wincrypt.h>

#include <fstream>
#include <sstream>

namespace cg::test {

bool WriteTextFile(const std::string& path, const std::string& bytes) {
  // Binary mode keeps line ends as given; text mode would turn each \n into \r\n.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> FilesIn(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\" + prefix + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    // This test also drops the "." and ".." entries, which are folders.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

std::string TestProgramFolder() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder = path;
  // The result has no ending backslash: C:\t\a.exe gives C:\t.
  return folder.substr(0, folder.rfind('\\'));
}

std::string Sha256Hex(const std::string& bytes) {
  const DWORD kAesProvider = 24;                              // PROV_RSA_AES
  const ALG_ID kSha256 = ALG_CLASS_HASH | ALG_TYPE_ANY | 12;  // CALG_SHA_256
  HCRYPTPROV provider;
  // CRYPT_VERIFYCONTEXT asks for no stored key container, as hashing needs no keys.
  if (!CryptAcquireContextA(&provider, nullptr, nullptr, kAesProvider, CRYPT_VERIFYCONTEXT))
    return "";
  std::string hex;
  HCRYPTHASH hash;
  if (CryptCreateHash(provider, kSha256, 0, 0, &hash)) {
    BYTE value[32];
    DWORD size = sizeof value;
    if (CryptHashData(hash, reinterpret_cast<const BYTE*>(bytes.data()),
                      static_cast<DWORD>(bytes.size()), 0) &&
        CryptGetHashParam(hash, HP_HASHVAL, value, &size, 0)) {
      // Each byte gives two digits, high half first, so 32 bytes become 64 characters.
      for (DWORD i = 0; i < size; ++i) {
        hex += "0123456789abcdef"[value[i] >> 4];
        hex += "0123456789abcdef"[value[i] & 15];
      }
    }
    CryptDestroyHash(hash);
  }
  CryptReleaseContext(provider, 0);
  return hex;
}

std::string AfterRestartArgument(const std::string& path) {
  return Sha256Hex(ReadTextFile(path)) + " " + path;
}

}  // namespace cg::test
