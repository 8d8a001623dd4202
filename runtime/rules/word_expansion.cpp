#include "runtime/rules/word_expansion.h"

#include "runtime/rules/bounded_copy.h"

namespace cg {

namespace {

// Length of word when text begins with it, else 0.
unsigned MatchAt(const char* text, const char* word) {
  unsigned n = 0;
  while (word[n] != '\0') {
    if (text[n] != word[n]) return 0;
    ++n;
  }
  return n;
}

}  // namespace

WordExpansion ExpandWords(char* text, unsigned size, const WordValue* words, int count) {
  WordExpansion result = {0, 0};
  if (size == 0) return result;
  char out[kTextSize];
  out[0] = '\0';
  unsigned outSize = size < kTextSize ? size : kTextSize;
  const char* in = text;
  while (*in != '\0') {
    int matched = -1;
    unsigned wordLength = 0;
    if (*in == '{') {
      for (int i = 0; i < count && matched < 0; ++i) {
        wordLength = MatchAt(in, words[i].word);
        if (wordLength > 0) matched = i;
      }
    }
    if (matched >= 0) {
      const WordValue& w = words[matched];
      if (w.isPathWord) result.foundPathWord = 1;
      if (!result.cut && !AppendBounded(out, outSize, w.value)) result.cut = 1;
      in += wordLength;
      unsigned valueLength = TextBytes(w.value);
      if (valueLength > 0 && w.value[valueLength - 1] == '\\' && *in == '\\') ++in;
      continue;
    }
    unsigned n = (IsLeadByte949(in[0]) && in[1] != '\0') ? 2 : 1;
    if (!result.cut) {
      unsigned used = TextBytes(out);
      if (used + n > outSize - 1) {
        result.cut = 1;
      } else {
        for (unsigned i = 0; i < n; ++i) out[used + i] = in[i];
        out[used + n] = '\0';
      }
    }
    in += n;
  }
  CopyBounded(text, size, out);
  return result;
}

}  // namespace cg
