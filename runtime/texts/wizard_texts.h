// Texts of the install wizard's pages and questions. "%s" is the product
// title unless a pair says otherwise.
#pragma once

#include "runtime/texts/common_texts.h"
#include "runtime/texts/text_pair.h"

namespace cg {

// Each language string takes one %s, so the same formatting call works with whichever of them
// PickText returns. A title of "Demo" gives "This will install Demo on your computer."
const TextPair kTextWelcome = {"%s의 설치를 시작합니다.", "This will install %s on your computer."};
// The line breaks are set by hand and fall at different words in the two languages, so a reworded
// text needs its \n placed again.
const TextPair kTextWelcomeAdvice = {
    "설치를 시작하시기 전에 실행 중인 다른 프로그램은\n종료하시는 것이 좋습니다.",
    "It is recommended that you exit all other programs\nbefore proceed with installation."};
// The words in angle brackets name buttons by their captions, so a caption that changes must be
// changed here too, in both languages.
const TextPair kTextWelcomeButtons = {
    "설치를 계속하시려면 <다음>을,\n설치를 중단하시려면 <취소>를 누르세요.",
    "Click <Next> to continue installation,\nOr, click <Cancel> to cancel installation."};

const TextPair kTextLicense = {"라이센스", "License"};
const TextPair kTextInformation = {"정보", "Information"};
const TextPair kTextAgree = {"동의함", "I Agree"};

const TextPair kTextSelectFolder = {"설치 폴더 선택", "Select install folder"};
// The Korean string carries both forms of the object particle, because the right one depends on
// the last sound of a title known only at run time.
const TextPair kTextInstalledTo = {"%s을(를) 다음 폴더에 설치합니다.",
                                   "%s will be installed to following folder."};
// The quoted captions are those of kTextInstall and kTextBrowse below, copied by hand: change
// either and this text names a button the user cannot find. Both languages fill three lines.
const TextPair kTextFolderChoice = {
    "다음 폴더에 설치하시려면 <설치시작>을 누르시고,\n다른 폴더에 설치하시려면 직접 "
    "입력하시거나,\n<찾아보기>를 눌러 설치하실 폴더를 선택하세요.",
    "Click <Install> to begin installation to following folder.\nTo install to a different "
    "folder, Either enter install path,\nOr, click <Browse> and select another folder."};
// Unlike kTextFolderChoice it offers neither typing nor browsing, so it suits a folder the user
// cannot change. It quotes the caption of kTextInstall as well.
const TextPair kTextFolderForced = {"<설치시작>을 누르시면 다음 폴더에 설치를 시작합니다.",
                                    "Click <Install> to begin installation to following folder."};
const TextPair kTextSpaceNeeded = {"설치에 필요한 공간:", "Space needed:"};
const TextPair kTextInstallFolder = {"설치 폴더", "Install folder"};
const TextPair kTextBrowse = {"찾아보기", "Browse"};
const TextPair kTextInstall = {"설치시작", "Install"};
const TextPair kTextBrowseTitle = {"설치하실 폴더를 선택하세요.", "Select install folder."};
const TextPair kTextRemoteFolder = {"원격 컴퓨터로 설치할 수 없습니다.",
                                    "Can't install to remote computer."};
// %s: the drive part.
const TextPair kTextBadDrive = {"'%s' 는 유효한 드라이브 문자가 아니거나 접근이 불가능합니다.",
                                "'%s' is not valid drive specification or not accessible."};
// %s: the drive part.
const TextPair kTextRemovableDrive = {
    "'%s' 는 리무버블 드라이브입니다. 이 드라이브에 설치하시겠습니까?",
    "Drive '%s' is removable.\n\nContinue installation on this drive anyway?"};
// %s: the folder.
const TextPair kTextCreateFolder = {"'%s' 폴더를 만들고 설치하시겠습니까?",
                                    "Folder '%s' does not exists.\n\nCreate this folder?"};
// %s: the folder.
const TextPair kTextCantCreateFolder = {"'%s' 폴더를 만들 수 없습니다.\n\n다른 폴더를 선택하세요.",
                                        "Can't create folder '%s'.\n\nSelect another folder."};
// %s: the drive part.
const TextPair kTextNoFreeSpace = {"'%s' 드라이브에 설치할만한 여유공간이 없습니다.",
                                   "Not enough free space on drive '%s'."};

const TextPair kTextInstalling = {"%s을(를) 설치하는 중입니다.", "Installing %s."};
// Quotes the caption of kTextAbort, so the two have to change together.
const TextPair kTextAbortAdvice = {"설치를 중단하시려면 <설치중단>을 누르세요.",
                                   "Click <Abort> to abort installation."};
const TextPair kTextInstallingTo = {"설치 폴더:", "Installing to:"};
const TextPair kTextInstallingItem = {"설치 중인 항목:", "Installing item:"};
const TextPair kTextProgress = {"설치 진행률:", "Progress:"};
const TextPair kTextAbort = {"설치중단", "Abort"};
const TextPair kTextSystemUpdates = {"시스템 설정...", "System updates..."};

const TextPair kTextAbortQuestion = {"아직 설치가 완료되지 않았습니다.\n\n설치를 중단하시겠습니까?",
                                     "Installation is not yet completed.\n\nAbort installation?"};
// Worded as a requirement, where the uninstaller's kTextAskRestart only recommends a restart.
const TextPair kTextRestartQuestion = {
    "설치를 완료하기 위해서는 시스템을 재시작해야 합니다.\n\n지금 시스템을 재시작하시겠습니까?",
    "To complete installation, system must be restarted.\n\nRestart system now?"};
// uninstall_texts.h gives this name to its own wording. Constants at namespace scope are local to
// each source file, so the two coexist as long as no single source includes both headers.
const TextPair kTextRestartLater = {"시스템을 재시작하시면 설치가 완료됩니다.",
                                    "Installation will be completed after system restarted."};

const TextPair kTextCompleted = {"%s의 설치를 완료했습니다.", "Installation of %s completed."};
const TextPair kTextRunApplication = {"프로그램 실행.", "Run application."};
const TextPair kTextViewInformation = {"정보화일 보기.", "View information."};
const TextPair kTextGoToHomePage = {"홈페이지 연결.", "Go to HomePage."};

}  // namespace cg
