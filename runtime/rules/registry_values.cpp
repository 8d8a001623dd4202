/*
 * Turns the value text of a registry item into the data to store: one 32-bit number, or a list of
 * bytes. Both parsers start with ok at 0 and set it only once the text has been accepted, so each
 * early return reports a refusal.
 */
#include "runtime/rules/registry_values.h"

#include "platform/text_rules.h"

namespace cg {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int IsBinarySeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == ';'; }

}  // namespace

DwordValue ParseDwordValue(const char* text) {
  DwordValue result = {0, 0};
  while (IsBlankChar(*text)) ++text;
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    const char* p = text + 2;
    uint64_t value = 0;
    int digits = 0;
    for (; HexDigit(*p) >= 0; ++p) {
      value = value * 16 + HexDigit(*p);
      // Checking after each digit keeps value within 32 bits before the next multiplication, so
      // the 64-bit variable cannot overflow however long the text is.
      if (value > 0xFFFFFFFFu) return result;
      ++digits;
    }
    if (digits == 0) return result;
    result.ok = 1;
    result.value = static_cast<uint32_t>(value);
    return result;
  }
  int negative = 0;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  uint64_t value = 0;
  int digits = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    if (value > 0xFFFFFFFFu) return result;
    ++digits;
  }
  if (digits == 0) return result;
  // The magnitude of a negative number may reach 2147483648; the subtraction from 0 below then
  // wraps, so "-1" becomes 0xFFFFFFFF.
  if (negative && value > 0x80000000u) return result;
  result.ok = 1;
  result.value = negative ? static_cast<uint32_t>(0u - static_cast<uint32_t>(value))
                          : static_cast<uint32_t>(value);
  return result;
}

BinaryValue ParseBinaryValue(const char* text) {
  BinaryValue result;
  result.ok = 0;
  result.size = 0;
  const char* p = text;
  for (;;) {
    while (IsBinarySeparator(*p)) ++p;
    if (*p == '\0') break;
    int negative = 0;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    // The prefix is skipped only before a hexadecimal digit, so a bare "0x" is read as the number
    // 0 and stores one zero byte.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && HexDigit(p[2]) >= 0) p += 2;
    if (HexDigit(*p) < 0) return result;
    unsigned low = 0;  // only the low byte of the number is kept
    for (; HexDigit(*p) >= 0; ++p) low = (low * 16 + HexDigit(*p)) & 0xFFu;
    // "-1" gives 0x100 - 1 = 0xFF; the mask brings "-0" back from 0x100 to 0.
    if (negative) low = (0x100u - low) & 0xFFu;
    if (result.size >= kBinaryValueSize) return result;
    result.bytes[result.size++] = static_cast<unsigned char>(low);
    while (*p != '\0' && !IsBinarySeparator(*p)) ++p;
  }
  result.ok = 1;
  return result;
}

}  // namespace cg
