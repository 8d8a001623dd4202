#include "runtime/rules/word_expansion.h"

#include "platform/text_rules.h"
#include "settings/record_limits.h"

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
  // The result is built apart from the text, so what a value puts in is
  // never scanned for words.
  char out[kTextSize];
  out[0] = '\0';
  unsigned used = 0;
  const unsigned room = (size < kTextSize ? size : kTextSize) - 1;
  const char* in = text;
  while (*in != '\0') {
    const WordValue* matched = nullptr;
    unsigned wordLength = 0;
    if (*in == '{') {
      for (int i = 0; i < count && matched == nullptr; ++i) {
        wordLength = MatchAt(in, words[i].word);
        if (wordLength > 0) matched = &words[i];
      }
    }
    const char* piece = in;
    unsigned pieceLength;
    if (matched != nullptr) {
      if (matched->isPathWord) result.foundPathWord = 1;
      piece = matched->value;
      pieceLength = TextBytes(piece);
      in += wordLength;
      if (pieceLength > 0 && piece[pieceLength - 1] == '\\' && *in == '\\') ++in;
    } else {
      pieceLength = (IsLeadByte949(in[0]) && in[1] != '\0') ? 2 : 1;
      in += pieceLength;
    }
    if (result.cut) continue;  // go on only to learn whether a path word occurs
    if (!CopyBoundedPart(out + used, room + 1 - used, piece, pieceLength)) result.cut = 1;
    used += TextBytes(out + used);
  }
  CopyBounded(text, size, out);
  return result;
}

}  // namespace cg
