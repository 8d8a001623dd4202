// cgbuild's own lines on the terminal: what it says about its arguments,
// the store and the folder before a build starts, how it shows a question's
// answer, a stop and the progress. The build's own messages and status lines
// are in builder/engine/build_texts.h. "%s" stands where the code puts a
// value.
#pragma once

namespace cg {

// The store's path.
inline constexpr char kTextStoreMissing[] = "'%s' 프로젝트 화일을 찾을 수 없습니다.";
inline constexpr char kTextStoreUnreadable[] =
    "'%s' 프로젝트 화일을 읽을 수 없습니다 (읽을 수 없거나 32MB보다 큽니다). 화일은 그대로 "
    "둡니다.";
inline constexpr char kTextStoreNotOurs[] =
    "'%s' 화일은 Cargomaker 프로젝트 화일이 아닙니다 ([Project] 부분이 없거나 한 바이트 "
    "글자의 글이 아닙니다). 화일은 그대로 둡니다.";
// The value of SOURCE_DATE_EPOCH.
inline constexpr char kTextBadSourceDateEpoch[] =
    "SOURCE_DATE_EPOCH '%s' 는 1980년부터 2107년 사이의 시각을 1970년부터의 초로 나타낸 수가 "
    "아닙니다.";
// The folder given with --from-folder.
inline constexpr char kTextFolderMissing[] = "'%s' 폴더를 찾을 수 없습니다.";
// The project's name.
inline constexpr char kTextProjectMissing[] = "'%s' 프로젝트가 없습니다.";
inline constexpr char kTextNoProject[] = "만들 프로젝트가 없습니다.";

// A question answered for the author.
inline constexpr char kAnswerYesByOption[] = "  -> 예 (--yes)";
inline constexpr char kAnswerNoByOption[] = "  -> 아니오 (--no)";
inline constexpr char kAnswerNoWithoutTerminal[] = "  -> 아니오";
// A typed answer that begins with this is Yes, as y and Y are.
inline constexpr char kAnswerYesWord[] = "예";
// Where a stop points: the page's tab name, then the key (and for a list
// page the record's number).
inline constexpr char kStopAtField[] = "  설정: %s > %s";
inline constexpr char kStopAtEntry[] = "  설정: %s > %s%d";
// The progress: bytes done and all bytes, with thousands separators.
inline constexpr char kProgressBytes[] = "%s / %s 바이트";

}  // namespace cg
