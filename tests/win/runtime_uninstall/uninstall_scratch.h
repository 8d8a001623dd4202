// A fresh folder in the temp folder for one test, removed with its files
// (read-only and hidden ones too) afterwards, and block reading helpers.
#pragma once

#include <string>
#include <vector>

namespace cg {

struct UninstallScratch {
  UninstallScratch();
  ~UninstallScratch();
  std::string folder;
};

std::vector<std::string> FilesIn(const std::string& folder);
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace cg
