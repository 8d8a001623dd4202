// A scratch folder for the item pages' cases: a store file, a source folder
// with a program in it and a folder of other files (two libraries and a
// text), and a page on its rig loaded from a project of that store.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/win/builder/ui/page_rig.h"

namespace cg::test {

class ItemPagesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the page on its rig and loads Project1 of the store.
  void StartPage(PageRig::PageMaker make);
  // Writes a key of Project1 (or of another section) before the page loads.
  void WriteKey(const std::string& key, const std::string& value,
                const std::string& section = "Project1") const;
  std::string StoreKey(const std::string& key, const std::string& section = "Project1") const;
  bool StoreHasKey(const std::string& key) const;
  // The page's save message, then the store's keys.
  void SaveProject() const;

  // Presses a button of the page (posted, as a click) and waits for the
  // dialog with the caption.
  HWND OpenDialog(int button, const std::string& caption) const;
  // Presses a dialog's button and lets the page's thread act on it.
  void Press(HWND dialog, int button) const;
  HWND List() const;

  std::string folder_, store_, source_, dist_, program_;
  std::unique_ptr<PageRig> rig_;
  HWND page_ = nullptr;
};

}  // namespace cg::test
