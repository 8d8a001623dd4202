// DOS date and time of file times, through the system's local time.
#include "platform/file_time.h"

namespace cg {

int DosTimeFromFileTime(FileTime utc, uint32_t* dos) {
  FileTime local;
  TimeParts parts;
  if (!FileTimeToLocal(utc, &local) || !TimeToParts(local, &parts)) return 0;
  return DosTimeFromParts(&parts, dos);
}

int FileTimeFromDosTime(uint32_t dos, FileTime* utc) {
  TimeParts parts;
  FileTime local;
  if (!PartsFromDosTime(dos, &parts) || !PartsToTime(&parts, &local)) return 0;
  return LocalToFileTime(local, utc);
}

}  // namespace cg
