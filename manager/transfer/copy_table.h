// The keys a copied project is written with, in the order written, and where
// each is read from in the source, older stores' key names included. The copy
// is driven by this table alone.
#pragma once

#include <cstddef>

namespace cg {
namespace transfer {

enum class CopyKind {
  kText,       // text, read with the missing value as default
  kFlag,       // read and written as a flag
  kInteger,    // read and written as an integer
  kLanguage,   // text "1" or "영어" is English (1), anything else Korean (0)
  kOffSwitch,  // on only when the present key reads "1"; else the older keys
  kOnSwitch,   // off only when the present key reads "0"; else the older flag
  kColours,    // the colour pair, or the single colour of older stores
  kRecords,    // numbered records key1, key2, ... up to the first gap
};

enum class RecordKind { kPlain, kOtherFile, kRegistry };

struct CopyEntry {
  const char* key;  // written, and the first key read
  CopyKind kind;
  const char* missing;    // value when the source has none of the keys
  const char* olderKey;   // kText: second key read; switches: the Enable flag
  const char* olderText;  // kOffSwitch: an older text key tried before the flag
  const char* pairedKey;  // kColours: the second colour key
  const char* pairedMissing;
  bool upgradeDriveWord;
  size_t readLimit;  // kRecords: longest record read
  RecordKind recordKind;
};

extern const CopyEntry kCopyTable[];
extern const size_t kCopyTableSize;

}  // namespace transfer
}  // namespace cg
