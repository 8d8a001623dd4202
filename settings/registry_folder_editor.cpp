/*
 * Turns install folder text into the editor's fields and confirmed fields back into text. Reading
 * yields fields even from a broken form, while writing is refused until both a subkey and a
 * fallback are given.
 */
#include "settings/registry_folder_editor.h"

#include "platform/path_rules_std.h"
#include "settings/registry_folder.h"

namespace cg {

RegistryFolderFields RegistryFolderFieldsFor(const std::string& installFolder) {
  RegistryFolderFields fields;
  if (!IsRegistryFolderForm(installFolder.c_str())) {
    fields.fallback = NormaliseFolder(installFolder);
    return fields;
  }
  RegistryFolder parts;
  // The result can be ignored because each part is set even on failure: "{Reg:HKLM,Software" has
  // no second comma, so the root is kept and the subkey is empty.
  ParseRegistryFolder(installFolder.c_str(), &parts);
  int code = RegistryRootCode(parts.root);
  fields.rootCode = code < 0 ? 0 : code;
  fields.subkey = parts.subkey;
  fields.valueName = parts.valueName;
  fields.subFolder = parts.subPath;
  fields.fallback = parts.fallback;
  return fields;
}

RegistryFolderFieldMissing RegistryFolderText(const RegistryFolderFields& fields,
                                              std::string* installFolder) {
  std::string subkey = TrimBlanksAndBackslashes(fields.subkey);
  if (subkey.empty()) return RegistryFolderFieldMissing::kSubkey;
  std::string fallback = NormaliseFolder(fields.fallback);
  if (fallback.empty()) return RegistryFolderFieldMissing::kFallback;
  std::string subFolder = TrimBlanksAndBackslashes(fields.subFolder);
  // A code outside 0 to 3 would index past the four root names.
  int code = (fields.rootCode >= 0 && fields.rootCode <= 3) ? fields.rootCode : 0;
  *installFolder = std::string("{Reg:") + kRegistryRootNames[code] + "," + subkey + "," +
                   TrimBlanks(fields.valueName) + "}" + (subFolder.empty() ? "" : "\\") +
                   subFolder + "; " + fallback;
  return RegistryFolderFieldMissing::kNone;
}

}  // namespace cg
