/*
 * Ties each settings page class to its tab text, dialog template and factory in one constant
 * table. Calling an entry's make with a PageHost yields a new page owned by the caller.
 */
#include "builder/ui/frame/page_table.h"

#include "builder/ui/pages/general_page.h"
#include "builder/ui/pages/info_page.h"
#include "builder/ui/pages/ini_page.h"
#include "builder/ui/pages/other_files_page.h"
#include "builder/ui/pages/registry_page.h"
#include "builder/ui/pages/run_page.h"
#include "builder/ui/pages/shortcuts_page.h"
#include "builder/ui/pages/uninstall_page.h"
#include "builder/ui/pages/window_page.h"
#include "builder/ui/resource_ids.h"

namespace cg {
namespace ui {

namespace {

std::unique_ptr<SettingsPage> MakeGeneralPage(const PageEntry&, PageHost& host) {
  return std::make_unique<GeneralPage>(host);
}

// Each instantiation is a plain function whose address fits PageEntry::make. Page must be
// constructible from a PageHost& alone; the entry is not consulted.
template <class Page>
std::unique_ptr<SettingsPage> MakePage(const PageEntry&, PageHost& host) {
  return std::make_unique<Page>(host);
}

}  // namespace

// The row order must agree with the page numbers, which also index tabs and images. A surplus row
// does not compile, but a missing one would leave a zeroed entry with a null make.
const PageEntry kPageTable[kSettingPageCount] = {
    {kGeneralPage, "일반", IDD_GENERAL_PAGE, MakeGeneralPage},
    {kWindowPage, " 창", IDD_WINDOW_PAGE, MakePage<WindowPage>},
    {kInfoPage, "정보", IDD_INFO_PAGE, MakePage<InfoPage>},
    {kShortcutsPage, "단축 아이콘", IDD_SHORTCUTS_PAGE, MakePage<ShortcutsPage>},
    {kOtherFilesPage, "기타 화일", IDD_OTHER_FILES_PAGE, MakePage<OtherFilesPage>},
    {kRegistryPage, "레지스트리", IDD_REGISTRY_PAGE, MakePage<RegistryPage>},
    {kIniPage, "INI 화일", IDD_INI_PAGE, MakePage<IniPage>},
    {kRunPage, "실행", IDD_RUN_PAGE, MakePage<RunPage>},
    {kUninstallPage, "제거", IDD_UNINSTALL_PAGE, MakePage<UninstallPage>},
};

}  // namespace ui
}  // namespace cg
