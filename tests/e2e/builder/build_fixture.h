// A project made in the builder's window for a build: a source folder with a
// few files, the General page filled in as an author fills it, and the build
// button pressed.
#pragma once

#include <memory>
#include <string>

#include "tests/e2e/builder/builder_driver.h"

namespace cg::test {

struct GeneralFields {
  std::string title, sourceFolder, installFolder, outputFolder, fileName, volumeSize;
};

// A folder of files to install below root: two files, one in a sub folder,
// and an empty folder.
std::string MakeSourceFolder(const std::string& root);
// Fields that build without a question, into root\out.
GeneralFields BuildableFields(const std::string& root);
// Types every field into the General page; an empty volume size leaves the
// field as it is.
bool FillGeneralPage(const Builder& builder, const GeneralFields& fields);
// Makes a project of that name with the new-project dialog.
bool CreateProject(const Builder& builder, const std::string& name);
// Makes the project and fills in its General page.
bool OpenProject(const Builder& builder, const std::string& name, const GeneralFields& fields);
// Presses the build button and waits for the completion dialog; null when
// it did not come.
HWND BuildToCompletion(const Builder& builder);
// The runtime copy started for the setup file (by a test run or by hand):
// the process that shows the wizard; null when none came.
std::unique_ptr<StartedProcess> WaitForSetupCopy(const std::string& setup);

}  // namespace cg::test
