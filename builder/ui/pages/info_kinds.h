// The three information texts of the Info page (license, pre-install,
// post-install document): their controls and the words of their choosers,
// editor captions and boxes.
#pragma once

namespace cg {
namespace ui {

enum class InfoKind { kLicense = 0, kPreInstall = 1, kPostInstall = 2 };
constexpr int kInfoKindCount = 3;

struct InfoKindTexts {
  // The group's controls.
  int switchId, labelId, fieldId, browseId, editId;
  const char* browseTitle;
  const char* browseFilter;
  // The editor's caption without a file (also the caption of its boxes),
  // the format with a file ("%s": the path) and the one of an unnamed text.
  const char* editorCaption;
  const char* editorCaptionWithFile;
  const char* editorCaptionUnnamed;
  const char* saveTitle;
  const char* writeErrorCaption;
};

const InfoKindTexts& TextsOf(InfoKind kind);

}  // namespace ui
}  // namespace cg
