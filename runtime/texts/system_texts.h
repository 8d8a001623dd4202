// Texts of the system changes at the end of an installation: the progress
// page's item while they run, and one message per kind of change that failed.
#pragma once

#include "runtime/texts/text_pair.h"

namespace cg {

const TextPair kTextSystemUpdates = {"시스템 설정...", "System updates..."};
const TextPair kTextShortcutsFailed = {"단축 아이콘을 만드는 중 오류가 발생했습니다.",
                                       "Error creating shortcuts."};
const TextPair kTextRegistryFailed = {"레지스트리 항목을 설치하는 중 오류가 발생했습니다.",
                                      "Error installing registry items."};
const TextPair kTextIniFailed = {"INI 항목을 설치하는 중 오류가 발생했습니다.",
                                 "Error installing INI items."};
const TextPair kTextUninstallerFailed = {
    "제거 단축 아이콘과 제어판 애플릿을 등록하는 중 오류가 발생했습니다.",
    "Error registering uninstall shortcut and/or control panel applet."};
const TextPair kTextEndInstallFailed = {"마무리 설치 정보화일을 만드는 중 오류가 발생했습니다.",
                                        "Error creating End-install information."};
const TextPair kTextUninstallInfoFailed = {"제거 정보화일을 만드는 중 오류가 발생했습니다.",
                                           "Error creating uninstall information."};

}  // namespace cg
