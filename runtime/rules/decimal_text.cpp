/*
 * Reads decimal text into a clamped 64-bit value and writes 32-bit values back as digits.
 * DecimalCode narrows ParseDecimal's result to int, and both formatters end in FormatMagnitude,
 * which takes the sign apart from the magnitude.
 */
#include "runtime/rules/decimal_text.h"
#include "platform/text_rules.h"

namespace cg {

namespace {

constexpr int64_t kDecimalLimit = int64_t(1) << 40;

}  // namespace

DecimalValue ParseDecimal(const char* text) {
  DecimalValue result = {0, 0};
  while (IsBlankChar(*text)) ++text;
  int negative = 0;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  for (; *text >= '0' && *text <= '9'; ++text) {
    result.ok = 1;
    // Growth stops at the limit, so the product stays near 10^13 at most and cannot overflow;
    // later digits are still consumed.
    if (result.value < kDecimalLimit) result.value = result.value * 10 + (*text - '0');
  }
  if (result.value > kDecimalLimit) result.value = kDecimalLimit;
  if (negative) result.value = -result.value;
  return result;
}

int DecimalCode(const char* text) {
  DecimalValue v = ParseDecimal(text);
  if (!v.ok) return 0;
  if (v.value > 0x7FFFFFFF) return 0x7FFFFFFF;
  if (v.value < -0x7FFFFFFF) return -0x7FFFFFFF;
  return static_cast<int>(v.value);
}

namespace {

int FormatMagnitude(int negative, uint32_t magnitude, char* out, unsigned size) {
  char digits[12];
  unsigned n = 0;
  // Runs at least once, so 0 gives "0". Digits are collected lowest first and written out in
  // reverse.
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  unsigned needed = n + (negative ? 1 : 0) + 1;
  if (size < needed) {
    if (size > 0) out[0] = '\0';
    return 0;
  }
  unsigned used = 0;
  if (negative) out[used++] = '-';
  while (n > 0) out[used++] = digits[--n];
  out[used] = '\0';
  return 1;
}

}  // namespace

int FormatDecimal(int32_t value, char* out, unsigned size) {
  // Negating as unsigned keeps the lowest value defined: -2147483648 gives 2147483648.
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  return FormatMagnitude(value < 0, magnitude, out, size);
}

int FormatUnsigned(uint32_t value, char* out, unsigned size) {
  return FormatMagnitude(0, value, out, size);
}

}  // namespace cg
