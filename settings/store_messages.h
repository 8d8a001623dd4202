// The texts the builder shows when a project command fails, with their
// captions. The store reports only success or failure; the window and the
// command-line builder, which know what the user did, show these.
#pragma once

namespace cg {

// A new project whose name is taken, or a store that holds 30 projects.
constexpr char kCreateProjectFailedText[] =
    "이미 같은 이름의 프로젝트가 있거나, 프로젝트가 30개를 넘습니다.";
constexpr char kCreateProjectCaption[] = "새 프로젝트 만들기";

// Renaming to a blank name, and to a name that is taken.
constexpr char kRenameEmptyNameText[] = "새로운 프로젝트 이름을 입력하세요.";
constexpr char kRenameNameTakenText[] = "이미 같은 이름의 프로젝트가 있습니다.";
constexpr char kRenameProjectCaption[] = "프로젝트 이름 바꾸기";

// No free id for the temporary project.
constexpr char kTemporaryProjectFailedText[] =
    "프로젝트가 30개를 넘습니다.\n\n임시 프로젝트를 만들 수 없습니다.";
constexpr char kTemporaryProjectCaption[] = "임시 프로젝트 만들기";

// The question before deleting the active project; %s is its display name.
// Asked with Yes and No, No preselected.
constexpr char kDeleteProjectQuestionFormat[] = "'%s' 프로젝트를 삭제하시겠습니까?";
constexpr char kDeleteProjectCaption[] = "프로젝트 삭제";

}  // namespace cg
