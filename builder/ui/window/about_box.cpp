/*
 * Runs the about box as a modal dialog that loads its link target and picture from the program's
 * resources. ShowAboutBox registers the link's window class around the dialog's life, and the
 * dialog owns the picture from its creation to its destruction.
 */
#include "builder/ui/window/about_box.h"

#include "builder/ui/resource_ids.h"
#include "builder/ui/window/hyperlink.h"
#include "wingui/application.h"
#include "wingui/dialog.h"

namespace cg {
namespace ui {

namespace {

class AboutBox : public wingui::Dialog {
 public:
  explicit AboutBox(PageHost& host) : Dialog(IDD_ABOUT, host.OwnerWindow()), host_(host) {}

 protected:
  bool OnInitDialog() override {
    char target[260] = "";
    LoadStringA(wingui::Application::Instance(), IDS_ABOUT_LINK_TARGET, target, sizeof target);
    // If the string cannot be loaded the target stays empty, and a click on the link does nothing.
    SetHyperlinkTarget(Item(IDC_ABOUT_LINK), target);
    // The picture's light grey becomes the colour of the box's face.
    picture_ = LoadImageA(wingui::Application::Instance(), MAKEINTRESOURCEA(IDB_ABOUT),
                          IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS);
    SendDlgItemMessageA(Handle(), IDC_ABOUT_PICTURE, STM_SETIMAGE, IMAGE_BITMAP,
                        reinterpret_cast<LPARAM>(picture_));
    host_.CentreOnMainWindow(Handle());
    return true;
  }
  void OnDestroy() override {
    // The picture control does not own the bitmap it was given, so the box deletes it.
    if (picture_) DeleteObject(picture_);
  }

 private:
  PageHost& host_;
  HANDLE picture_ = nullptr;
};

}  // namespace

void ShowAboutBox(PageHost& host) {
  // The link's class lives as long as the box.
  bool registered = RegisterHyperlinkClass();
  // Unregistering has to wait for DoModal to return, since a class with open windows cannot be
  // removed.
  AboutBox box(host);
  box.DoModal();
  if (registered) UnregisterHyperlinkClass();
}

}  // namespace ui
}  // namespace cg
