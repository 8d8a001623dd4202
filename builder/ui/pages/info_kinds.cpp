/*
 * Keeps the control ids and the Korean wording of each information text in one constant table,
 * looked up by kind.
 */
#include "builder/ui/pages/info_kinds.h"

#include "builder/ui/resource_ids.h"

namespace cg {
namespace ui {

namespace {

const char kTextFilter[] = "텍스트 화일 (*.txt)|*.txt|모든 화일 (*.*)|*.*|";
const char kDocumentFilter[] =
    "문서 화일|*.txt;*.doc;*.htm;*.html;*.stm;*.shtml;*.chm;*.hlp;*.rtf;*.wri;*.pdf;*.diz;*.nfo;"
    "*.hwp|모든 화일 (*.*)|*.*|";

// The rows stand in the order of InfoKind, whose value is the index: kPostInstall is 2 and takes
// the third row. Strings are matched to members by position alone, so two swapped ones would still
// compile.
const InfoKindTexts kTexts[kInfoKindCount] = {
    {IDC_INFO_LICENSE, IDC_INFO_LICENSE_LABEL, IDC_INFO_LICENSE_FILE, IDC_INFO_LICENSE_BROWSE,
     IDC_INFO_LICENSE_EDIT, "라이센스 정보화일 찾아보기", kTextFilter, "라이센스 정보화일 편집",
     "라이센스 정보화일 편집 - %s", "라이센스 정보화일 편집 - 이름 없음",
     "라이센스 정보화일 저장하기", "라이센스 정보화일 저장"},
    {IDC_INFO_PRE_INFO, IDC_INFO_PRE_INFO_LABEL, IDC_INFO_PRE_INFO_FILE, IDC_INFO_PRE_INFO_BROWSE,
     IDC_INFO_PRE_INFO_EDIT, "설치 전 보일 정보화일 찾아보기", kTextFilter,
     "설치 전 보일 정보화일 편집", "설치 전 보일 정보화일 편집 - %s",
     "설치 전 보일 정보화일 편집 - 이름 없음", "설치 전 보일 정보화일 저장하기",
     "설치 전 보일 정보화일 저장"},
    {IDC_INFO_POST_INFO, IDC_INFO_POST_INFO_LABEL, IDC_INFO_POST_INFO_FILE,
     IDC_INFO_POST_INFO_BROWSE, IDC_INFO_POST_INFO_EDIT, "설치 완료 후 보일 정보화일 찾아보기",
     kDocumentFilter, "설치 완료 후 보일 정보화일 편집", "설치 완료 후 보일 정보화일 편집 - %s",
     "설치 완료 후 보일 정보화일 편집 - 이름 없음", "설치 완료 후 보일 정보화일 저장하기",
     "설치 완료 후 보일 정보화일 저장"},
};

}  // namespace

// The kind must be one of the named values, as it indexes the table unchecked. The reference stays
// valid for the whole run.
const InfoKindTexts& TextsOf(InfoKind kind) { return kTexts[static_cast<int>(kind)]; }

}  // namespace ui
}  // namespace cg
