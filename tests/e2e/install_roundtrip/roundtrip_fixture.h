// A scratch folder with a source folder and an output folder, packages made
// from them by cgbuild.exe, and the steps a user takes through the wizard
// and the uninstaller, each checked on the way.
#pragma once

#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/win32/package_maker.h"
#include "tests/support/win32/prefix_snapshot.h"
#include "tests/support/win32/remove_tree.h"
#include "tests/support/win32/wizard_driver.h"

namespace cg::test {

// Test keys below HKCU/HKLM "Software\CgRoundtrip"; every case removes them.
extern const char kTestsKey[];

// The page texts a case expects, in the package's language.
struct WizardTexts {
  std::string welcome;             // IDC_WELCOME_TEXT
  std::string finish;              // IDC_FINISH_TEXT
  std::string uninstallAsk;        // the confirmation box
  std::string uninstalled;         // IDC_UNINSTALL_TEXT at the end
  std::string licenseCaption;      // the license page's caption
  std::string informationCaption;  // the information page's
  // The package has a license and a pre-install text: the wizard goes
  // through both pages.
  bool textPages = false;
};
WizardTexts TextsFor(int language, const std::string& title);

class RoundtripFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Path(const std::string& relative) const { return scratch_ + "\\" + relative; }
  void SourceFile(const std::string& relative, const std::string& bytes);
  // A package of the source folder with keys added to the basic ones (title,
  // source, output, language); false (with the reason) when cgbuild failed.
  ::testing::AssertionResult Build(const ProjectKeys& keys, MadePackage* package);

  // Starts the setup file and goes from the welcome page through the folder
  // page (the default folder unless installFolder is given) to Install;
  // returns the runtime copy's process, now on the progress page or later.
  std::unique_ptr<StartedProcess> InstallUpToProgress(const std::string& setup,
                                                      const WizardTexts& texts,
                                                      const std::string& installFolder = "");
  // The whole installation, ending with OK on the finish page.
  void InstallThroughFinish(const std::string& setup, const WizardTexts& texts,
                            const std::string& installFolder = "");
  // Runs the uninstall entry's command, confirms and closes the end page.
  void UninstallFromEntry(const std::string& title, const WizardTexts& texts);

  // The installation shows exactly one box with text, is answered with
  // answer and ends; the folder is gone and the machine is as in before.
  void EndsAfterOneBox(const StartedProcess& process, const std::string& text, int answer,
                       const std::string& folder, const PrefixSnapshot& before);

  // What the runs left in their temp folder (the fixture's own).
  std::vector<std::string> TempEntries() const;

  PrefixSnapshot Snapshot() const;
  // Differences that the installation is allowed to leave: the runtime copy
  // in the Windows folder and the shell folders the runtime creates when
  // missing (Quick Launch).
  static std::vector<std::string> UnexplainedDifferences(const PrefixSnapshot& before,
                                                         const PrefixSnapshot& after);

  // Removes what an installation of titles_ into installFolders_ and the
  // tests' registry keys left; Build does it first, TearDown at the end.
  void RemoveLeftovers() const;

  std::vector<std::string> titles_;          // of the packages built: their entries go
  std::vector<std::string> installFolders_;  // and their folders
  std::string machineTemp_;                  // the temp folder before the case set its own
  std::string scratch_;
  std::string temp_;
};

// Registry and file probes.
bool ReadRegistryString(HKEY root, const std::string& subkey, const std::string& name,
                        std::string* value);
bool ReadRegistryBytes(HKEY root, const std::string& subkey, const std::string& name, DWORD* type,
                       std::string* bytes);
bool KeyExists(HKEY root, const std::string& subkey);
void DeleteTree(HKEY root, const std::string& subkey);
bool FolderExists(const std::string& path);
std::string ProgramFilesFolder();
std::string ProgramsMenuFolder();
// Files in folder matching pattern (e.g. "CGU*.inf").
std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern);

}  // namespace cg::test
