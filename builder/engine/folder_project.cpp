/*
 * Turns the text given for a folder into the names and paths of a temporary project. The text is
 * cut to length, trimmed and unquoted first; the drive-root test then decides whether the output
 * goes to another fixed drive or to the folder's parent.
 */
#include "builder/engine/folder_project.h"

#include "platform/path_rules_std.h"
#include "settings/record_limits.h"

namespace cg {

namespace {

// "D:" and "D:\" both count as roots, since nothing but backslashes may follow the colon;
// "D:\Work" does not.
bool IsDriveRoot(const std::string& path) {
  if (path.size() < 2 || path[1] != ':') return false;
  char letter = path[0];
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
  return path.find_first_not_of('\\', 2) == std::string::npos;
}

}  // namespace

FolderProjectFields FieldsForFolder(const std::string& commandLine,
                                    const std::function<bool(const std::string&)>& isFixedDrive) {
  std::string path = TrimBlanks(commandLine.substr(0, kTextSize - 1));
  if (!path.empty() && path.front() == '"') path.erase(0, 1);
  if (!path.empty() && path.back() == '"') path.pop_back();

  FolderProjectFields fields;
  if (IsDriveRoot(path)) {
    fields.title = path.substr(0, 1);
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
      std::string root = std::string(1, letter) + ":\\";
      // The source drive itself is passed over whatever the case of its letter: "d:" skips "D:\".
      if (EqualNoCase(root.substr(0, 2), path.substr(0, 2))) continue;
      if (isFixedDrive(root)) {
        fields.outputFolder = root;
        break;
      }
    }
  } else {
    // A trailing backslash would leave the title empty; the folder is meant.
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '\\' && folder[folder.size() - 2] != '\\')
      folder.pop_back();
    fields.title = FileNamePart(folder);
    fields.outputFolder = FolderPart(folder);
  }
  // The source keeps any trailing backslash; only the copy used for the title and output folder
  // was stripped.
  fields.sourceFolder = path;
  fields.installFolder = fields.title;
  fields.fileName = fields.title + ".exe";
  return fields;
}

}  // namespace cg
