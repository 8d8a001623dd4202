// Wallsetter run for real under Wine: its exit code and the user's wallpaper
// setting in the registry after it ends.
#include <stdio.h>
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wallset/picture_path.h"

namespace cg {
namespace {

// The name ends at its closing quote or, unquoted, at the first blank. Blanks after it are
// skipped, while quotes and trailing blanks of the path itself stay. A name whose quote is never
// closed takes up the whole line and leaves an empty path.
TEST(PicturePath, IsTheRestAfterTheNameAndItsBlanksUnchanged) {
  const struct {
    const char* commandLine;
    const char* path;
  } cases[] = {
      {"Wallsetter.exe C:\\pic.bmp", "C:\\pic.bmp"},
      {"Wallsetter.exe \t  C:\\My Pictures\\a b.bmp  ", "C:\\My Pictures\\a b.bmp  "},
      {"\"C:\\Program Files\\Wallsetter.exe\" C:\\pic.bmp", "C:\\pic.bmp"},
      {"\"C:\\Program Files\\Wallsetter.exe\"C:\\pic.bmp", "C:\\pic.bmp"},
      {"Wallsetter.exe \"C:\\My Pictures\\a.bmp\"", "\"C:\\My Pictures\\a.bmp\""},
      {"Wallsetter.exe", ""},
      {"Wallsetter.exe   ", ""},
      {"\"Wallsetter.exe", ""},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(PicturePathFromCommandLine(c.commandLine), c.path) << c.commandLine;
}

// The Windows form of the program built beside this test (Z: is the root).
std::string WallsetterPath() {
  // Turns a path such as /b/w.exe into Z:\b\w.exe.
  std::string path = std::string("Z:") + CG_WALLSETTER;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

// Runs Wallsetter with the text after its name exactly as given.
DWORD RunWallsetter(const std::string& rest) {
  // The program's path is quoted because it may hold blanks; the rest is added raw, so each test
  // decides about quotes itself.
  std::string commandLine = "\"" + WallsetterPath() + "\" " + rest;
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  // CreateProcessA may write to the command line, so it gets the string's own buffer and not a
  // constant one.
  if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    ADD_FAILURE() << "could not start " << commandLine;
    // Neither 0 nor DWORD(-1), the two exit codes the tests expect, so a failed start cannot pass
    // for a result.
    return 12345;
  }
  // If the minute runs out, the code read below is STILL_ACTIVE (259), which matches no expected
  // result either.
  WaitForSingleObject(process.hProcess, 60000);
  DWORD code = 12345;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

// A key that cannot be opened gives its own text, so that it is not mistaken for a removed
// wallpaper, which reads as empty.
std::string UserWallpaper() {
  char value[MAX_PATH] = "";
  DWORD size = sizeof value;
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_READ, &key) !=
      ERROR_SUCCESS)
    return "<no key>";
  if (RegQueryValueExA(key, "Wallpaper", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) !=
      ERROR_SUCCESS)
    value[0] = '\0';
  RegCloseKey(key);
  return value;
}

class WallsetterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    // The process id keeps test programs running at the same time apart, and the blanks in the
    // name put unquoted paths to the test.
    folder_ = std::string(temp) + "cg wallpaper " + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder_.c_str(), nullptr);
    picture_ = folder_ + "\\blue picture.bmp";
    WriteBitmap(picture_);
  }
  void TearDown() override {
    // Clears the setting first, so that it does not go on naming the picture deleted next.
    RunWallsetter("");
    DeleteFileA(picture_.c_str());
    RemoveDirectoryA(folder_.c_str());
  }
  // A 2 x 2 picture, 24 bits per pixel.
  static void WriteBitmap(const std::string& path) {
    const int rowBytes = 8;  // 6 bytes of pixels padded to 4
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = 2;
    info.biHeight = 2;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = rowBytes * 2;
    file.bfType = 0x4D42;
    // The pixels follow the two headers directly, at 14 + 40 = 54 bytes, which makes the whole
    // file 54 + 16 = 70 bytes.
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    // Two rows, each of two three-byte pixels with blue first and then two zero bytes of padding.
    unsigned char pixels[16] = {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0};
    FILE* out = fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    fwrite(&file, sizeof file, 1, out);
    fwrite(&info, sizeof info, 1, out);
    fwrite(pixels, sizeof pixels, 1, out);
    fclose(out);
  }
  std::string folder_, picture_;
};

TEST_F(WallsetterTest, AValidBitmapBecomesTheUsersWallpaper) {
  // The path holds spaces and is given without quotes, as a whole.
  EXPECT_EQ(RunWallsetter(picture_), 0u);
  EXPECT_STREQ(UserWallpaper().c_str(), picture_.c_str());
}

// While the user's desktop settings cannot be written, the system refuses
// every wallpaper. The key's own access list denies writing values, and is
// given back afterwards.
class LockedDesktopSettings {
 public:
  LockedDesktopSettings() {
    // READ_CONTROL allows reading the access list and WRITE_DAC replacing it. Rights are checked
    // when a key is opened, so this handle can still put the old list back after the lock shuts
    // out new writers.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, READ_CONTROL | WRITE_DAC,
                      &key_) != ERROR_SUCCESS)
      return;
    DWORD size = 0;
    // The first call passes no buffer and only learns the size needed; the second fetches the
    // list.
    RegGetKeySecurity(key_, DACL_SECURITY_INFORMATION, nullptr, &size);
    saved_.resize(size ? size : 1);
    if (RegGetKeySecurity(key_, DACL_SECURITY_INFORMATION, saved_.data(), &size) != ERROR_SUCCESS)
      saved_.clear();
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
    char aclBuffer[256];
    PACL acl = reinterpret_cast<PACL>(aclBuffer);
    InitializeAcl(acl, sizeof aclBuffer, ACL_REVISION);
    // Whatever an access list does not allow is refused, so this single entry for reading is
    // enough to block writing without an entry that denies it.
    AddAccessAllowedAce(acl, ACL_REVISION, KEY_READ, everyone);
    SECURITY_DESCRIPTOR descriptor;
    InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
    SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE);
    locked_ = RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, &descriptor) == ERROR_SUCCESS;
    FreeSid(everyone);
  }
  ~LockedDesktopSettings() {
    if (locked_ && !saved_.empty())
      RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, saved_.data());
    if (key_) RegCloseKey(key_);
  }
  bool locked() const { return locked_; }

 private:
  HKEY key_ = nullptr;
  std::vector<char> saved_;
  bool locked_ = false;
};

TEST_F(WallsetterTest, APathTheSystemRefusesExitsMinusOneAndKeepsTheWallpaper) {
  // Sets a known wallpaper first, so that keeping it can be told from never having had one.
  ASSERT_EQ(RunWallsetter(picture_), 0u);
  std::string other = folder_ + "\\other.bmp";
  // The second picture is a copy of one just accepted, so the lock and not its content is what
  // makes the system refuse it.
  ASSERT_TRUE(CopyFileA(picture_.c_str(), other.c_str(), FALSE));
  {
    // The inner block ends the lock before TearDown runs Wallsetter again, which has to write the
    // same key.
    LockedDesktopSettings lock;
    ASSERT_TRUE(lock.locked());
    // Exit codes are unsigned, so -1 comes back as 4294967295.
    EXPECT_EQ(RunWallsetter(other), DWORD(-1));
  }
  EXPECT_STREQ(UserWallpaper().c_str(), picture_.c_str());
  DeleteFileA(other.c_str());
}

TEST_F(WallsetterTest, AQuotedPathIsPassedWithItsQuotes) {
  std::string quoted = "\"" + picture_ + "\"";
  RunWallsetter(quoted);
  // The stored text must equal the argument, quotes included; the exit code is not part of this
  // test.
  EXPECT_STREQ(UserWallpaper().c_str(), quoted.c_str());
}

TEST_F(WallsetterTest, NoArgumentPassesTheEmptyPathAndRemovesTheWallpaper) {
  // Without a wallpaper set first, the empty setting at the end would not show that the second run
  // removed anything.
  ASSERT_EQ(RunWallsetter(picture_), 0u);
  EXPECT_EQ(RunWallsetter(""), 0u);
  EXPECT_STREQ(UserWallpaper().c_str(), "");
}

}  // namespace
}  // namespace cg
