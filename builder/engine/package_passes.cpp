#include "builder/engine/package_passes.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "builder/engine/block_pipeline.h"
#include "builder/engine/build_files.h"
#include "builder/engine/build_texts.h"
#include "builder/engine/package_output.h"
#include "builder/engine/source_rules.h"
#include "builder/engine/text_format.h"
#include "container/block_names.h"
#include "container/format.h"
#include "container/volume_writer.h"
#include "platform/file_io.h"
#include "platform/file_time.h"
#include "platform/path_rules_std.h"
#include "settings/install_info_keys.h"
#include "settings/record_limits.h"
#include "settings/records.h"

namespace cg {

namespace {

using build::Printf;
using SourceItem = BuildState::SourceItem;

// The block name holds the source prefix before the path below the source
// folder, and a backslash after an empty folder's.
constexpr size_t kLongestSourcePath = kMaxBlockNameLength - (sizeof kBlockSourcePrefix - 1);

// The other files of the project in record order, as the store holds them.
std::vector<std::string> OtherFilePaths(ProjectSource& project) {
  std::vector<std::string> paths;
  std::string record;
  for (int n = 1; project.ReadValue(Printf(kKeyMiscFileRecord, n), &record); ++n)
    paths.push_back(ParseOtherFileRecord(record.substr(0, kProjectOtherFileRecordSize - 1)).file);
  return paths;
}

// Reads a listed file of size bytes whole, on a compressing thread: one
// open, the bytes, a probe that nothing follows them, and the version of a
// file that starts like an executable. The scan's size is what the package
// and SpaceNeeded promise, so a file that grew or shrank since is refused.
bool ReadSmallFile(const TreeEntry& entry, const std::string& path, uint32_t size,
                   std::vector<uint8_t>* bytes, FileReadOutcome* read) {
  FileHandle file = OpenTreeFile(entry);
  if (file == kNoFile) {
    read->fault = Printf(kTextOpenFailed, path.c_str());
    return false;
  }
  bytes->resize(size);
  uint32_t got = 0;
  int32_t n = 1;
  while (got < size && (n = FileRead(file, bytes->data() + got, size - got)) > 0)
    got += static_cast<uint32_t>(n);
  uint8_t probe;
  if (n >= 0 && got == size) n = FileRead(file, &probe, 1);
  FileClose(file);
  if (n < 0) {
    read->fault = Printf(kTextReadFailed, path.c_str());
    return false;
  }
  if (got != size || n != 0) {
    read->fault = Printf(kTextFileChanged, path.c_str());
    return false;
  }
  // Only a file that starts like an executable can have a version resource;
  // others are not opened again for it.
  if (size >= 2 && (*bytes)[0] == 'M' && (*bytes)[1] == 'Z' &&
      !build::FileVersion(path, &read->versionHigh, &read->versionLow))
    read->versionHigh = read->versionLow = kNoVersion;
  return true;
}

const char* Noun(const TreeEntry& entry) {
  return entry.kind == TreeEntryKind::kFolder ? kWordFolder : kWordFile;
}

class Scan {
 public:
  Scan(BuildHost& host, BuildState& state) : host_(host), state_(state) {}

  // False when the walk was refused (the reason has been shown); a set
  // cancel flag ends it early but well.
  bool Walk(const TreeFolder& folder, const std::string& relative);
  // Counts a file into the work and the space needed; false (with the
  // message shown) when it is too large for the package.
  bool Add(const std::string& path, uint64_t size);
  // A file named in a setting (other files, wizard bitmap, texts).
  bool Named(const std::string& path, TreeEntry* entry);
  bool Refuse(const std::string& text) {
    host_.Message(MessageKind::kError, text + kTextBuildStops, kBuildCaption);
    return false;
  }

  bool tooLarge = false;

 private:
  bool Entry(const TreeFolder& folder, const TreeEntry& entry, const std::string& relative);

  BuildHost& host_;
  BuildState& state_;
  // The folders on the path being walked, to see a folder met again.
  std::vector<std::pair<uint64_t, uint64_t>> ancestors_;
};

bool Scan::Walk(const TreeFolder& folder, const std::string& relative) {
  ancestors_.emplace_back(folder.device, folder.index);
  std::vector<std::string> names;
  for (const TreeEntry& entry : folder.entries) names.push_back(entry.name);
  auto collisions = CaseCollisions(names);
  if (!collisions.empty()) {
    const TreeEntry& a = folder.entries[collisions[0].first];
    const TreeEntry& b = folder.entries[collisions[0].second];
    return Refuse(Printf(kTextNamesDifferInCase, JoinPath(folder.windowsPath, a.name).c_str(),
                         JoinPath(folder.windowsPath, b.name).c_str()));
  }
  for (const TreeEntry& entry : folder.entries) {
    if (host_.CancelRequested()) break;
    std::string below = relative.empty() ? entry.name : relative + "\\" + entry.name;
    if (!Entry(folder, entry, below)) return false;
  }
  ancestors_.pop_back();
  return true;
}

bool Scan::Entry(const TreeFolder& folder, const TreeEntry& entry, const std::string& relative) {
  std::string path = JoinPath(folder.windowsPath, entry.name);
  const char* noun = Noun(entry);
  if (!entry.hasCodePageForm)
    return Refuse(Printf(kTextNameWithoutCodePageForm, path.c_str(), noun));
  switch (WindowsNameFault(entry.name)) {
    case NameFault::kCharacter:
      return Refuse(Printf(kTextNameWithBadCharacter, path.c_str(), noun));
    case NameFault::kTrailing:
      return Refuse(Printf(kTextNameEndsInDotOrBlank, path.c_str(), noun));
    case NameFault::kDeviceName:
      return Refuse(Printf(kTextNameIsDevice, path.c_str(), noun));
    case NameFault::kNone:
      break;
  }
  switch (entry.kind) {
    case TreeEntryKind::kSpecial:
      return Refuse(Printf(kTextNeitherFileNorFolder, path.c_str()));
    case TreeEntryKind::kBroken:
      return Refuse(Printf(kTextBrokenLink, path.c_str()));
    case TreeEntryKind::kFolder: {
      TreeFolder sub;
      if (!entry.readable || !ListTreeSubfolder(folder, entry, &sub))
        return Refuse(Printf(kTextFolderUnreadable, path.c_str()));
      if (sub.device != 0 || sub.index != 0) {
        for (size_t i = 0; i < ancestors_.size(); ++i) {
          if (ancestors_[i] != std::make_pair(sub.device, sub.index)) continue;
          std::string ancestor = folder.windowsPath;
          for (size_t up = ancestors_.size() - 1; up > i; --up) ancestor = FolderPart(ancestor);
          return Refuse(Printf(kTextFolderLoop, path.c_str(), ancestor.c_str()));
        }
      }
      if (sub.entries.empty()) {
        if (relative.size() + 1 > kLongestSourcePath)
          return Refuse(Printf(kTextEmptyFolderPathTooLong, path.c_str(),
                               static_cast<int>(kLongestSourcePath - 1)));
        state_.sourceItems.push_back({path, relative, true, entry});
        return true;
      }
      return Walk(sub, relative);
    }
    case TreeEntryKind::kFile:
      break;
  }
  if (!entry.readable) return Refuse(Printf(kTextFileUnreadable, path.c_str()));
  if (relative.size() > kLongestSourcePath)
    return Refuse(Printf(kTextFilePathTooLong, path.c_str(), static_cast<int>(kLongestSourcePath)));
  if (!Add(path, entry.size)) return false;
  state_.sourceItems.push_back({path, relative, false, entry});
  state_.sourceBytes += entry.size;
  state_.sourceCount += 1;
  return true;
}

bool Scan::Add(const std::string& path, uint64_t size) {
  if (size > kLargestFile) {
    Refuse(Printf(kTextFileTooLarge, path.c_str()));
    tooLarge = true;
    return false;
  }
  state_.workTotal += size;
  state_.spaceNeeded += size;
  if (state_.spaceNeeded > kLargestTotal || state_.workTotal > kLargestTotal) {
    Refuse(kTextFilesTooLarge);
    tooLarge = true;
    return false;
  }
  return true;
}

bool Scan::Named(const std::string& path, TreeEntry* entry) {
  if (!FindTreeEntry(path, entry) || entry->kind == TreeEntryKind::kBroken)
    return Refuse(Printf(kTextFileNotFound, path.c_str()));
  if (entry->kind == TreeEntryKind::kSpecial) return Refuse(Printf(kTextNotAFile, path.c_str()));
  if (entry->kind == TreeEntryKind::kFolder)
    return Refuse(Printf(kTextFolderNotFile, path.c_str()));
  if (!entry->readable) return Refuse(Printf(kTextFileUnreadable, path.c_str()));
  return true;
}

class Compression {
 public:
  Compression(BuildHost& host, BuildState& state, VolumeWriter* writer)
      : host_(host),
        state_(state),
        writer_(writer),
        pipeline_(host, writer, state.threads > 0 ? state.threads : DefaultThreadCount(),
                  &state.workDone) {}

  // A file under a block name, with its time (DOS form) for the header.
  bool File(const TreeEntry& entry, const std::string& path, const std::string& name,
            uint32_t dosTime);
  bool Memory(const std::vector<uint8_t>& bytes, const std::string& name);
  bool EmptyFolder(const std::string& name, uint32_t dosTime);
  bool Flush() { return pipeline_.Flush() || Report(); }
  BlockPipeline& Pipeline() { return pipeline_; }

 private:
  bool Cancelled() { return host_.CancelRequested(); }
  bool Error(const std::string& text) {
    if (!Cancelled()) host_.Message(MessageKind::kError, text + kTextBuildStops, kBuildCaption);
    return false;
  }
  // The pipeline's fault in words; always false.
  bool Report();
  // A file of at most a piece, read and compressed on a pool thread.
  bool SmallFile(const TreeEntry& entry, const std::string& path, const BlockHead& head);
  bool Read(FileHandle file, uint8_t* into, uint32_t count, const std::string& path);

  BuildHost& host_;
  BuildState& state_;
  VolumeWriter* writer_;
  BlockPipeline pipeline_;
};

bool Compression::Report() {
  const std::string& source = pipeline_.FaultSource();
  if (pipeline_.Fault() == PipelineFault::kCompress)
    return Error(Printf(kTextCompressFailed, source.c_str()));
  if (pipeline_.Fault() == PipelineFault::kRead) return Error(pipeline_.FaultText());
  switch (WriterLastFault(writer_)) {
    case kWriterTooManyVolumes:
      return Error(kTextTooManyVolumes);
    case kWriterFileFault:
      // The output failed (a full disk, most often): its final name, which
      // is the one the author knows.
      return Error(Printf(kTextWriteFailed,
                          VolumeFilePath(state_.outputPath, WriterFaultVolume(writer_)).c_str()));
    default:
      return Error(Printf(kTextCompressFailed, source.c_str()));
  }
}

// Reads exactly count bytes; a short read means the file shrank since the
// scan counted it.
bool Compression::Read(FileHandle file, uint8_t* into, uint32_t count, const std::string& path) {
  int32_t got = FileRead(file, into, count);
  if (got < 0) return Error(Printf(kTextReadFailed, path.c_str()));
  if (static_cast<uint32_t>(got) != count) return Error(Printf(kTextFileChanged, path.c_str()));
  return true;
}

bool Compression::SmallFile(const TreeEntry& entry, const std::string& path,
                            const BlockHead& head) {
  uint32_t size = static_cast<uint32_t>(entry.size);
  FileReader reader = [entry, path, size](std::vector<uint8_t>* bytes, FileReadOutcome* read) {
    return ReadSmallFile(entry, path, size, bytes, read);
  };
  return pipeline_.AddFile(head, size, std::move(reader), path) || Report();
}

bool Compression::File(const TreeEntry& entry, const std::string& path, const std::string& name,
                       uint32_t dosTime) {
  BlockHead head;
  head.name = name;
  head.dosTime = dosTime;
  if (entry.size <= kPieceSize) return SmallFile(entry, path, head);
  // A larger file is read here, piece after piece, so that each piece's
  // dictionary is exactly the bytes the piece before it was made of.
  FileHandle file = OpenTreeFile(entry);
  if (file == kNoFile) return Error(Printf(kTextOpenFailed, path.c_str()));
  // The scan's size is what the package and SpaceNeeded promise; a file
  // that grows or shrinks meanwhile is refused rather than cut or padded.
  bool ok = true;
  bool first = true;
  std::vector<uint8_t> dictionary;
  uint64_t left = entry.size;
  do {
    if (Cancelled()) break;
    uint32_t count = left < kPieceSize ? static_cast<uint32_t>(left) : kPieceSize;
    bool last = left == count;
    auto piece = BlockPipeline::NewPiece(dictionary, count, last);
    uint8_t* data = piece->input.data() + piece->dictionarySize;
    if (!(ok = Read(file, data, count, path))) break;
    if (last) {
      uint8_t probe;
      int32_t more = FileRead(file, &probe, 1);
      if (more != 0) {
        ok = more < 0 ? Error(Printf(kTextReadFailed, path.c_str()))
                      : Error(Printf(kTextFileChanged, path.c_str()));
        break;
      }
    }
    // Only a file that starts like an executable can have a version
    // resource; others are not opened again for it.
    if (first && data[0] == 'M' && data[1] == 'Z' &&
        !build::FileVersion(path, &head.versionHigh, &head.versionLow))
      head.versionHigh = head.versionLow = kNoVersion;
    if (!last) dictionary.assign(data + count - kDictionarySize, data + count);
    if (!(ok = pipeline_.AddPiece(first ? &head : nullptr, piece, path))) break;
    first = false;
    left -= count;
  } while (left > 0);
  FileClose(file);
  if (!ok && pipeline_.Fault() != PipelineFault::kNone) return Report();
  return ok;
}

bool Compression::Memory(const std::vector<uint8_t>& bytes, const std::string& name) {
  BlockHead head;
  head.name = name;
  if (pipeline_.AddWhole(head, bytes, name) && pipeline_.Flush()) return true;
  if (pipeline_.Fault() == PipelineFault::kCompress) return Error(kTextWizardBitmapCompressFailed);
  return Report();
}

bool Compression::EmptyFolder(const std::string& name, uint32_t dosTime) {
  BlockHead head;
  head.name = name;
  head.dosTime = dosTime;
  return pipeline_.AddWhole(head, std::vector<uint8_t>(), name) || Report();
}

uint32_t DosTime(FileTime time) {
  uint32_t dos = 0;
  return DosTimeFromFileTime(time, &dos) ? dos : 0;
}

}  // namespace

PassResult ScanSources(BuildHost& host, ProjectSource& project, BuildState* state,
                       uint32_t wizardBitmapSize) {
  state->workTotal = state->workDone = state->spaceNeeded = state->sourceBytes = 0;
  state->sourceCount = 0;
  state->sourceItems.clear();
  state->otherFileItems.clear();
  host.ShowStatus(kStatusPreparing);
  Scan scan(host, *state);
  auto refused = [&scan] { return scan.tooLarge ? PassResult::kTooLarge : PassResult::kRefused; };

  // What the compression pass reads besides the installed files.
  TreeEntry entry;
  uint64_t size = wizardBitmapSize;
  if (!state->wizardBitmapPath.empty()) {
    if (!scan.Named(state->wizardBitmapPath, &entry)) return refused();
    size = entry.size;
  }
  state->workTotal += size;
  for (const std::string* text : {&state->licenseFilePath, &state->preInfoFilePath}) {
    if (text->empty()) continue;
    if (!scan.Named(*text, &entry)) return refused();
    state->workTotal += entry.size;
  }

  TreeFolder source;
  if (!ListTreeFolder(state->sourceFolder, &source)) {
    scan.Refuse(Printf(kTextFolderUnreadable, state->sourceFolder.c_str()));
    return PassResult::kRefused;
  }
  if (!scan.Walk(source, std::string())) return refused();
  if (state->otherFiles && !host.CancelRequested()) {
    for (const std::string& path : OtherFilePaths(project)) {
      if (host.CancelRequested()) break;
      if (!scan.Named(path, &entry)) return refused();
      if (!scan.Add(path, entry.size)) return refused();
      state->otherFileItems.push_back({path, std::string(), false, entry});
      if (!IsInsideFolder(path, state->sourceFolder)) {
        state->sourceBytes += entry.size;
        state->sourceCount += 1;
      }
    }
  }
  state->installInfo.WriteInteger(kSectionGeneral, kInfoSpaceNeeded,
                                  static_cast<long>(state->spaceNeeded));
  if (!state->installInfo.Save(state->installInfoPath) ||
      !FindTreeEntry(state->installInfoPath, &entry))
    return PassResult::kFailed;
  state->workTotal += entry.size;
  host.WorkTotal(static_cast<uint32_t>(state->workTotal));
  return PassResult::kDone;
}

PassResult CompressPackage(BuildHost& host, ProjectSource& project, BuildState* state,
                           VolumeWriter* writer, const std::vector<uint8_t>& wizardBitmap) {
  (void)project;
  state->workDone = 0;
  Compression compression(host, *state, writer);
  BlockPipeline& show = compression.Pipeline();
  auto cancelled = [&host] { return host.CancelRequested(); };
  TreeEntry entry;

  if (!cancelled()) {
    show.ShowStatus(kStatusInstallInfo);
    show.ShowCurrentItem("");
    // The install information file is new for every build: its block
    // carries the build's time, fixed by SOURCE_DATE_EPOCH when that is set.
    if (!FindTreeEntry(state->installInfoPath, &entry)) {
      host.Message(MessageKind::kError,
                   Printf(kTextOpenFailed, state->installInfoPath.c_str()) + kTextBuildStops,
                   kBuildCaption);
      return PassResult::kFailed;
    }
    uint32_t time =
        state->buildTime.fixed ? BuildDosTime(state->buildTime) : DosTime(entry.lastWriteTime);
    if (!compression.File(entry, state->installInfoPath, kBlockInstallInfo, time))
      return PassResult::kFailed;
  }
  if (!cancelled()) {
    show.ShowStatus(kStatusWizardBitmap);
    if (state->wizardBitmapPath.empty()) {
      show.ShowCurrentItem(kWordDefaultWizardBitmap);
      if (!compression.Memory(wizardBitmap, kBlockWizardBitmap)) return PassResult::kFailed;
    } else {
      show.ShowCurrentItem(state->wizardBitmapPath);
      if (!FindTreeEntry(state->wizardBitmapPath, &entry) ||
          !compression.File(entry, state->wizardBitmapPath, kBlockWizardBitmap,
                            DosTime(entry.lastWriteTime)))
        return PassResult::kFailed;
    }
  }
  const std::pair<const std::string*, const char*> texts[] = {
      {&state->licenseFilePath, kBlockLicenseText},
      {&state->preInfoFilePath, kBlockPreInstallText}};
  for (const auto& text : texts) {
    if (cancelled() || text.first->empty()) continue;
    show.ShowStatus(kStatusInfoTexts);
    show.ShowCurrentItem(*text.first);
    if (!FindTreeEntry(*text.first, &entry) ||
        !compression.File(entry, *text.first, text.second, DosTime(entry.lastWriteTime)))
      return PassResult::kFailed;
  }

  // Setup needs everything so far before it can ask for a second disk.
  if (!compression.Flush()) return PassResult::kFailed;
  if (!cancelled() && state->volumeSize < WriterRunningTotal(writer)) {
    host.Message(
        MessageKind::kWarning,
        Printf(kTextVolumeTooSmall, static_cast<unsigned long>(WriterRunningTotal(writer))) +
            kTextBuildStops,
        kBuildCaption);
    return PassResult::kVolumeTooSmall;
  }

  if (!cancelled()) {
    const std::string& source = state->sourceFolder;
    if (source.size() == 3 && source[1] == ':')
      show.ShowStatus(Printf(kStatusSourceDrive, source.substr(0, 2).c_str()));
    else
      show.ShowStatus(Printf(kStatusSourceFolder, FileNamePart(source).c_str()));
    show.ShowCurrentItem("");
    for (const SourceItem& item : state->sourceItems) {
      if (cancelled()) break;
      std::string name = SourceBlockName(item.relative, item.emptyFolder);
      uint32_t time = DosTime(item.entry.lastWriteTime);
      if (item.emptyFolder) {
        if (!compression.EmptyFolder(name, time)) return PassResult::kFailed;
        continue;
      }
      show.ShowCurrentItem(item.relative);
      if (!compression.File(item.entry, item.path, name, time)) return PassResult::kFailed;
    }
  }

  if (state->otherFiles && !cancelled()) {
    show.ShowStatus(kStatusOtherFiles);
    show.ShowCurrentItem("");
    for (size_t i = 0; i < state->otherFileItems.size() && !cancelled(); ++i) {
      const SourceItem& item = state->otherFileItems[i];
      show.ShowCurrentItem(item.path);
      if (!compression.File(item.entry, item.path,
                            Printf(kBlockOtherFileFormat, static_cast<int>(i + 1)),
                            DosTime(item.entry.lastWriteTime)))
        return PassResult::kFailed;
    }
  }
  if (!cancelled() && !compression.Flush()) return PassResult::kFailed;

  state->report.WriteTotals(state->sourceCount, state->sourceBytes, WriterCurrentVolume(writer) + 1,
                            WriterRunningTotal(writer), WriterVolumeSize(writer),
                            WriterVolumePosition(writer));
  host.ShowStatus(kStatusFinishing);
  host.ShowCurrentItem("");
  return PassResult::kDone;
}

}  // namespace cg
