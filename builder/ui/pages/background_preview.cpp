/*
 * Shows the setup background as a full-screen preview window and builds the caption of an
 * installation. RegisterPreviewClass must succeed before OpenBackgroundPreview can create a
 * window. The window stores only a pointer to the LookSource and asks it for the look at each
 * paint, so a repaint shows the current settings and the source must outlive the window.
 */
#include "builder/ui/pages/background_preview.h"

#include "builder/ui/resource_ids.h"
#include "platform/path_rules_std.h"
#include "settings/record_limits.h"
#include "platform/text_rules.h"
#include "wingui/application.h"

namespace cg {
namespace ui {

namespace {

LRESULT CALLBACK PreviewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: {
      auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
      // Stored before WM_CREATE shows the window, so the first paint already finds the source. The
      // message must still reach DefWindowProcA, since a zero result here would abort the
      // creation.
      SetWindowLongPtrA(window, GWLP_USERDATA, LONG_PTR(create->lpCreateParams));
      break;
    }
    case WM_CREATE:
      // The window is created with zero size and takes the primary screen's full size here.
      SetWindowPos(window, HWND_TOPMOST, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                   GetSystemMetrics(SM_CYSCREEN), SWP_SHOWWINDOW);
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased; WM_PAINT draws over the full client size, and erasing
      // first would flicker.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      auto* source = reinterpret_cast<const LookSource*>(GetWindowLongPtrA(window, GWLP_USERDATA));
      if (source) {
        BackgroundLook look;
        source->CurrentLook(&look);
        RECT client;
        GetClientRect(window, &client);
        PaintBackgroundLook(dc, client.right, client.bottom, look);
      }
      EndPaint(window, &paint);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) DestroyWindow(window);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

bool RegisterPreviewClass() {
  WNDCLASSA type = {};
  // The look is painted to the client size, so a size change has to invalidate the whole window
  // and not just the uncovered strip.
  type.style = CS_HREDRAW | CS_VREDRAW;
  type.lpfnWndProc = PreviewProc;
  type.hInstance = wingui::Application::Instance();
  type.hIcon = LoadIconA(type.hInstance, MAKEINTRESOURCEA(IDI_CARGOMAKER));
  type.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  type.lpszClassName = kPreviewClass;
  return RegisterClassA(&type) != 0;
}

void UnregisterPreviewClass() { UnregisterClassA(kPreviewClass, wingui::Application::Instance()); }

// Returns null when creation fails. The const is cast away only to pass the pointer through
// lpCreateParams; PreviewProc reads it back as const.
HWND OpenBackgroundPreview(HWND owner, const std::string& caption, const LookSource& source) {
  return CreateWindowExA(
      0, kPreviewClass, caption.c_str(), WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0,
      0, 0, 0, owner, nullptr, wingui::Application::Instance(), const_cast<LookSource*>(&source));
}

// A title of Demo gives "Demo 설치" or "Installation of Demo".
std::string InstallationCaption(const std::string& titleField, bool korean) {
  std::string title = TrimBlanksAndBackslashes(titleField);
  std::string caption = korean ? title + " 설치" : "Installation of " + title;
  // Cut to the runtime's title buffer, never inside a double-byte character.
  size_t end = 0;
  while (end < caption.size()) {
    // A lead byte moves two bytes on, together with its trail byte; a lead byte at the very end
    // counts as one.
    size_t next = end + (IsLeadByte949(caption[end]) && end + 1 < caption.size() ? 2 : 1);
    // One byte stays free for the terminating null. With end at kTextSize - 2, a single byte still
    // fits, but a double-byte character is dropped whole.
    if (next > kTextSize - 1) break;
    end = next;
  }
  caption.resize(end);
  return caption;
}

}  // namespace ui
}  // namespace cg
