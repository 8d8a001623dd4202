// The WM_USER messages of the builder's windows, told apart by the code in
// wParam: from the main window to its pages, from a second start to the
// running builder, and from a build's worker to the progress dialog.
#pragma once

namespace cg {
namespace ui {

// Main window to every page, in tab order; lParam points to a ProjectSection.
constexpr unsigned kLoadPageCode = 1124;
constexpr unsigned kSavePageCode = 1224;
// Main window to itself at the end of its start: lParam points to the
// command line's text.
constexpr unsigned kCommandLineCode = 1324;
// A second start to the running builder: lParam is a global atom whose name
// is the second start's command line.
constexpr unsigned kSecondStartCode = 1424;
// A dialog to itself after an entry of an editable list was chosen, once the
// list has put the entry's text into the field; lParam is the list's number.
constexpr unsigned kAfterListChoiceCode = 1524;

// A build's worker to the progress dialog, sent (the worker waits).
// The scan has ended: lParam is the work total.
constexpr unsigned kScanFinishedCode = 2024;
// The package has been written, or not: lParam is a BuildOutcome.
constexpr unsigned kBuildFinishedCode = 2124;
// The item now compressed: lParam points to its text.
constexpr unsigned kCurrentItemCode = 2224;
// lParam bytes more have been compressed.
constexpr unsigned kProgressCode = 2324;
// The status line: lParam points to its text.
constexpr unsigned kStatusCode = 2424;
// A message or question of the build: lParam points to a BuildQuestion.
constexpr unsigned kBuildMessageCode = 2524;
// The build stops at a page field after the dialog closes: lParam is
// MAKELPARAM(page, control).
constexpr unsigned kStopAtFieldCode = 2624;

}  // namespace ui
}  // namespace cg
