// Texts that the wizard's pages and the runtime's dialogs share: button
// captions and the "no more query" check box.
#pragma once

#include "runtime/texts/text_pair.h"

namespace cg {

const TextPair kTextPrev = {"이전", "Prev"};
const TextPair kTextNext = {"다음", "Next"};
const TextPair kTextCancel = {"취소", "Cancel"};
const TextPair kTextOk = {"확인", "Ok"};
const TextPair kTextYes = {"예", "Yes"};
const TextPair kTextNo = {"아니오", "No"};
const TextPair kTextNoMoreQuery = {"더 이상 묻지 않음.", "No more query."};

}  // namespace cg
