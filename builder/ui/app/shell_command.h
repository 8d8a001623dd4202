// The shell's command "설치화일 만들기" for every folder, which starts the
// builder with the folder's path; written again at every start.
#pragma once

#include <string>

namespace cg {
namespace ui {

// The verb's key, and the command under it.
constexpr char kFolderVerbKey[] = "Folder\\shell\\설치화일 만들기";
constexpr char kFolderCommandKey[] = "Folder\\shell\\설치화일 만들기\\command";

// Sets the command to the program's path in double quotes, a blank and %1.
// A registry that refuses is left as it is.
void RegisterFolderCommand(const std::string& programPath);

}  // namespace ui
}  // namespace cg
