/*
 * Runs the common open dialog with a child template whose hook previews the bitmap under the
 * selection. ChooseWizardBitmap keeps a Preview on its stack and passes its address as hook data;
 * the hook picks it up at WM_INITDIALOG and stores it in DWLP_USER for the later messages. A
 * selection change reads the file into memory, rewrites the info line and invalidates the picture
 * area. WM_PAINT then draws from the bytes in memory and does not go back to the disk.
 */
#include "builder/ui/pages/bitmap_chooser.h"

#include <commdlg.h>

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "builder/ui/frame/choose_file.h"
#include "builder/ui/resource_ids.h"
#include "builder/ui/rules/picture_info_line.h"
#include "platform/path_rules.h"
#include "platform/path_rules_std.h"
#include "runtime/ui/wizard_picture.h"
#include "wingui/message_box.h"

namespace cg {
namespace ui {

namespace {

const char kTitle[] = "위자드 창 비트맵 찾아보기";
const char kFilter[] = "비트맵 화일 (*.bmp)|*.bmp|모든 화일 (*.*)|*.*|";
const char kAdvice[] = "※ 가능하면 128X256, 8BPP(256색) 비트맵을 사용하세요.";
const uint32_t kFileHeaderSize = 14;

// What the hook keeps while the dialog is open.
struct Preview {
  std::string firstPath;         // the bitmap field's file, shown at once
  std::vector<uint8_t> picture;  // the whole file; empty: no picture
  std::string picturePath;
  RECT area = {};
  int usableWidth = 0;
};

// Little-endian, as BMP headers store numbers: 36 04 01 00 gives 0x00010436, which is 66614. The
// top byte is made unsigned before its shift, as a value of 128 or more would otherwise reach the
// sign bit of an int.
uint32_t Read32(const uint8_t* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t(bytes[3]) << 24;
}

// A BM file read whole (its header's total size); without a message, no
// picture for anything else.
void LoadBitmapFile(HWND dialog, const std::string& path, Preview* preview) {
  // Done before anything can fail: on every early exit the picture is empty, yet the path is
  // recorded for the hook to compare at the next selection.
  preview->picture.clear();
  preview->picturePath = path;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  uint8_t header[kFileHeaderSize];
  DWORD read = 0;
  if (ReadFile(file, header, sizeof header, &read, nullptr) && read == sizeof header &&
      header[0] == 'B' && header[1] == 'M') {
    uint32_t total = Read32(header + 2);
    // The stated size counts the header too: 66614 leaves 66600 bytes to read. A size of 14 or
    // less leaves none, where a plain subtraction could wrap round to a huge count.
    uint32_t rest = total > kFileHeaderSize ? total - kFileHeaderSize : 0;
    // The size comes from the file and may be more than can be allocated; nothrow turns that into
    // a null, answered with a message.
    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[size_t(kFileHeaderSize) + rest]);
    if (!bytes) {
      wingui::MessageBoxText(dialog, "메모리가 모자랍니다.", kTitle, MB_ICONERROR);
    } else if (!ReadFile(file, bytes.get() + kFileHeaderSize, rest, &read, nullptr) ||
               read != rest) {
      // A file shorter than its stated size also ends here, because ReadFile then succeeds with
      // fewer bytes than asked. Bytes beyond the stated size are left unread.
      wingui::MessageBoxText(dialog, "화일을 읽는 중 오류가 발생했습니다.", kTitle, MB_ICONERROR);
    } else {
      std::copy(header, header + kFileHeaderSize, bytes.get());
      preview->picture.assign(bytes.get(), bytes.get() + kFileHeaderSize + rest);
    }
  }
  CloseHandle(file);
}

int TextWidth(HWND control, const std::string& text) {
  HDC dc = GetDC(control);
  // A fresh DC carries the system font, so the control's own font is selected to measure the text
  // as the line will show it. The old font goes back before the DC is released.
  HGDIOBJ previous = SelectObject(dc, HGDIOBJ(SendMessageA(control, WM_GETFONT, 0, 0)));
  SIZE size = {};
  GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return size.cx;
}

void ShowInfoLine(HWND dialog, const Preview& preview) {
  HWND line = GetDlgItem(dialog, IDC_BITMAP_INFO);
  PictureFormat format;
  if (preview.picture.empty() ||
      !ReadPictureFormat(preview.picture.data(), uint32_t(preview.picture.size()), &format)) {
    SetWindowTextA(line, "");
    return;
  }
  std::string text =
      PictureInfoText(preview.picturePath, format.width, format.height, format.bitCount);
  text = ShortenInfoText(text, preview.usableWidth,
                         [line](const std::string& part) { return TextWidth(line, part); });
  SetWindowTextA(line, text.c_str());
}

void ShowPicture(HWND dialog, const std::string& path, Preview* preview) {
  LoadBitmapFile(dialog, path, preview);
  ShowInfoLine(dialog, *preview);
  // Erasing matters when the new file gave no picture: WM_PAINT then draws nothing, and the former
  // picture would stay on screen.
  InvalidateRect(dialog, &preview->area, TRUE);
}

UINT_PTR CALLBACK PreviewHook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  // Null until WM_INITDIALOG has stored the pointer, hence the checks in the other messages.
  Preview* preview = reinterpret_cast<Preview*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      preview = reinterpret_cast<Preview*>(reinterpret_cast<OPENFILENAMEA*>(lParam)->lCustData);
      SetWindowLongPtrA(dialog, DWLP_USER, LONG_PTR(preview));
      RECT line;
      GetClientRect(GetDlgItem(dialog, IDC_BITMAP_INFO), &line);
      preview->usableWidth = line.right - 10;
      GetWindowRect(GetDlgItem(dialog, IDC_BITMAP_PICTURE), &preview->area);
      // GetWindowRect answers in screen coordinates; the rectangle's two corners are mapped as two
      // points into the dialog's client area, which InvalidateRect and the painting use.
      MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&preview->area), 2);
      InflateRect(&preview->area, -1, -1);
      SetDlgItemTextA(dialog, IDC_BITMAP_ADVICE, kAdvice);
      ShowPicture(dialog, preview->firstPath, preview);
      return TRUE;
    }
    case WM_NOTIFY:
      if (preview && reinterpret_cast<NMHDR*>(lParam)->code == CDN_SELCHANGE) {
        char path[MAX_PATH] = "";
        // The hook's dialog is a child of the open dialog, so the selected path is asked of the
        // parent.
        SendMessageA(GetParent(dialog), CDM_GETFILEPATH, sizeof path, LPARAM(path));
        // The dialog also reports the file it opened with, already shown:
        // reading it again would repeat a message about it.
        if (preview->picturePath == path) return 0;
        if (CompareNoCase(ExtensionPart(path), ".bmp") == 0) {
          ShowPicture(dialog, path, preview);
        } else {
          // A file with another extension is never opened, so moving over it brings no message;
          // the old picture and its info line still have to go.
          preview->picture.clear();
          preview->picturePath = path;
          ShowInfoLine(dialog, *preview);
          InvalidateRect(dialog, &preview->area, TRUE);
        }
      }
      return 0;
    case WM_PAINT:
      if (preview && !preview->picture.empty()) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(dialog, &paint);
        PaintPicture(dc, preview->area, preview->picture.data(), uint32_t(preview->picture.size()));
        EndPaint(dialog, &paint);
        return TRUE;
      }
      // Without a picture BeginPaint is not called; FALSE leaves the message to the default dialog
      // handling, which validates the area.
      return FALSE;
    case WM_DESTROY:
      if (preview) preview->picture.clear();
      return 0;
  }
  return 0;
}

}  // namespace

bool ChooseWizardBitmap(HWND owner, const std::string& fieldText, std::string* path) {
  std::string current = TrimBlanks(fieldText);
  Preview preview;
  preview.firstPath = current;
  FileChoice choice;
  choice.title = kTitle;
  choice.startFolder = FolderPart(current);
  choice.fileName = FileNamePart(current);
  choice.filter = kFilter;
  choice.defaultExtension = "bmp";
  // These options ask for an existing folder but not for an existing file, unlike those of the
  // Info page's chooser.
  choice.options = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  choice.templateId = IDD_BITMAP_CHOOSER;
  choice.hook = PreviewHook;
  choice.hookData = reinterpret_cast<LPARAM>(&preview);
  if (!ChooseFile(owner, &choice)) return false;
  *path = choice.fileName;
  return true;
}

}  // namespace ui
}  // namespace cg
