/*
 * Turns remembered answers, the abort flag and a file's overwrite rule into one choice.
 * RememberReplaceAnswer updates the answer that later calls are given; nothing is stored here.
 */
#include "runtime/rules/install_choices.h"

namespace cg {

ExistingFileChoice SourceFileChoice(int sourceAnswer, int abortSet) {
  if (sourceAnswer == 1) return ExistingFileChoice::kWrite;
  // Tested after replace-all, which still writes during an abort, and before kAsk, so no question
  // comes up then.
  if (abortSet) return ExistingFileChoice::kEndPass;
  return sourceAnswer == 0 ? ExistingFileChoice::kAsk : ExistingFileChoice::kSkip;
}

ExistingFileChoice OtherFileChoice(int exists, OverwriteRule rule, FileAge packageFileAge,
                                   int otherAnswer, int abortSet) {
  if (!exists) return ExistingFileChoice::kWrite;
  switch (rule) {
    case OverwriteRule::kAlways:
      return ExistingFileChoice::kWrite;
    case OverwriteRule::kWhenNewer:
      return packageFileAge == FileAge::kNewer ? ExistingFileChoice::kWrite
                                               : ExistingFileChoice::kSkip;
    case OverwriteRule::kAsk:
      if (otherAnswer == 1) return ExistingFileChoice::kWrite;
      // An abort turns the question into a skip here, not into kEndPass.
      if (otherAnswer == 0 && !abortSet) return ExistingFileChoice::kAsk;
      return ExistingFileChoice::kSkip;
    default:
      return ExistingFileChoice::kSkip;
  }
}

void RememberReplaceAnswer(int* answer, int replace, int noMoreQuery) {
  if (noMoreQuery) *answer = replace ? 1 : -1;
}

}  // namespace cg
