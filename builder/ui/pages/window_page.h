// The Window page (tab 1): the wizard picture and the maker's stamp, and the
// full-screen background window: its switch, header and footer texts with
// their fonts and colours, the header's shadow and the two gradient colours,
// with a preview painted by the runtime's own routine.
#pragma once

#include <cstdint>

#include "builder/ui/frame/page.h"
#include "builder/ui/pages/background_preview.h"
#include "settings/font_record.h"

namespace cg {
namespace ui {

class WindowPage : public SettingsPage, private LookSource {
 public:
  explicit WindowPage(PageHost& host);

  void Load(const ProjectSection& section) override;
  void Save(const ProjectSection& section) override;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, HWND control) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) override;
  void OnDestroy() override;

 private:
  // The page's look as it stands, texts and shadow taken from the controls.
  void CurrentLook(BackgroundLook* look) const override;
  void UpdateBackgroundGroup();
  void PaintSwatches();
  void ClickAt(POINT at);
  void ChooseFont(FontRecord* font);
  void ChooseBitmap();
  void OpenPreview();

  // Kept for the builder's whole run; each project's load replaces fonts
  // and colours, the custom colours stay.
  FontRecord headerFont_{};
  FontRecord footerFont_{};
  uint32_t colours_[2] = {};
  COLORREF customColours_[16] = {};
  // The swatches' rectangles in page coordinates.
  RECT swatches_[2] = {};
  bool previewClass_ = false;
};

}  // namespace ui
}  // namespace cg
