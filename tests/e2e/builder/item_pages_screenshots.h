// The item pages' part of builder_screenshot: a project whose lists are
// full, its pages and every item dialog, add and modify form, held for
// take_screenshots.sh in turn.
#pragma once

#include <string>

#include "tests/e2e/builder/builder_driver.h"

namespace cg::test {

// The name of the project below, and its store section ("[ProjectN]" and
// its keys); its files are made in folder.
extern const char kItemPagesProjectName[];
std::string ItemPagesProjectSection(const std::string& folder, const std::string& projectId);

// Chooses that project and holds its pages and dialogs for the steps from
// first on; the number of the next step, or 0 when a window did not come.
int ShowItemPages(const Builder& builder, int first);

}  // namespace cg::test
