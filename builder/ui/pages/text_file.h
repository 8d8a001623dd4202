// Reading and writing the Info page's text files whole, as the text editor
// keeps them: bytes as they are, at most 65,535 of them.
#pragma once

#include <string>

namespace cg {
namespace ui {

// The longest text the editor holds (its edit field's limit).
constexpr size_t kEditorTextLimit = 65535;

enum class TextFileResult { kDone, kCannotOpen, kTooLarge, kNoMemory, kReadFailed, kWriteFailed };

// Reads the file whole into text, up to its first zero byte.
TextFileResult ReadTextFile(const std::string& path, std::string* text);

// Replaces the file's contents with text. The bytes go into a temporary file
// beside it first, which then takes the file's place, so a failed write
// (a full disk) leaves the old file as it was and nothing new behind.
// kCannotOpen when the file cannot be opened for writing at all.
TextFileResult WriteTextFile(const std::string& path, const std::string& text);

}  // namespace ui
}  // namespace cg
