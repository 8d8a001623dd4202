// The registry folder editor of the General page without its dialog: which
// fields it shows for the install folder text, and the text it writes back
// when the author confirms.
#pragma once

#include <string>

namespace cg {

struct RegistryFolderFields {
  int rootCode = 0;  // 0 HKEY_CLASSES_ROOT, 1 CURRENT_USER, 2 LOCAL_MACHINE, 3 USERS
  std::string subkey;
  std::string valueName;
  std::string subFolder;
  std::string fallback;
};

// The fields for the install folder text. A registry folder form fills them
// with its parts (a root other than HKCU, HKLM and HKU shows as the classes
// root; a form that does not split completely shows the parts before the
// fault). Any other text becomes the fallback folder, normalised as a folder.
RegistryFolderFields RegistryFolderFieldsFor(const std::string& installFolder);

// What keeps the editor open on confirming: the field that needs the focus.
enum class RegistryFolderFieldMissing { kNone, kSubkey, kFallback };

// The install folder text for confirmed fields: the subkey and the sub
// folder lose blanks and backslashes at both ends, the value name its
// blanks, the fallback is normalised as a folder. A blank subkey or fallback
// is missing, and then installFolder is left as it was.
RegistryFolderFieldMissing RegistryFolderText(const RegistryFolderFields& fields,
                                              std::string* installFolder);

}  // namespace cg
