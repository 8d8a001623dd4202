// A change log that keeps its entries, for checking what a service noted.
#pragma once

#include <string>
#include <vector>

#include "runtime/system/change_log.h"

namespace cg {

struct NotedChange {
  UninstallList list;
  std::string entry;
  bool operator==(const NotedChange& other) const {
    return list == other.list && entry == other.entry;
  }
};

class ChangeList {
 public:
  // The log holds a bare pointer to this object, so the list must outlive every use of the log and
  // must stay at its address meanwhile.
  ChangeLog Log() { return ChangeLog{&ChangeList::Add, this}; }
  const std::vector<NotedChange>& Changes() const { return changes_; }

 private:
  // Static so that its address fits the log's callback; context brings the object back.
  static void Add(UninstallList list, const char* entry, void* context) {
    static_cast<ChangeList*>(context)->changes_.push_back({list, entry});
  }
  std::vector<NotedChange> changes_;
};

inline std::ostream& operator<<(std::ostream& out, const NotedChange& change) {
  return out << UninstallSectionName(change.list) << ": " << change.entry;
}

}  // namespace cg
