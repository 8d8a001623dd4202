// How a copied project is written. The keys, their order, kinds and missing
// values are those of the settings schema (settings/schema.h); this table adds
// only what the copy knows beyond it: the key names and value forms of older
// stores, and which values hold folder words written in the older form.
#pragma once

#include <cstddef>

namespace cg {
namespace transfer {

enum class CopyRule {
  kDriveWord,   // text that may hold the older drive word
  kOlderText,   // text read from an older key when the current one is absent
  kLanguage,    // text "1" or "영어" is English (1), anything else Korean (0)
  kOffSwitch,   // on only when the present key reads "1"; else the older keys
  kOnSwitch,    // off only when the present key reads "0"; else the older flag
  kColourPair,  // this colour and the schema's next one, or the older single colour
};

struct CopyUpgrade {
  const char* key;  // the schema key it applies to
  CopyRule rule;
  const char* olderKey;   // kOlderText, kColourPair: the older key; switches: the Enable flag
  const char* olderText;  // kOffSwitch: an older text key tried before the flag
};

// The upgrade of a schema key, or null when it is copied as its kind says.
const CopyUpgrade* FindCopyUpgrade(const char* key);

// The second colour of a project whose store had only the single colour.
constexpr char kSecondColourMissing[] = "000000";

}  // namespace transfer
}  // namespace cg
