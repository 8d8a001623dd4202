// The build report: a plain text record of one build, code page 949, CR LF
// line ends, written beside the setup file as its name with ".txt" appended.
#pragma once

#include <stdint.h>
#include <time.h>

#include <string>

namespace cg {

// A count with a comma every three digits: 1234567 gives "1,234,567".
std::string WithThousands(uint64_t value);

class BuildReport {
 public:
  // The two head lines with the local time of when.
  void WriteHead(const struct tm& when);
  // Appends text in which "\n" is a line end.
  void Write(const std::string& text);
  // printf-style append; the result is cut at 2,047 bytes per call.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // "예" for on, "아니오" for off.
  static const char* YesNo(bool on);

  // The totals block: the separator, the source count and bytes, the number
  // of volume files and the size line in its single, exactly-full or
  // remainder form.
  void WriteTotals(uint32_t sourceCount, uint64_t sourceBytes, uint32_t volumeCount,
                   uint32_t totalSize, uint32_t volumeSize, uint32_t lastVolumePosition);

  const std::string& Text() const { return text_; }
  // Writes the text with CR LF line ends; false on failure.
  bool Save(const std::string& path) const;

 private:
  std::string text_;
};

}  // namespace cg
