/*
 * Reads and writes small text files through Win32 handles and reports the outcome as a
 * TextFileResult. Reading checks the size before allocating anything. Writing first probes the
 * target, then fills a temporary file and moves it over the target; the steps after the probe
 * share one cleanup.
 */
#include "builder/ui/pages/text_file.h"

#include <windows.h>

#include <memory>
#include <new>

#include "platform/path_rules_std.h"

namespace cg {
namespace ui {

namespace {

// Owns one handle and closes it on every way out of a scope; copying is barred because two owners
// would close it twice.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (Valid()) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  void Close() {
    if (Valid()) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

bool WriteAll(HANDLE file, const std::string& text) {
  DWORD written = 0;
  if (text.empty()) return true;
  // A short write counts as a failure even when WriteFile itself succeeds.
  return WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr) &&
         written == text.size();
}

}  // namespace

TextFileResult ReadTextFile(const std::string& path, std::string* text) {
  FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return TextFileResult::kCannotOpen;
  DWORD high = 0;
  DWORD size = GetFileSize(file.Get(), &high);
  // INVALID_FILE_SIZE can also be the low half of a real size, so only the last error tells a
  // failure.
  if (size == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return TextFileResult::kReadFailed;
  if (high != 0 || size > kEditorTextLimit) return TextFileResult::kTooLarge;
  std::unique_ptr<char[]> bytes(new (std::nothrow) char[size + 1]);
  if (!bytes) return TextFileResult::kNoMemory;
  DWORD read = 0;
  if (size && (!ReadFile(file.Get(), bytes.get(), size, &read, nullptr) || read != size))
    return TextFileResult::kReadFailed;
  bytes[size] = '\0';
  text->assign(bytes.get());
  return TextFileResult::kDone;
}

TextFileResult WriteTextFile(const std::string& path, const std::string& text) {
  // Opening without truncating tells whether the file can be written at all
  // and leaves its bytes alone; a file this makes is removed again on failure.
  FileHandle target(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!target.Valid()) return TextFileResult::kCannotOpen;
  // OPEN_ALWAYS sets ERROR_ALREADY_EXISTS when it opens an existing file. This must be read before
  // another call changes the last error.
  bool made = GetLastError() != ERROR_ALREADY_EXISTS;
  // Our own open handle would make the later move over this file fail.
  target.Close();
  auto fail = [&](const char* temporary) {
    if (temporary) DeleteFileA(temporary);
    if (made) DeleteFileA(path.c_str());
    return TextFileResult::kWriteFailed;
  };

  std::string folder = FolderPart(path);
  char temporary[MAX_PATH];
  // With 0 as its number the call also creates the file, so later failures must delete it. Using
  // the target's folder keeps both on one volume, which MoveFileExA needs here.
  if (!GetTempFileNameA(folder.empty() ? "." : folder.c_str(), "_cg", 0, temporary))
    return fail(nullptr);
  {
    // Opened without sharing, so the block must close it before the move.
    FileHandle file(CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid() || !WriteAll(file.Get(), text) || !FlushFileBuffers(file.Get()))
      return fail(temporary);
  }
  if (!MoveFileExA(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return fail(temporary);
  return TextFileResult::kDone;
}

}  // namespace ui
}  // namespace cg
