// CargoMkr.exe carries what every build writes, byte for byte: the runtime
// image the Windows tree made and the default wizard picture the engine
// gives cgbuild; and the pictures and the manifest its windows need.
#include <gtest/gtest.h>

#include <stdio.h>
#include <windows.h>

#include <string>
#include <vector>

#include "builder/engine/default_wizard_bitmap.h"
#include "builder/ui/resource_ids.h"
#include "tests/support/win32/package_maker.h"

namespace cg {
namespace {

using test::HostProgram;
using test::ReadFileBytes;

class BuilderResources : public ::testing::Test {
 protected:
  void SetUp() override {
    // Loaded as a data file, the program is mapped for its resources only and none of its code
    // runs.
    module_ =
        LoadLibraryExA(HostProgram(CG_CARGOMKR_EXE).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module_, nullptr);
  }
  void TearDown() override {
    // GoogleTest calls TearDown even when an assertion in SetUp has failed, so the handle may be
    // null here.
    if (module_) FreeLibrary(module_);
  }
  std::string Resource(const char* type, int id) const {
    HRSRC found = FindResourceA(module_, MAKEINTRESOURCEA(id), type);
    if (!found) return std::string();
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(module_, found)));
    // The length is given because the bytes may hold zeros. The copy outlives the module, and a
    // missing resource gives an empty string.
    return std::string(bytes, SizeofResource(module_, found));
  }
  HMODULE module_ = nullptr;
};

TEST_F(BuilderResources, TheRuntimeImageIsTheOneTheWindowsTreeMade) {
  std::string image = ReadFileBytes(HostProgram(CG_SETUPRUN_EXE));
  // Checked first, so that two empty strings cannot pass for equal images.
  ASSERT_EQ(image.size(), 65536u);
  // Compared inside EXPECT_TRUE, so a mismatch does not print 64 KB of bytes.
  EXPECT_TRUE(Resource(CG_RUNTIME_MODULE_TYPE, IDR_RUNTIME_MODULE) == image);
}

TEST_F(BuilderResources, TheWizardPictureIsTheOneCgbuildWrites) {
  std::vector<uint8_t> picture = DefaultWizardBitmap();
  EXPECT_TRUE(Resource(CG_WIZARD_BITMAP_TYPE, IDR_WIZARD_BITMAP) ==
              std::string(picture.begin(), picture.end()));
}

TEST_F(BuilderResources, TheTabStripHoldsNineImagesOfEighteenPixels) {
  HBITMAP strip = static_cast<HBITMAP>(
      LoadImageA(module_, MAKEINTRESOURCEA(IDB_TAB_IMAGES), IMAGE_BITMAP, 0, 0, 0));
  ASSERT_NE(strip, nullptr);
  BITMAP info = {};
  GetObjectA(strip, sizeof info, &info);
  DeleteObject(strip);
  // Nine images side by side make the strip 162 pixels wide.
  EXPECT_EQ(info.bmWidth, 9 * 18);
  EXPECT_EQ(info.bmHeight, 16);
}

TEST_F(BuilderResources, TheManifestBindsTheCommonControlsOfVersionSix) {
  std::string manifest = Resource(MAKEINTRESOURCEA(24), 1);
  // A plain text search: the two attributes must stand in this order with one blank between them.
  EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
            std::string::npos)
      << manifest;
}

}  // namespace
}  // namespace cg
