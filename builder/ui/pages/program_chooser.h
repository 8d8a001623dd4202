// The file chooser of the Run and Uninstall pages' program fields.
#pragma once

#include <windows.h>

#include "builder/ui/frame/page.h"

namespace cg {
namespace ui {

// The chooser starts in the source folder when the field is empty;
// otherwise in the folder of the field's program (a path relative to the
// source folder made absolute when such a file exists there) with its name
// proposed. A chosen path replaces the field's text.
void ChooseProgram(PageHost& host, HWND page, int field, const char* title, const char* filter);

// The executable filters: the first pair's description as the button shows it.
constexpr char kProgramFilter[] =
    "실행 화일 (*.exe; *.com; *.bat)|*.exe;*.com;*.bat|모든 화일 (*.*)|*.*|";
constexpr char kRunAppFilter[] =
    "실행 화일 (*.exe; *.com; *.bat)|*.exe;*.com;*.bat|모든 화일(*.*)|*.*|";

}  // namespace ui
}  // namespace cg
