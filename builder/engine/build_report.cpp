/*
 * Collects the report in memory and writes it out in one go. Head, setting lines and totals are
 * appended to one string in call order, so WriteHead comes first and WriteTotals last. Line ends
 * stay "\n" until Save turns them into CR LF in a copy, which leaves the collected text unchanged.
 */
#include "builder/engine/build_report.h"

#include <stdarg.h>
#include <stdio.h>

#include "builder/engine/build_texts.h"
#include "platform/file_io.h"

namespace cg {

std::string WithThousands(uint64_t value) {
  std::string digits = std::to_string(value);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: "1234567" gets one at i = 1
    // (six left) and at i = 4 (three left).
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

void BuildReport::WriteHead(const struct tm& when) {
  Write(std::string(27, ' ') + kReportTitle);
  Write(std::string(55, ' '));
  Format(kLabelReportTime, when.tm_year + 1900, when.tm_mon + 1, when.tm_mday, when.tm_hour,
         when.tm_min, when.tm_sec);
}

void BuildReport::Write(const std::string& text) { text_ += text; }

void BuildReport::Format(const char* format, ...) {
  char line[2048];
  va_list args;
  va_start(args, format);
  vsnprintf(line, sizeof line, format, args);
  va_end(args);
  text_ += line;
}

const char* BuildReport::YesNo(bool on) { return on ? kWordYes : kWordNo; }

void BuildReport::WriteTotals(uint32_t sourceCount, uint64_t sourceBytes, uint32_t volumeCount,
                              uint32_t totalSize, uint32_t volumeSize,
                              uint32_t lastVolumePosition) {
  Write("\n" + std::string(80, '-') + "\n");
  Format(kLabelSourceCount, WithThousands(sourceCount).c_str());
  Format(kLabelSourceBytes, WithThousands(sourceBytes).c_str());
  Format(kLabelVolumeCount, static_cast<unsigned long>(volumeCount));
  std::string total = WithThousands(totalSize);
  if (volumeCount <= 1) {
    Format(kLabelPackageSize, total.c_str());
  } else if (lastVolumePosition == volumeSize) {
    // Three full volumes of 1,000 bytes read "3,000" and "3 * 1,000".
    Format(kLabelPackageSizeFullVolumes, total.c_str(), static_cast<unsigned long>(volumeCount),
           WithThousands(volumeSize).c_str());
  } else {
    // One volume fewer is counted as full: 2,500 bytes in volumes of 1,000 read "2 * 1,000 + 500".
    // The temporary strings live until Format returns.
    Format(kLabelPackageSizeLastVolume, total.c_str(), static_cast<unsigned long>(volumeCount - 1),
           WithThousands(volumeSize).c_str(), WithThousands(lastVolumePosition).c_str());
  }
}

bool BuildReport::Save(const std::string& path) const {
  std::string lines;
  lines.reserve(text_.size() + text_.size() / 16);
  for (char c : text_) {
    // Text passed to Write must not hold "\r\n" already, or the CR would be doubled.
    if (c == '\n') lines += '\r';
    lines += c;
  }
  FileHandle file = FileCreate(path.c_str());
  if (file == kNoFile) return false;
  // FileWrite gives 0 on success; the file is closed whichever way it went.
  bool ok = FileWrite(file, lines.data(), static_cast<uint32_t>(lines.size())) == 0;
  FileClose(file);
  return ok;
}

}  // namespace cg
