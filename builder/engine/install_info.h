// The install information file of a package while the build writes it:
// sections in the order they are first written, keys in the order they are
// first written, values as the profile write operations store them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace cg {

class InstallInfo {
 public:
  // The quote guard of the profile write: a value that, trimmed of blanks,
  // is at least two characters long and begins and ends with the same quote
  // is stored inside one more pair of double quotes, so that the system's
  // reader (which strips one pair) gives it back with its quotes.
  void WriteText(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, long value);
  void WriteFlag(const std::string& section, const std::string& key, bool on);

  // The stored text (after the quote guard); false when absent.
  bool Find(const std::string& section, const std::string& key, std::string* value) const;
  // The value as written, which is what the system's profile reader gives
  // back for the key.
  std::string Read(const std::string& section, const std::string& key) const;

  // Writes every key into the (new, empty) file at path through the profile
  // operations; false when the file does not hold them afterwards.
  bool Save(const std::string& path) const;

  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
  };
  const std::vector<Section>& Sections() const { return sections_; }

 private:
  std::vector<Section> sections_;
};

}  // namespace cg
