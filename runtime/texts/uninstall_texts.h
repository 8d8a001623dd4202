// Texts of the uninstaller: its start checks (English alone, shown before the
// language of the information file is known or about the file itself), the
// confirmation, the uninstall page, the delete dialog and the end questions.
// Each text is used in one place only.
#pragma once

#include "runtime/texts/common_texts.h"
#include "runtime/texts/text_pair.h"

namespace cg {

const char kTextNoUninstallInfo[] =
    "Uninstall information file not found.\n\nAborting uninstallation.";
const char kTextUninstallWrongSignature[] =
    "Uninstall information file has wrong signature.\n\nAborting uninstallation.";
const char kTextUninstallTruncated[] =
    "Uninstall information file was corrupted or Truncated.\n\nAborting uninstallation.";
const char kTextCantInitializeUninstall[] =
    "Can't initialize uninstallation.\n\nAborting uninstallation.";
const char kTextUninstallNoBitmap[] =
    "Uninstall information file was corrupted or truncated, Can't extract wizard bitmap.";

// Appended to the product title for the confirmation's caption.
const TextPair kTextUninstallSuffix = {" 제거", " uninstall"};
// The caption once confirmed, with English texts; Korean keeps the suffix.
const char kTextUninstallationOf[] = "Uninstallation of ";
// Both: the product title.
const TextPair kTextConfirmUninstall = {
    "%s을(를) 제거합니다.\n\n계속하시겠습니까?",
    "This will uninstall %s from your computer.\n\nContinue uninstallation?"};

// The page: its text while running and at the end (both: the product title),
// the five stage names, its button.
const TextPair kTextUninstalling = {"%s의 다음 설치항목들을 제거하는 중입니다.",
                                    "Uninstalling following installed items of %s."};
const TextPair kTextUninstalled = {"%s의 제거를 완료했습니다.", "%s was successfully uninstalled."};
const TextPair kTextStageNames[5] = {{"화일...", "Files..."},
                                     {"폴더...", "Folders..."},
                                     {"단축 아이콘...", "Shortcuts..."},
                                     {"레지스트리 항목...", "Registry Items..."},
                                     {"INI 항목...", "INI Items..."}};
// The Abort button of the page and of the delete dialog.
const TextPair kTextAbortUninstall = {"제거중단", "Abort"};
const TextPair kTextAskAbortUninstall = {
    "아직 제거가 완료되지 않았습니다.\n\n제거를 중단하시겠습니까?",
    "Uninstallation is not yet completed.\n\nAbort uninstallation?"};
const TextPair kTextAskRestart = {
    "제거를 완료하기 위해서는 시스템을 재시작하는 것이 좋습니다.\n\n지금 시스템을 "
    "재시작하시겠습니까?",
    "To complete uninstallation, It is recommended that you restart system.\n\nRestart system "
    "now?"};
const TextPair kTextRestartLater = {"시스템을 재시작하시면 제거가 완료됩니다.",
                                    "Uninstallation will be completed after system restarted."};

// The delete dialog: the reason of each variant, the question, the check box
// and the buttons.
const TextPair kTextMayBeShared = {"다음 화일은 다른 응용프로그램이 사용하는 화일일 수도 있습니다.",
                                   "Following file may be used by another application."};
const TextPair kTextNotMadeHere = {"다음 화일은 설치프로그램이 설치한 화일이 아닙니다.",
                                   "Following file is not installed by install program."};
const TextPair kTextDeleteAbove = {"위 화일을 삭제하시겠습니까?", "Delete above file?"};

}  // namespace cg
