// Message pairs of the package reader's callers: volume prompts and extraction
// faults. The two languages take their arguments in different orders; each
// pair says which.
#pragma once

#include "runtime/texts/text_pair.h"

namespace cg {

// Korean: drive, volume. English: volume, drive.
const TextPair kTextInsertVolume = {"'%s' 드라이브에 '%s' 볼륨 디스크를 넣어주세요.",
                                    "Insert volume '%s' disk for drive '%s'."};
// Korean: drive, volume. English: volume, drive.
const TextPair kTextVolumeNotOnDrive = {"'%s' 드라이브에서 '%s' 볼륨을 찾을 수 없습니다.",
                                        "Can't find volume '%s' on drive '%s'."};
// Korean: folder, volume. English: volume, folder.
const TextPair kTextVolumeNotInFolder = {"'%s' 폴더에서 '%s' 볼륨을 찾을 수 없습니다.",
                                         "Can't find volume '%s' in the folder '%s'."};
const TextPair kTextExtractionFailed = {
    "설치화일의 문제로 인해 화일의 압축을 해제하는 중 오류가 발생했습니다.\n\n설치를 종료합니다.",
    "This install file was corrupted or truncated, There were some errors while extracting "
    "files from archive.\n\nAborting Installation."};
// Both: the target path.
const TextPair kTextCantInstallFile = {
    "'%s' 화일을 설치하는 중 오류가 발생했습니다.\n\n설치를 종료합니다.",
    "Can't install file '%s'.\n\nAborting installation."};

}  // namespace cg
