// Font records of the background window's header and footer: the text colour
// and the members of a Windows logical font, fifteen comma-separated fields
// "%06lx,%lx,%lx,%lx,%lx,%lx,%x,%x,%x,%x,%x,%x,%x,%x,%s". Lean: the runtime
// reads the records that the builder writes.
#pragma once

#include <stdint.h>

namespace cg {

// A logical font's face name holds 31 characters.
constexpr unsigned kFaceNameSize = 32;
// Room for any written record.
constexpr unsigned kFontRecordTextSize = 160;

struct FontRecord {
  uint32_t colour;  // 0x00BBGGRR
  int32_t height;   // negative: character height
  int32_t width;
  int32_t escapement;
  int32_t orientation;
  int32_t weight;
  uint8_t italic;
  uint8_t underline;
  uint8_t strikeOut;
  uint8_t charSet;
  uint8_t outPrecision;
  uint8_t clipPrecision;
  uint8_t quality;
  uint8_t pitchAndFamily;
  char faceName[kFaceNameSize];
};

// The records a new project shows.
constexpr char kDefaultHeaderFont[] = "ffffff,ffffffd0,0,0,0,2bc,ff,0,0,0,3,2,1,12,Times New Roman";
constexpr char kDefaultFooterFont[] = "ffffff,fffffff3,0,0,0,190,0,0,0,0,1,2,1,22,MS Sans Serif";

// Reads a record into font. The fourteen numbers are scanned in order as
// hexadecimal (byte fields keep the low byte) until one fails to scan; the
// fields from there on keep the values font held before. The face name is
// everything after the fourteenth comma, cut to 31 characters without
// splitting a double-byte character, and empty with fewer commas.
void ParseFontRecord(const char* text, FontRecord* font);
// Writes font as a record into out (kFontRecordTextSize bytes).
void FormatFontRecord(const FontRecord& font, char out[kFontRecordTextSize]);

}  // namespace cg
