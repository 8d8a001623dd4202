/*
 * Moves one project's window settings between the page's controls and a ProjectSettings object.
 * Texts and switches live in the controls, while fonts and colours live in members, which Load
 * fills, the choosers change and Save writes back. OnInitDialog has to run before painting and
 * clicks, since it measures the swatch rectangles both depend on. The page paints the two swatches
 * itself and finds clicks on them by position. It also hands itself to the preview as the source
 * of the look, which CurrentLook gathers from controls and members alike.
 */
#include "builder/ui/pages/window_page.h"

#include <cstring>

#include "builder/engine/build_texts.h"
#include "builder/ui/pages/bitmap_chooser.h"
#include "builder/ui/resource_ids.h"
#include "settings/project_keys.h"
#include "settings/project_settings.h"
#include "settings/record_limits.h"
#include "settings/schema.h"
#include "wingui/controls.h"
#include "wingui/font_colour_dialogs.h"
#include "wingui/message_box.h"

namespace cg {
namespace ui {

namespace {

// One less than the text size leaves room for the terminating null.
constexpr int kFieldLimit = int(kTextSize) - 1;
const int kEditFields[] = {IDC_WINDOW_BITMAP, IDC_WINDOW_STAMP, IDC_WINDOW_HEADER,
                           IDC_WINDOW_FOOTER};
// What the background switch enables.
const int kBackgroundControls[] = {
    IDC_WINDOW_HEADER_LABEL, IDC_WINDOW_HEADER,       IDC_WINDOW_HEADER_FONT,
    IDC_WINDOW_SHADOW,       IDC_WINDOW_FOOTER_LABEL, IDC_WINDOW_FOOTER,
    IDC_WINDOW_FOOTER_FONT,  IDC_WINDOW_COLOUR_LABEL, IDC_WINDOW_PREVIEW};
// Same order as kColourKeys, colours_ and swatches_: one index picks a swatch, its colour and its
// key.
const int kSwatchIds[2] = {IDC_WINDOW_COLOUR1, IDC_WINDOW_COLOUR2};
const char* const kColourKeys[2] = {kKeyBackgroundColor1, kKeyBackgroundColor2};

// LOGFONTA has no place for the record's colour, so ChooseFont carries that separately. lstrcpynA
// cuts a face name that is too long and still ends it with a null.
LOGFONTA LogicalFontOf(const FontRecord& record) {
  LOGFONTA font = {};
  font.lfHeight = record.height;
  font.lfWidth = record.width;
  font.lfEscapement = record.escapement;
  font.lfOrientation = record.orientation;
  font.lfWeight = record.weight;
  font.lfItalic = record.italic;
  font.lfUnderline = record.underline;
  font.lfStrikeOut = record.strikeOut;
  font.lfCharSet = record.charSet;
  font.lfOutPrecision = record.outPrecision;
  font.lfClipPrecision = record.clipPrecision;
  font.lfQuality = record.quality;
  font.lfPitchAndFamily = record.pitchAndFamily;
  lstrcpynA(font.lfFaceName, record.faceName, sizeof font.lfFaceName);
  return font;
}

// The reverse of LogicalFontOf. The record's colour is left as it was, and the caller sets it.
void TakeLogicalFont(const LOGFONTA& font, FontRecord* record) {
  record->height = font.lfHeight;
  record->width = font.lfWidth;
  record->escapement = font.lfEscapement;
  record->orientation = font.lfOrientation;
  record->weight = font.lfWeight;
  record->italic = font.lfItalic;
  record->underline = font.lfUnderline;
  record->strikeOut = font.lfStrikeOut;
  record->charSet = font.lfCharSet;
  record->outPrecision = font.lfOutPrecision;
  record->clipPrecision = font.lfClipPrecision;
  record->quality = font.lfQuality;
  record->pitchAndFamily = font.lfPitchAndFamily;
  lstrcpynA(record->faceName, font.lfFaceName, sizeof record->faceName);
}

bool Checked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }

}  // namespace

// A fresh ProjectSettings supplies the fonts and colours, so the members hold usable values before
// the first Load, which builds on the fonts.
WindowPage::WindowPage(PageHost& host) : SettingsPage(IDD_WINDOW_PAGE, host) {
  ProjectSettings defaults;
  headerFont_ = defaults.Font(kKeyHeaderFont);
  footerFont_ = defaults.Font(kKeyFooterFont);
  colours_[0] = uint32_t(defaults.Number(kKeyBackgroundColor1));
  colours_[1] = uint32_t(defaults.Number(kKeyBackgroundColor2));
  for (COLORREF& colour : customColours_) colour = RGB(255, 255, 255);
}

bool WindowPage::OnInitDialog() {
  for (int id : kEditFields) SendDlgItemMessageA(Handle(), id, EM_LIMITTEXT, kFieldLimit, 0);
  for (int i = 0; i < 2; ++i) {
    GetWindowRect(Item(kSwatchIds[i]), &swatches_[i]);
    // A RECT is passed as two points, its top left and bottom right corners, and goes from screen
    // to page coordinates, the ones FillRect and the mouse messages use.
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&swatches_[i]), 2);
  }
  previewClass_ = RegisterPreviewClass();
  if (!previewClass_)
    wingui::MessageBoxText(Host().OwnerWindow(), "미리보기 배경창 클래스를 등록할 수 없습니다.",
                           "Cargomaker", MB_ICONWARNING);
  // Brings the dependent controls in line with the switch's first state, before any project is
  // loaded.
  UpdateBackgroundGroup();
  return true;
}

void WindowPage::OnDestroy() {
  // Only a class this page registered is unregistered. Clearing the flag keeps a second call from
  // doing it again.
  if (previewClass_) UnregisterPreviewClass();
  previewClass_ = false;
}

void WindowPage::Load(const ProjectSection& section) {
  // Starts from the defaults. With an empty project id nothing is read, so the page shows default
  // texts, switches, colours and fonts, not those of the project shown before.
  ProjectSettings settings;
  if (section.projectId[0]) {
    // A record that lacks fields keeps the page's font for them.
    settings.SetFont(kKeyHeaderFont, headerFont_);
    settings.SetFont(kKeyFooterFont, footerFont_);
    settings.LoadPage(kWindowPage, section.projectId, section.storePath);
  }
  SetDlgItemTextA(Handle(), IDC_WINDOW_BITMAP, settings.Text(kKeyWizardBitmapPath).c_str());
  SetDlgItemTextA(Handle(), IDC_WINDOW_STAMP, settings.Text(kKeyWizardStamp).c_str());
  CheckDlgButton(Handle(), IDC_WINDOW_BACKGROUND,
                 settings.Number(kKeyBackground) ? BST_CHECKED : BST_UNCHECKED);
  // CheckDlgButton sends no BN_CLICKED, so OnCommand does not see this change and the group has to
  // be updated here.
  UpdateBackgroundGroup();
  SetDlgItemTextA(Handle(), IDC_WINDOW_HEADER, settings.Text(kKeyHeader).c_str());
  headerFont_ = settings.Font(kKeyHeaderFont);
  CheckDlgButton(Handle(), IDC_WINDOW_SHADOW,
                 settings.Number(kKeyShadow) ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemTextA(Handle(), IDC_WINDOW_FOOTER, settings.Text(kKeyFooter).c_str());
  footerFont_ = settings.Font(kKeyFooterFont);
  for (int i = 0; i < 2; ++i) {
    colours_[i] = uint32_t(settings.Number(kColourKeys[i]));
    // The swatches are no controls and do not repaint by themselves when their colour changes.
    InvalidateRect(Handle(), &swatches_[i], TRUE);
  }
}

void WindowPage::Save(const ProjectSection& section) {
  // Without a project there is no record to write to, and what the page shows is dropped.
  if (!section.projectId[0]) return;
  auto text = [this](int id) { return wingui::WindowText(Item(id)); };
  ProjectSettings settings;
  settings.SetText(kKeyWizardBitmapPath, text(IDC_WINDOW_BITMAP));
  settings.SetText(kKeyWizardStamp, text(IDC_WINDOW_STAMP));
  settings.SetNumber(kKeyBackground, Checked(Handle(), IDC_WINDOW_BACKGROUND));
  settings.SetText(kKeyHeader, text(IDC_WINDOW_HEADER));
  // The fonts come from the members, where ChooseFont left them. The controls hold no copy.
  settings.SetFont(kKeyHeaderFont, headerFont_);
  settings.SetNumber(kKeyShadow, Checked(Handle(), IDC_WINDOW_SHADOW));
  settings.SetText(kKeyFooter, text(IDC_WINDOW_FOOTER));
  settings.SetFont(kKeyFooterFont, footerFont_);
  for (int i = 0; i < 2; ++i) settings.SetNumber(kColourKeys[i], long(colours_[i]));
  settings.SavePage(kWindowPage, section.projectId, section.storePath);
}

bool WindowPage::OnCommand(int id, int code, HWND control) {
  // Other notifications, such as those of the edit fields, go to the base class, as do clicks on
  // ids not listed below.
  if (code != BN_CLICKED) return SettingsPage::OnCommand(id, code, control);
  switch (id) {
    case IDC_WINDOW_BACKGROUND:
      UpdateBackgroundGroup();
      return true;
    case IDC_WINDOW_BITMAP_BROWSE:
      ChooseBitmap();
      return true;
    case IDC_WINDOW_HEADER_FONT:
      ChooseFont(&headerFont_);
      return true;
    case IDC_WINDOW_FOOTER_FONT:
      ChooseFont(&footerFont_);
      return true;
    case IDC_WINDOW_PREVIEW:
      OpenPreview();
      return true;
    default:
      return SettingsPage::OnCommand(id, code, control);
  }
}

bool WindowPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
  switch (message) {
    case WM_PAINT:
      PaintSwatches();
      *result = 0;
      return true;
    case WM_LBUTTONDOWN:
      // The casts to short keep the sign: a coordinate of -1 arrives as the word 65535 and has to
      // become -1 again.
      ClickAt({short(LOWORD(lParam)), short(HIWORD(lParam))});
      *result = 0;
      return true;
    default:
      return SettingsPage::OnMessage(message, wParam, lParam, result);
  }
}

void WindowPage::UpdateBackgroundGroup() {
  bool on = Checked(Handle(), IDC_WINDOW_BACKGROUND);
  for (int id : kBackgroundControls) EnableWindow(Item(id), on ? TRUE : FALSE);
}

// BeginPaint and EndPaint have to enclose the drawing even if no swatch needs it: they mark the
// page as painted, and without them WM_PAINT would keep coming.
void WindowPage::PaintSwatches() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(Handle(), &paint);
  for (int i = 0; i < 2; ++i) {
    HBRUSH brush = CreateSolidBrush(colours_[i]);
    FillRect(dc, &swatches_[i], brush);
    DeleteObject(brush);
  }
  EndPaint(Handle(), &paint);
}

void WindowPage::ClickAt(POINT at) {
  // The swatches are not windows that EnableWindow could grey, so the switch is tested here.
  if (!Checked(Handle(), IDC_WINDOW_BACKGROUND)) return;
  for (int i = 0; i < 2; ++i) {
    // PtInRect counts the left and top edges as inside, the right and bottom edges as outside.
    if (!PtInRect(&swatches_[i], at)) continue;
    // A COLORREF local stands between the dialog and the uint32_t member, because pointers to the
    // two types do not convert. Whatever it holds after the call is stored.
    COLORREF colour = colours_[i];
    wingui::ChooseColour(Host().OwnerWindow(), &colour, customColours_);
    colours_[i] = colour;
    InvalidateRect(Handle(), &swatches_[i], TRUE);
    return;
  }
}

// Works on copies of the font and its colour, so a false result from the dialog leaves the record
// untouched.
void WindowPage::ChooseFont(FontRecord* font) {
  LOGFONTA logical = LogicalFontOf(*font);
  COLORREF colour = font->colour;
  if (!wingui::ChooseFontAndColour(Host().OwnerWindow(), &logical, &colour)) return;
  TakeLogicalFont(logical, font);
  font->colour = colour;
}

void WindowPage::ChooseBitmap() {
  std::string path;
  // The field's present text goes in with the call, and the field changes only when a picture was
  // chosen.
  if (ChooseWizardBitmap(Host().OwnerWindow(), wingui::WindowText(Item(IDC_WINDOW_BITMAP)), &path))
    SetDlgItemTextA(Handle(), IDC_WINDOW_BITMAP, path.c_str());
}

void WindowPage::CurrentLook(BackgroundLook* look) const {
  // Zeroes the whole look first, so bytes behind the short texts and fields not set below have a
  // known value.
  std::memset(look, 0, sizeof *look);
  // GetDlgItemTextA takes the buffer's full size and cuts the text to leave room for the null.
  GetDlgItemTextA(Handle(), IDC_WINDOW_HEADER, look->header, sizeof look->header);
  GetDlgItemTextA(Handle(), IDC_WINDOW_FOOTER, look->footer, sizeof look->footer);
  look->headerFont = headerFont_;
  look->footerFont = footerFont_;
  look->shadow = Checked(Handle(), IDC_WINDOW_SHADOW);
  look->colour1 = colours_[0];
  look->colour2 = colours_[1];
}

void WindowPage::OpenPreview() {
  // The caption comes from the General page's title and language fields, not from this page.
  std::string caption =
      InstallationCaption(Host().ReadPageField(kGeneralPage, IDC_TITLE),
                          Host().ReadPageField(kGeneralPage, IDC_LANGUAGE) == kWordKorean);
  // The flag is tested first, so no window is attempted without its class. Both failures end in
  // the same message.
  if (!previewClass_ || !OpenBackgroundPreview(Handle(), caption, *this))
    wingui::MessageBoxText(Host().OwnerWindow(), "배경창을 만들 수 없습니다.", "배경창 미리보기",
                           MB_ICONWARNING);
}

}  // namespace ui
}  // namespace cg
