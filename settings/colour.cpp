/*
 * Converts between hexadecimal text and 32-bit numbers with plain character loops and buffers that
 * the caller owns. ParseColour drops the end position that ScanHexNumber returns, while a caller
 * reading a list can carry on from it.
 */
#include "settings/colour.h"

#include "platform/text_rules.h"

namespace cg {

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

const char* ScanHexNumber(const char* text, uint32_t* value) {
  while (IsBlankChar(*text) || *text == '\r' || *text == '\n') ++text;
  int negative = 0;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  // The prefix is skipped only when a digit follows it, so "0xg" reads as 0 and scanning stops at
  // the "x".
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && HexDigitValue(text[2]) >= 0) {
    text += 2;
  }
  if (HexDigitValue(*text) < 0) return nullptr;
  uint32_t number = 0;
  for (int digit; (digit = HexDigitValue(*text)) >= 0; ++text) {
    number = (number << 4) | static_cast<uint32_t>(digit);
  }
  *value = negative ? 0u - number : number;
  return text;
}

uint32_t ParseColour(const char* text) {
  uint32_t colour = 0;
  if (!ScanHexNumber(text, &colour)) return 0;
  return colour;
}

void FormatColour(uint32_t colour, char out[kColourTextSize]) {
  static const char kDigits[] = "0123456789abcdef";
  // Counts digits before writing: 0x1abcdef needs seven. The limit of eight keeps the shift below
  // 32 bits.
  int digits = 6;
  while (digits < 8 && (colour >> (4 * digits)) != 0) ++digits;
  for (int i = 0; i < digits; ++i) {
    out[i] = kDigits[(colour >> (4 * (digits - 1 - i))) & 0xF];
  }
  out[digits] = 0;
}

}  // namespace cg
