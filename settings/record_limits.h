// The room the programs agree on for texts and records read into a fixed
// size: each size is that of a read, so at most size - 1 characters and the
// terminator are kept and a longer value is read only that far. A leaf header
// of constants with no includes, lean (the runtime uses it), so that every
// layer takes its sizes from here.
#pragma once

namespace cg {

// Every path and every value of a page field, of the store and of the install
// information file: 259 characters.
inline constexpr unsigned kTextSize = 260;

// The records of a project's list pages as the build and the project manager
// read them from the store.
inline constexpr unsigned kProjectShortcutRecordSize = 1560;
inline constexpr unsigned kProjectOtherFileRecordSize = 780;
inline constexpr unsigned kProjectRegistryRecordSize = 1040;
inline constexpr unsigned kProjectIniRecordSize = 1040;
// The project manager copies registry records with the room of an other-file
// record.
inline constexpr unsigned kCopiedRegistryRecordSize = kProjectOtherFileRecordSize;

// The records of the install information file as the runtime reads them.
inline constexpr unsigned kShortcutRecordSize = 1560;
inline constexpr unsigned kRegistryRecordSize = 1040;
inline constexpr unsigned kIniRecordSize = 1040;
inline constexpr unsigned kMiscFileRecordSize = 520;

}  // namespace cg
