// A scratch folder named by its Windows path, made fresh for each test and
// removed afterwards with everything in it, read-only and hidden files
// included. Natively it lives on the C: drive of a fake Wine prefix (its own
// dosdevices links, set as $WINEPREFIX for the test); under Wine it lives in
// the real temporary folder. A stem names the folder ("stem PID-N", spaces
// and Korean letters included, as an installation's folders have them).
#pragma once

#include <string>

namespace cg {
namespace test {

class ScratchFolder {
 public:
  ScratchFolder();
  explicit ScratchFolder(const std::string& stem);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Windows path of the folder, without a trailing backslash.
  const std::string& Path() const { return path_; }
  // Windows path of name inside the folder.
  std::string Child(const std::string& name) const { return path_ + "\\" + name; }
  // Writes a file with the given bytes (name relative to the folder).
  bool Write(const std::string& name, const std::string& bytes) const;
  // The whole file, or "<missing>".
  std::string Read(const std::string& name) const;
  // A Windows path outside this folder that no test uses (for moves across
  // folders), removed in the destructor; made by the constructor without a
  // stem only.
  std::string Elsewhere() const { return elsewhere_; }

 private:
  std::string path_;
  std::string host_;  // host form, removed in the destructor
  std::string elsewhere_;
};

// Sets (value non-null) or removes an environment variable for the rest of
// the test and puts the old value back when it goes out of scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::string name_, old_;
  bool hadOld_ = false;
};

}  // namespace test
}  // namespace cg
