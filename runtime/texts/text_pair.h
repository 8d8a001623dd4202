// Every text shown once the package's language is known exists twice, side by
// side; the language flag picks one at the point of use.
#pragma once

namespace cg {

struct TextPair {
  const char* korean;
  const char* english;
};

// 0 is Korean, any other value English.
inline const char* PickText(const TextPair& pair, int language) {
  return language == 0 ? pair.korean : pair.english;
}

}  // namespace cg
