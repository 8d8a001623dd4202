/*
 * Converts font records between their struct and their comma-separated text, in fixed buffers.
 * Reading makes two passes: one scans the numbers through ScanHexNumber until something does not
 * fit, the other counts commas to find the face name. Because unread numbers keep their old
 * values, a caller must fill the struct before parsing into it.
 */
#include "settings/font_record.h"

#include "platform/text_rules.h"
#include "settings/colour.h"

namespace cg {

namespace {

constexpr int kNumberFields = 14;

// Writes value as unpadded lower-case hex; returns the end of the digits.
char* PutHex(char* out, uint32_t value) {
  static const char kDigits[] = "0123456789abcdef";
  // Starting at one digit makes zero come out as "0". The limit of eight avoids a shift by 32
  // bits, which is undefined.
  int digits = 1;
  while (digits < 8 && (value >> (4 * digits)) != 0) ++digits;
  for (int i = 0; i < digits; ++i) *out++ = kDigits[(value >> (4 * (digits - 1 - i))) & 0xF];
  return out;
}

// The text after the fourteenth comma, or null when there are fewer.
const char* FaceNameStart(const char* text) {
  // Counts commas without looking at the fields between them, so a bad number does not lose the
  // face name, and later commas belong to the name.
  int commas = 0;
  for (; *text; ++text) {
    if (*text == ',' && ++commas == kNumberFields) return text + 1;
  }
  return nullptr;
}

}  // namespace

void ParseFontRecord(const char* text, FontRecord* font) {
  // Seeded with the current values, since ScanHexNumber leaves its target alone when it fails. The
  // order must match the assignments below and FormatFontRecord.
  uint32_t numbers[kNumberFields] = {font->colour,
                                     static_cast<uint32_t>(font->height),
                                     static_cast<uint32_t>(font->width),
                                     static_cast<uint32_t>(font->escapement),
                                     static_cast<uint32_t>(font->orientation),
                                     static_cast<uint32_t>(font->weight),
                                     font->italic,
                                     font->underline,
                                     font->strikeOut,
                                     font->charSet,
                                     font->outPrecision,
                                     font->clipPrecision,
                                     font->quality,
                                     font->pitchAndFamily};
  const char* cursor = text;
  for (int i = 0; i < kNumberFields && cursor; ++i) {
    if (i > 0) {
      // Blanks before a number are skipped by the scan, but not those after it: "12 ,5" yields
      // 0x12 and stops here.
      if (*cursor != ',') break;
      ++cursor;
    }
    cursor = ScanHexNumber(cursor, &numbers[i]);
  }
  font->colour = numbers[0];
  // The cast restores the sign: ffffffd0 becomes -48.
  font->height = static_cast<int32_t>(numbers[1]);
  font->width = static_cast<int32_t>(numbers[2]);
  font->escapement = static_cast<int32_t>(numbers[3]);
  font->orientation = static_cast<int32_t>(numbers[4]);
  font->weight = static_cast<int32_t>(numbers[5]);
  font->italic = static_cast<uint8_t>(numbers[6]);
  font->underline = static_cast<uint8_t>(numbers[7]);
  font->strikeOut = static_cast<uint8_t>(numbers[8]);
  font->charSet = static_cast<uint8_t>(numbers[9]);
  font->outPrecision = static_cast<uint8_t>(numbers[10]);
  font->clipPrecision = static_cast<uint8_t>(numbers[11]);
  font->quality = static_cast<uint8_t>(numbers[12]);
  font->pitchAndFamily = static_cast<uint8_t>(numbers[13]);

  const char* face = FaceNameStart(text);
  unsigned length = 0;
  if (face) {
    while (face[length]) {
      unsigned step = (IsLeadByte949(face[length]) && face[length + 1]) ? 2 : 1;
      // At length 30 a two-byte character would make 32, over the limit of 31, so the name ends at
      // 30 bytes.
      if (length + step > kFaceNameSize - 1) break;
      length += step;
    }
    for (unsigned i = 0; i < length; ++i) font->faceName[i] = face[i];
  }
  font->faceName[length] = 0;
}

void FormatFontRecord(const FontRecord& font, char out[kFontRecordTextSize]) {
  char colour[kColourTextSize];
  FormatColour(font.colour, colour);
  char* cursor = out;
  for (const char* c = colour; *c;) *cursor++ = *c++;
  // Negative values become eight digits of two's complement, the form that the reader casts back.
  const uint32_t numbers[] = {static_cast<uint32_t>(font.height),
                              static_cast<uint32_t>(font.width),
                              static_cast<uint32_t>(font.escapement),
                              static_cast<uint32_t>(font.orientation),
                              static_cast<uint32_t>(font.weight),
                              font.italic,
                              font.underline,
                              font.strikeOut,
                              font.charSet,
                              font.outPrecision,
                              font.clipPrecision,
                              font.quality,
                              font.pitchAndFamily};
  // The longest record takes 8 + 13 * 9 + 1 + 31 characters and a terminator, 158 bytes of the
  // 160.
  for (uint32_t number : numbers) {
    *cursor++ = ',';
    cursor = PutHex(cursor, number);
  }
  *cursor++ = ',';
  // 6-8 + 13 * 9 characters at most before the face name: the face always fits.
  for (unsigned i = 0; i < kFaceNameSize - 1 && font.faceName[i]; ++i) *cursor++ = font.faceName[i];
  *cursor = 0;
}

}  // namespace cg
