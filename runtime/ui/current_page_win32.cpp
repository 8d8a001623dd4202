/*
 * Keeps the page's handle in one process-wide variable, null at start.
 */
#include "runtime/ui/current_page.h"

namespace cg {

namespace {

HWND volatile currentPage;

}  // namespace

HWND CurrentPage() { return currentPage; }

void SetCurrentPage(HWND page) { currentPage = page; }

}  // namespace cg
