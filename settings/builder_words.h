// The two folder reserved words that the builder replaces itself while it
// writes a package, because only the project knows their values: the program
// group and a shortcut target's own folder.
#pragma once

#include <string>

namespace cg {

// Every {ProgramGroup} in a shortcut location becomes {ProgramMenu}, a
// backslash and the group name (leading blanks and backslashes of the name
// dropped; a blank name leaves {ProgramMenu} alone), as paths are joined.
std::string ReplaceProgramGroup(const std::string& location, const std::string& groupName);

// Every {TargetDir} in a shortcut's arguments or working folder becomes the
// folder of the target's install-time path. When that folder ends in a
// backslash and a backslash follows the word, that one backslash is dropped,
// so no doubled backslash appears.
std::string ReplaceTargetDir(const std::string& text, const std::string& targetFolder);

}  // namespace cg
