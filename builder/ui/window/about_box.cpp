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
    SetHyperlinkTarget(Item(IDC_ABOUT_LINK), target);
    host_.CentreOnMainWindow(Handle());
    return true;
  }

 private:
  PageHost& host_;
};

}  // namespace

void ShowAboutBox(PageHost& host) {
  // The link's class lives as long as the box.
  bool registered = RegisterHyperlinkClass();
  AboutBox box(host);
  box.DoModal();
  if (registered) UnregisterHyperlinkClass();
}

}  // namespace ui
}  // namespace cg
