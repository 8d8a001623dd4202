/*
 * Holds up the reading of a split package until the file of the next volume can be found. The
 * drive kind picks the wording and the number of boxes: removable media get a plain request first,
 * and all kinds then share one retry loop. The loop ends when the file appears or when the user
 * gives up, which also sets the abort flag of the run.
 */
#include "runtime/volumes/volume_prompt.h"

#include <stdio.h>
#include <windows.h>

#include "platform/drive_type.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/text_rules.h"
#include "runtime/session/run_state.h"
#include "runtime/texts/package_messages.h"
#include "runtime/ui/current_page.h"
#include "runtime/ui/message_box.h"
#include "settings/record_limits.h"

namespace cg {

namespace {

// wsprintf writes at most this much; the texts and three paths fit.
const unsigned kMessageSize = 1024;

// Formats a pair whose Korean text takes (place, volume) and whose English
// text takes (volume, place).
void FormatVolumeText(char* out, const TextPair& pair, const char* place, const char* volume) {
  if (Language() == 0) {
    wsprintfA(out, pair.korean, place, volume);
  } else {
    wsprintfA(out, pair.english, volume, place);
  }
}

}  // namespace

int VolumePrompt(const char* volumePath, unsigned /*volume*/) {
  if (FileExists(volumePath)) return 0;

  char drive[kTextSize];
  char folder[kTextSize];
  // An empty string stands in for a part that cannot be cut out, so the formatting below has valid
  // text.
  if (!DrivePart(volumePath, drive, sizeof drive)) drive[0] = 0;
  if (!FolderPart(volumePath, folder, sizeof folder)) folder[0] = 0;
  const char* volumeName = FileNamePart(volumePath);
  char text[kMessageSize];

  DriveKind kind = DriveType(volumePath);
  const TextPair* retryText = &kTextVolumeNotInFolder;
  const char* place = folder;
  if (kind == kDriveRemovable || kind == kDriveCdRom) {
    retryText = &kTextVolumeNotOnDrive;
    place = drive;
    FormatVolumeText(text, kTextInsertVolume, drive, volumeName);
    ShowMessage(CurrentPage(), text, MB_OK | MB_ICONEXCLAMATION);
    // A disk inserted at the first request spares the user the retry box.
    if (FileExists(volumePath)) return 0;
  }
  FormatVolumeText(text, *retryText, place, volumeName);
  for (;;) {
    // Any answer but Retry ends the wait, a box that could not be shown included, so the loop
    // cannot spin without the user.
    if (ShowMessage(CurrentPage(), text, MB_RETRYCANCEL | MB_ICONEXCLAMATION) != IDRETRY) {
      SetAbortRequested(1);
      return -1;
    }
    if (FileExists(volumePath)) return 0;
  }
}

}  // namespace cg
