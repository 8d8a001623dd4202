// Texts of the file installation: the replace dialog, the warnings of the
// install worker and the finishing box shown after a restart.
#pragma once

#include "runtime/texts/common_texts.h"
#include "runtime/texts/text_pair.h"

namespace cg {

// Both: the folder of the existing file.
const TextPair kTextFileExists = {"'%s' 폴더에 다음 화일이 이미 있습니다.",
                                  "Following file already exists in the folder '%s'."};
const TextPair kTextReplaceQuestion = {"위 화일을 다음 화일로 교체하시겠습니까?",
                                       "Replace above file with following?"};

// Both: the file's path.
const TextPair kTextRegisterFailed = {"'%s' 화일을 등록하는 중 오류가 발생했습니다.",
                                      "Error registering file '%s'."};
const TextPair kTextNoAdminRights = {
    "현재 사용자는 관리자 권한이 없으므로 '%s' 화일을 설치할 수 없습니다.\n\n사용 중 문제가 "
    "발생하면 관리자로 로그온 하신 후 설치를 재시작하세요.",
    "As current user does not have admin privileges, can't install file '%s'.\n\nIf you have "
    "trouble using this application, log-on as admin and restart installation."};

const TextPair kTextFinishing = {"설치를 마무리합니다...", "Finishing installation..."};

}  // namespace cg
