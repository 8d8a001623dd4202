/*
 * Locks the two resources that builds copy into packages, makes the main window's image lists and
 * puts start-up faults into words. The build images come first and go through one lookup routine
 * that reports whichever fault its caller names; a wrong size or signature counts as unloadable.
 * Image lists are made afterwards, and they alone need destroying, because the resource bytes stay
 * mapped with the module.
 */
#include "builder/ui/app/builder_images.h"

#include <shellapi.h>

#include "builder/engine/default_wizard_bitmap.h"
#include "builder/engine/default_wizard_bitmap.h"
#include "builder/ui/resource_ids.h"
#include "container/format.h"
#include "wingui/application.h"

namespace cg {
namespace ui {

namespace {

// Transparent pixels of the tab strip.
constexpr COLORREF kTabMask = RGB(255, 0, 255);
constexpr int kTabImageWidth = 18;
constexpr int kItemIconSize = 16;

// Fills out only on success. The caller supplies both faults, so one routine tells a resource that
// is not there from one that cannot be loaded, for either image.
StartFault LockResourceBytes(const char* type, int id, StartFault missing, StartFault unloadable,
                             ResourceBytes* out) {
  HMODULE module = wingui::Application::Instance();
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), type);
  if (!found) return missing;
  HGLOBAL loaded = ::LoadResource(module, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return unloadable;
  out->bytes = static_cast<const uint8_t*>(bytes);
  out->size = SizeofResource(module, found);
  return StartFault::kNone;
}

// An image's index is its place in the braces: for the registry kinds, key 0, string 1, DWORD 2
// and binary 3, so reordering the icons changes what each index shows.
HIMAGELIST IconList(std::initializer_list<int> icons) {
  HIMAGELIST list =
      ImageList_Create(kItemIconSize, kItemIconSize, ILC_COLOR24 | ILC_MASK, int(icons.size()), 0);
  if (!list) return nullptr;
  for (int id : icons) {
    HICON icon =
        static_cast<HICON>(LoadImageA(wingui::Application::Instance(), MAKEINTRESOURCEA(id),
                                      IMAGE_ICON, kItemIconSize, kItemIconSize, LR_DEFAULTCOLOR));
    ImageList_AddIcon(list, icon);
    // The list keeps its own copy of the picture, so the icon can go at once.
    if (icon) DestroyIcon(icon);
  }
  return list;
}

}  // namespace

StartFault LoadBuildImages(ResourceBytes* runtime, ResourceBytes* wizardBitmap) {
  StartFault fault =
      LockResourceBytes(CG_RUNTIME_MODULE_TYPE, IDR_RUNTIME_MODULE, StartFault::kRuntimeMissing,
                        StartFault::kRuntimeUnloadable, runtime);
  if (fault != StartFault::kNone) return fault;
  // Every package begins with exactly these bytes; another size would make
  // packages that no setup can read.
  if (runtime->size != kModuleSize) return StartFault::kRuntimeUnloadable;
  fault = LockResourceBytes(CG_WIZARD_BITMAP_TYPE, IDR_WIZARD_BITMAP,
                            StartFault::kWizardBitmapMissing, StartFault::kWizardBitmapUnloadable,
                            wizardBitmap);
  if (fault != StartFault::kNone) return fault;
  // The picture goes into packages unchanged; the setup runtime reads it as
  // a bitmap file whose first two bytes are "CG".
  if (wizardBitmap->size != kDefaultWizardBitmapSize || wizardBitmap->bytes[0] != 'C' ||
      wizardBitmap->bytes[1] != 'G')
    return StartFault::kWizardBitmapUnloadable;
  return StartFault::kNone;
}

StartFault MakeImageLists(ImageLists* lists) {
  SHFILEINFOA info = {};
  lists->systemSmall = reinterpret_cast<HIMAGELIST>(
      SHGetFileInfoA("C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
  // The number of images follows from the bitmap's width: at 18 pixels each, a strip 90 wide gives
  // five. Pixels of the mask colour become transparent.
  lists->tabs =
      ImageList_LoadImageA(wingui::Application::Instance(), MAKEINTRESOURCEA(IDB_TAB_IMAGES),
                           kTabImageWidth, 0, kTabMask, IMAGE_BITMAP, LR_CREATEDIBSECTION);
  // Only the tab strip is required; the other lists may come back null without stopping the start.
  if (!lists->tabs) return StartFault::kTabImagesUnloadable;
  lists->registryKinds =
      IconList({IDI_REGISTRY_KEY, IDI_REGISTRY_STRING, IDI_REGISTRY_DWORD, IDI_REGISTRY_BINARY});
  lists->iniItems = IconList({IDI_INI_ITEM});
  return StartFault::kNone;
}

void DestroyImageLists(ImageLists* lists) {
  // Walks pointers to the members, so clearing reaches the caller's struct and a second call finds
  // nothing left to destroy.
  for (HIMAGELIST* list : {&lists->tabs, &lists->registryKinds, &lists->iniItems}) {
    if (*list) ImageList_Destroy(*list);
    *list = nullptr;
  }
}

const char* StartFaultText(StartFault fault) {
  switch (fault) {
    case StartFault::kRuntimeMissing:
      return "설치모듈 리소스를 찾을 수 없습니다.";
    case StartFault::kRuntimeUnloadable:
      return "설치모듈 리소스를 적재할 수 없습니다.";
    case StartFault::kWizardBitmapMissing:
      return "카고메이커 기본 위자드 창 비트맵 리소스를 찾을 수 없습니다.";
    case StartFault::kWizardBitmapUnloadable:
      return "카고메이커 기본 위자드 창 비트맵 리소스를 적재할 수 없습니다.";
    case StartFault::kTabImagesUnloadable:
      return "탭콘트롤 비트맵 리소스를 적재할 수 없습니다.";
    case StartFault::kNone:
      break;
  }
  return "";
}

}  // namespace ui
}  // namespace cg
