// An exclusive claim on one file for the length of a build: a second build
// of the same setup file is refused at once instead of writing into the
// same files. The system drops the claim when the process ends in any way,
// a kill included, so a claim never outlives its build.
#pragma once

#include <stdint.h>

#include <string>

namespace cg {

class FileClaim {
 public:
  enum class Result { kClaimed, kBusy, kFailed };

  FileClaim() = default;
  ~FileClaim() { Release(); }
  FileClaim(const FileClaim&) = delete;
  FileClaim& operator=(const FileClaim&) = delete;

  // Opens (creating it when missing, keeping its bytes) and claims the file.
  Result Take(const std::string& windowsPath);
  // Drops the claim and closes the file (it stays where it is).
  void Release();
  bool Held() const { return handle_ != kNone; }

 private:
  static constexpr intptr_t kNone = -1;
  intptr_t handle_ = kNone;
};

}  // namespace cg
