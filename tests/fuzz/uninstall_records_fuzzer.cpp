// Fuzz target of the setup runtime's record parsers: the records of the
// install information file, the entries of the uninstall record, the head
// and the source file list of the uninstall information file, registry value
// texts, folder word expansion and the pending-delete lines of WININIT.INI.
// The first input byte picks the parser, the rest is its input, handed over
// in a buffer of exactly its size and the size the runtime reads it with, so
// the sanitizer sees any byte read beyond it. Every output must be
// terminated within its field; where a format exists, what was parsed must
// survive formatting and parsing again.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "runtime/rules/folder_expansion.h"
#include "runtime/rules/install_records.h"
#include "runtime/rules/record_fields.h"
#include "runtime/rules/registry_values.h"
#include "runtime/rules/source_file_list.h"
#include "runtime/rules/uninstall_head.h"
#include "runtime/rules/uninstall_records.h"
#include "runtime/rules/wininit_rename.h"

namespace {

// Reports the broken rule and aborts, which the fuzzer counts as a crash and for which it keeps
// the input. It never returns, so the checks below go on without an else branch.
[[noreturn]] void Fail(const char* what) {
  fprintf(stderr, "record invariant broken: %s\n", what);
  abort();
}

// A text field of the runtime: terminated within its 260 bytes.
void CheckField(const char* field, const char* what) {
  // The search covers the field alone, so a missing terminator is noticed without strlen running
  // on into the memory behind it.
  if (memchr(field, 0, cg::kTextSize) == nullptr) Fail(what);
}

// The input as the runtime holds a record it read: at most limit - 1 bytes,
// terminated, in a buffer of just that many bytes.
std::vector<char> Record(const uint8_t* data, size_t size, unsigned limit) {
  // The limit must be at least 1, since limit - 1 is unsigned and would wrap at 0. With a limit of
  // 10, an input of 25 bytes gives 9 bytes and a terminator, and an input of 3 bytes gives a
  // buffer of just 4.
  size_t length = size < limit - 1 ? size : limit - 1;
  std::vector<char> record(data, data + length);
  // Zero bytes within the input are kept, so the text of a record can end well before its buffer
  // does.
  record.push_back('\0');
  return record;
}

// Empty fields keep their commas: "a", "" and "b" give "a,,b". A count of 0 gives an empty text,
// which matches an empty record.
std::string Joined(const cg::RecordField* fields, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += fields[i];
  }
  return text;
}

// Uncut fields joined by their commas are the record again, as far as the
// record reaches before a zero byte and the limit.
void CheckSplit(const char* record, unsigned limit, bool fromRight, int fieldCount) {
  std::vector<cg::RecordField> fields(fieldCount);
  // The split from the right is asked for one field less than the array holds, while the check
  // below still allows it to return fieldCount of them.
  cg::FieldSplit split =
      fromRight ? cg::SplitFieldsFromRight(record, limit, fields.data(), fieldCount - 1)
                : cg::SplitFields(record, limit, fields.data(), fieldCount);
  // This comes before Joined, which reads as many elements of the array as the split reports.
  if (split.fieldCount < 0 || split.fieldCount > fieldCount) Fail("field count out of range");
  // All fieldCount fields are looked at, also those beyond the number the split reports, so unused
  // fields must be terminated too.
  for (int i = 0; i < fieldCount; ++i) CheckField(fields[i], "split field unterminated");
  // strnlen stops at the first zero byte or at the limit, whichever comes first, so the comparison
  // covers just what the split may look at.
  std::string whole(record, strnlen(record, limit));
  // A split that reports a cut has lost text, so only uncut fields can be held against the record.
  if (!split.cut && Joined(fields.data(), split.fieldCount) != whole) {
    Fail("fields do not join to the record");
  }
}

// A plain decimal number (blanks around it allowed) is read as the C
// library reads it, and accepted exactly when it fits in 32 bits.
void CheckDword(const char* text) {
  cg::DwordValue dword = cg::ParseDwordValue(text);
  std::string t = text;
  size_t begin = t.find_first_not_of(" \t");
  size_t end = t.find_last_not_of(" \t");
  // A text that is empty or made of blanks and tabs has no digits, so the parser must refuse it
  // instead of giving 0.
  if (begin == std::string::npos) {
    if (dword.ok) Fail("number in a blank text");
    return;
  }
  std::string digits = t.substr(begin, end - begin + 1);
  // Signs, other characters and longer numbers are left without an expectation. Twelve digits
  // reach at most 999999999999, which strtoull holds without overflow, so the expected value below
  // is exact.
  if (digits.empty() || digits.size() > 12 ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    return;
  }
  unsigned long long expected = strtoull(digits.c_str(), nullptr, 10);
  // 4294967295 must be accepted and 4294967296 refused. Leading zeros change nothing, as base 10
  // reads 010 as ten.
  if (dword.ok != (expected <= 0xFFFFFFFFull)) Fail("decimal number accepted otherwise");
  if (dword.ok && dword.value != expected) Fail("decimal number read otherwise");
}

// Parses the input as one of four record kinds and checks the outputs, then runs the general field
// split over the same text. The fields are checked whatever the input was, so even an empty or
// damaged record must leave them terminated.
void InstallRecords(const uint8_t* data, size_t size, unsigned which) {
  switch (which % 4) {
    case 0: {
      std::vector<char> r = Record(data, size, cg::kShortcutRecordSize);
      cg::ShortcutRecord out;
      cg::ParseShortcutRecord(r.data(), &out);
      for (const char* f :
           {out.name, out.target, out.location, out.workingFolder, out.iconFile, out.arguments}) {
        CheckField(f, "shortcut field");
      }
      // Record keeps at most one byte less than the record size as text, so this limit lets
      // CheckSplit see all of it.
      CheckSplit(r.data(), cg::kShortcutRecordSize - 1, false, 6);
      break;
    }
    case 1: {
      std::vector<char> r = Record(data, size, cg::kMiscFileRecordSize);
      cg::MiscFileRecord out;
      cg::ParseMiscFileRecord(r.data(), &out);
      CheckField(out.destination, "other file destination");
      if (out.uninstallCode < 0 || out.uninstallCode > 2) Fail("uninstall code out of range");
      // This is the one kind checked with the split from the right; the other three use the split
      // from the left.
      CheckSplit(r.data(), cg::kMiscFileRecordSize - 1, true, 6);
      break;
    }
    case 2: {
      std::vector<char> r = Record(data, size, cg::kRegistryRecordSize);
      cg::RegistryRecord out;
      cg::ParseRegistryRecord(r.data(), &out);
      for (const char* f : {out.rootText, out.subkey, out.valueName, out.value}) {
        CheckField(f, "registry field");
      }
      // -1 is a permitted result here beside the codes 0 to 3, so users of the record must expect
      // a negative root code.
      if (out.rootCode < -1 || out.rootCode > 3) Fail("root code out of range");
      CheckSplit(r.data(), cg::kRegistryRecordSize - 1, false, 7);
      // The value texts of DWORD and binary items.
      CheckDword(out.value);
      // The value text goes through both value parsers whatever type the record names, so the
      // input need not get the type right for them to be reached.
      cg::BinaryValue binary = cg::ParseBinaryValue(out.value);
      if (binary.size > cg::kBinaryValueSize) Fail("binary value too long");
      break;
    }
    case 3: {
      std::vector<char> r = Record(data, size, cg::kIniRecordSize);
      cg::IniRecord out;
      cg::ParseIniRecord(r.data(), &out);
      for (const char* f : {out.file, out.section, out.key, out.value}) CheckField(f, "ini field");
      CheckSplit(r.data(), cg::kIniRecordSize - 1, false, 6);
      break;
    }
  }
}

// Reads the input as one of five entry kinds. Where a kind is formatted again, the path is parse,
// format, parse and compare: the first parse may change a damaged text, but what it yields must
// then stay the same. An entry that is refused or does not fit ends the case without a failure.
void UninstallEntries(const uint8_t* data, size_t size, unsigned which) {
  switch (which % 5) {
    case 0: {
      std::vector<char> r = Record(data, size, cg::kMiscFileEntrySize);
      cg::MiscFileEntry e;
      if (!cg::ParseMiscFileEntry(r.data(), &e)) break;
      CheckField(e.path, "other file entry path");
      // The buffer has the size an entry of this kind is read with, so whatever the formatter fits
      // into it must be readable again.
      char again[cg::kMiscFileEntrySize];
      if (!cg::FormatMiscFileEntry(e, again, sizeof again)) break;
      cg::MiscFileEntry back;
      // The parse stands first in the condition, so the fields of back are compared only after it
      // has succeeded.
      if (!cg::ParseMiscFileEntry(again, &back) || strcmp(back.path, e.path) != 0 ||
          back.uninstallCode != e.uninstallCode || back.shared != e.shared ||
          back.serverRegistered != e.serverRegistered ||
          back.typeLibraryRegistered != e.typeLibraryRegistered ||
          back.replacedExisting != e.replacedExisting) {
        Fail("other file entry changed by formatting");
      }
      break;
    }
    case 1: {
      std::vector<char> r = Record(data, size, cg::kRegistrySubKeyEntrySize);
      cg::RegistrySubKeyEntry e;
      if (!cg::ParseRegistrySubKeyEntry(r.data(), &e)) break;
      CheckField(e.subkey, "subkey entry");
      // A parsed entry can carry a negative root code. Such an entry is checked for termination
      // but not formatted.
      if (e.rootCode < 0) break;
      char again[cg::kRegistrySubKeyEntrySize];
      if (!cg::FormatRegistrySubKeyEntry(e.rootCode, e.subkey, again, sizeof again)) break;
      cg::RegistrySubKeyEntry back;
      if (!cg::ParseRegistrySubKeyEntry(again, &back) || back.rootCode != e.rootCode ||
          strcmp(back.subkey, e.subkey) != 0) {
        Fail("subkey entry changed by formatting");
      }
      break;
    }
    case 2: {
      std::vector<char> r = Record(data, size, cg::kThreeFieldEntrySize);
      cg::RegistryValueEntry e;
      // The result of the parse is not asked for, so both fields must be terminated even when the
      // entry is refused. The way through the formatter is tested in FormattedEntries.
      cg::ParseRegistryValueEntry(r.data(), &e);
      CheckField(e.subkey, "value entry subkey");
      CheckField(e.valueName, "value entry name");
      break;
    }
    case 3: {
      std::vector<char> r = Record(data, size, cg::kPlainEntrySize);
      cg::IniFileEntry e;
      if (!cg::ParseIniFileEntry(r.data(), &e)) break;
      CheckField(e.file, "ini file entry");
      char again[cg::kPlainEntrySize];
      if (!cg::FormatIniFileEntry(e.file, e.keepAtUninstall, again, sizeof again)) break;
      cg::IniFileEntry back;
      if (!cg::ParseIniFileEntry(again, &back) || strcmp(back.file, e.file) != 0 ||
          back.keepAtUninstall != e.keepAtUninstall) {
        Fail("ini file entry changed by formatting");
      }
      break;
    }
    // Only termination is checked for this kind here; FormattedEntries covers formatting and
    // reading back.
    case 4: {
      std::vector<char> r = Record(data, size, cg::kThreeFieldEntrySize);
      cg::IniKeyEntry e;
      if (!cg::ParseIniKeyEntry(r.data(), &e)) break;
      for (const char* f : {e.file, e.section, e.key}) CheckField(f, "ini key entry");
      break;
    }
  }
}

// Texts of an entry taken from the input: up to 259 bytes each, no zero
// byte; commas only where the entry's form can carry them.
struct TextTaker {
  const uint8_t* data;
  size_t size;
  size_t pos;
  // The first byte gives the length and the text follows. Dropped bytes still count towards that
  // length: 3, 'a', ',', 'b' without commas gives "ab" and moves pos by 4. At the end of the input
  // the text is short or empty, so later fields still get a value.
  std::string Take(bool commas) {
    size_t length = pos < size ? data[pos++] : 0;
    std::string text;
    while (length-- > 0 && pos < size) {
      char c = static_cast<char>(data[pos++]);
      if (c != '\0' && (commas || c != ',')) text += c;
    }
    return text;
  }
  // The byte is taken as signed, so 0xFF gives -1 and the range is -128 to 127. The result is 0
  // once the input is used up.
  int Number() { return pos < size ? static_cast<int8_t>(data[pos++]) : 0; }
};

// What the installer writes, the uninstaller reads back whole.
void FormattedEntries(const uint8_t* data, size_t size, unsigned which) {
  // The order of the calls on this reader decides which input bytes become which field.
  TextTaker in = {data, size, 0};
  // One buffer serves all five kinds. Each formatter gets the limit of its own kind, which must
  // therefore not exceed this size.
  char text[cg::kThreeFieldEntrySize];
  switch (which % 5) {
    case 0: {
      std::string path = in.Take(true);
      cg::MiscFileEntry e;
      cg::CopyBounded(e.path, cg::kTextSize, path.c_str());
      // The code is not held to 0 to 2 here. Any value the formatter accepts has to come back
      // unchanged, negative ones included.
      e.uninstallCode = in.Number();
      // Four low bits become the four flags: 5 sets shared and typeLibraryRegistered and leaves
      // the other two at 0. Each is reduced to 0 or 1, since the comparison below is for equal
      // values.
      int flags = in.Number();
      e.shared = flags & 1;
      e.serverRegistered = (flags >> 1) & 1;
      e.typeLibraryRegistered = (flags >> 2) & 1;
      e.replacedExisting = (flags >> 3) & 1;
      if (!cg::FormatMiscFileEntry(e, text, cg::kMiscFileEntrySize)) break;
      cg::MiscFileEntry back;
      if (!cg::ParseMiscFileEntry(text, &back) || strcmp(back.path, e.path) != 0 ||
          back.uninstallCode != e.uninstallCode || back.shared != e.shared ||
          back.serverRegistered != e.serverRegistered ||
          back.typeLibraryRegistered != e.typeLibraryRegistered ||
          back.replacedExisting != e.replacedExisting) {
        Fail("formatted other file entry reads back otherwise");
      }
      break;
    }
    case 1: {
      // The mask brings negative numbers into range as well: -1 becomes 3.
      int root = in.Number() & 3;
      std::string subkey = in.Take(true);
      if (!cg::FormatRegistrySubKeyEntry(root, subkey.c_str(), text,
                                         cg::kRegistrySubKeyEntrySize)) {
        break;
      }
      cg::RegistrySubKeyEntry back;
      if (!cg::ParseRegistrySubKeyEntry(text, &back) || back.rootCode != root ||
          subkey != back.subkey) {
        Fail("formatted subkey entry reads back otherwise");
      }
      break;
    }
    case 2: {
      // The formatter takes the root as text while the parser returns a number, so the text at
      // index 2 has to come back as the number 2.
      const char* roots[] = {"0", "1", "2", "3"};
      int root = in.Number() & 3;
      // Declarations in one statement are initialised from left to right, so the subkey is taken
      // first. Only the name, the last field, may hold commas; one in the subkey would move the
      // border between the two.
      std::string subkey = in.Take(false), name = in.Take(true);
      if (!cg::FormatRegistryValueEntry(roots[root], subkey.c_str(), name.c_str(), text,
                                        cg::kThreeFieldEntrySize)) {
        break;
      }
      cg::RegistryValueEntry back;
      if (!cg::ParseRegistryValueEntry(text, &back) || back.rootCode != root ||
          subkey != back.subkey || name != back.valueName) {
        Fail("formatted value entry reads back otherwise");
      }
      break;
    }
    case 3: {
      std::string file = in.Take(true);
      // Reduced to 0 or 1 because the value read back is compared with it directly.
      int keep = in.Number() & 1;
      if (!cg::FormatIniFileEntry(file.c_str(), keep, text, cg::kPlainEntrySize)) break;
      cg::IniFileEntry back;
      if (!cg::ParseIniFileEntry(text, &back) || file != back.file ||
          back.keepAtUninstall != keep) {
        Fail("formatted ini file entry reads back otherwise");
      }
      break;
    }
    case 4: {
      // As with registry values, only the last field may hold commas, and the three are taken from
      // the input in this order.
      std::string file = in.Take(false), section = in.Take(false), key = in.Take(true);
      if (!cg::FormatIniKeyEntry(file.c_str(), section.c_str(), key.c_str(), text,
                                 cg::kThreeFieldEntrySize)) {
        break;
      }
      cg::IniKeyEntry back;
      if (!cg::ParseIniKeyEntry(text, &back) || file != back.file || section != back.section ||
          key != back.key) {
        Fail("formatted ini key entry reads back otherwise");
      }
      break;
    }
  }
}

// Decodes a head and, when it is accepted, encodes the title and the english value and decodes
// them again. The title must be terminated even when the head is refused.
void Head(const uint8_t* data, size_t size) {
  // Often the signature itself, so that the title is reached.
  std::vector<unsigned char> bytes(data, data + size);
  // An odd first byte asks for the signature, which then overwrites that byte as well. Inputs
  // shorter than the signature stay as they are, since the copy would run beyond them.
  if (size > 0 && (data[0] & 1) && size >= cg::kUninstallSignatureSize) {
    memcpy(bytes.data(), cg::kUninstallSignature, cg::kUninstallSignatureSize);
  }
  cg::UninstallHead head;
  cg::UninstallHeadRead read =
      cg::DecodeUninstallHead(bytes.data(), static_cast<uint32_t>(bytes.size()), &head);
  CheckField(head.title, "head title");
  if (read == cg::UninstallHeadRead::kOk) {
    unsigned char encoded[cg::kUninstallHeadSize];
    // The encoder gets a title that CheckField has already found terminated.
    cg::EncodeUninstallHead(head.title, head.english, encoded);
    cg::UninstallHead back;
    if (cg::DecodeUninstallHead(encoded, sizeof encoded, &back) != cg::UninstallHeadRead::kOk ||
        strcmp(back.title, head.title) != 0 || back.english != head.english) {
      Fail("head changed by encoding");
    }
  }
}

// A block of memory read like a file. ReadBytes keeps pos at or below size, which its subtraction
// relies on.
struct Bytes {
  const uint8_t* data;
  size_t size;
  size_t pos;
  size_t chunk;  // the most one read gives, as a file read in pieces
};

// Gives the least of what is left, what was asked for and the chunk, and 0 at the end. With 10
// bytes, a chunk of 4 and requests for 6, the reads give 4, 4, 2 and then 0, so the reader under
// test has to gather its record from pieces.
int32_t ReadBytes(void* context, void* buffer, uint32_t count) {
  Bytes* b = static_cast<Bytes*>(context);
  size_t n = b->size - b->pos;
  if (n > count) n = count;
  if (n > b->chunk) n = b->chunk;
  // An empty list may have a null data pointer, which must not reach memcpy even for a length of
  // 0.
  if (n > 0) memcpy(buffer, b->data + b->pos, n);
  b->pos += n;
  return static_cast<int32_t>(n);
}

// Walks the input as a source file list, sends each entry through the encoder and back, and
// finally looks up the first path in the whole list.
void SourceFiles(const uint8_t* data, size_t size) {
  if (size == 0) return;
  std::vector<uint8_t> list(data + 1, data + size);
  // The first byte sets the chunk, from 1 to 64 bytes. The added 1 matters: a chunk of 0 would
  // look like the end of the list at once.
  Bytes bytes = {list.data(), list.size(), 0, 1u + (data[0] & 0x3F)};
  cg::ByteSource source = {&bytes, ReadBytes};
  cg::SourceFileEntry entry;
  cg::SourceFileRead read;
  std::string firstPath;
  int entries = 0;
  // Any result but an entry ends the walk, be it the end of the list or a damaged record.
  while ((read = cg::ReadSourceFileRecord(source, &entry)) == cg::SourceFileRead::kEntry) {
    CheckField(entry.path, "source file path");
    if (entries++ == 0) firstPath = entry.path;
    // A path read back encodes to a record that reads as the same path.
    unsigned char record[cg::kSourceFileRecordSize];
    unsigned length = cg::EncodeSourceFileRecord(entry.path, entry.replacedExisting, record);
    // Only a record damaged by a zero byte gives a path ending in the mark
    // itself, which no file name can.
    size_t pathLength = strlen(entry.path);
    // A length of 0 means that nothing was encoded, and it would also make the chunk of the next
    // reader 0. The test for an empty path keeps the index from wrapping below 0.
    if (length == 0 || (pathLength > 0 && entry.path[pathLength - 1] == '*')) continue;
    Bytes again = {record, length, 0, length};
    cg::ByteSource one = {&again, ReadBytes};
    cg::SourceFileEntry back;
    if (cg::ReadSourceFileRecord(one, &back) != cg::SourceFileRead::kEntry ||
        strcmp(back.path, entry.path) != 0 || back.replacedExisting != entry.replacedExisting) {
      Fail("source file record changed by encoding");
    }
  }
  if (bytes.pos > bytes.size) Fail("source list read past its end");
  if (entries > 0) {
    // The lookup needs a reader of its own that starts at 0, as the walk has moved the first one
    // on. The larger chunk must not change what is found.
    Bytes again = {list.data(), list.size(), 0, 4096};
    cg::ByteSource whole = {&again, ReadBytes};
    if (!cg::ListContainsPath(whole, firstPath.c_str())) Fail("list misses its first path");
  }
}

// The folder values from the input, each up to 259 bytes, then the text.
void FolderWords(const uint8_t* data, size_t size) {
  cg::FolderValues values;
  // The order of this list decides which input bytes fill which folder, so changing it gives
  // stored inputs another meaning.
  char* fields[] = {values.winDrive,     values.winDir,           values.winSysDir,
                    values.programFiles, values.commonFiles,      values.installDrive,
                    values.installDir,   values.installFileDrive, values.installFileDir,
                    values.tempDir,      values.userTempDir,      values.installDate,
                    values.deskTop,      values.startMenu,        values.programMenu,
                    values.startupMenu,  values.quickLaunch,      values.sendTo};
  size_t pos = 0;
  for (char* field : fields) {
    // Only the low five bits count, so a piece of input has 0 to 31 bytes. Without input left the
    // value becomes an empty text.
    size_t length = pos < size ? data[pos++] & 0x1F : 0;
    if (length > size - pos) length = size - pos;
    // Long values of this machine are made by repeating the input.
    size_t repeat = length > 0 && (length & 1) ? 259 / length : 1;
    std::string text;
    for (size_t r = 0; r < repeat; ++r)
      text.append(reinterpret_cast<const char*>(data + pos), length);
    // The position moves by the piece itself, however often it was repeated.
    pos += length;
    // The value ends at its first zero byte and has at most 259 characters, which leaves room for
    // the terminator.
    cg::CopyBounded(field, cg::kTextSize, text.substr(0, strnlen(text.c_str(), 259)).c_str());
  }
  // The small sizes make cuts frequent; a buffer of 2 holds a single character and the terminator.
  unsigned sizes[] = {cg::kTextSize, 2, 64};
  unsigned bufferSize = sizes[(pos < size ? data[pos++] : 0) % 3];
  size_t length = size - pos < bufferSize - 1 ? size - pos : bufferSize - 1;
  for (int shell = 0; shell < 2; ++shell) {
    // Each expander works in place, so each round starts from a fresh copy of the input text.
    std::vector<char> text(data + pos, data + pos + length);
    // The padding brings the buffer to exactly the size passed on and terminates the text, which
    // is at least one byte shorter.
    text.resize(bufferSize, '\0');
    cg::WordExpansion result = shell ? cg::ExpandShellFolderWords(text.data(), bufferSize, values)
                                     : cg::ExpandFolderWords(text.data(), bufferSize, values);
    if (memchr(text.data(), 0, bufferSize) == nullptr) Fail("expansion unterminated");
    // A text without braces holds no word and stays as it was.
    std::string original(reinterpret_cast<const char*>(data + pos), length);
    // Cut at the first zero byte, as the text in the buffer ends there too.
    original = original.c_str();
    if (original.find('{') == std::string::npos && (original != text.data() || result.cut)) {
      Fail("text without words changed");
    }
    if (result.cut != 0 && result.cut != 1) Fail("expansion cut flag");
  }
}

// The low six bits of the first byte give the path length, then come the path and the file text.
// The marking may turn one "***=" before this path into "NUL=" and must leave all else alone.
void PendingDelete(const uint8_t* data, size_t size) {
  if (size == 0) return;
  size_t pathLength = data[0] & 0x3F;
  if (pathLength > size - 1) pathLength = size - 1;
  std::string path(reinterpret_cast<const char*>(data + 1), pathLength);
  // A zero byte shortens the path, but the text below still starts after the full pathLength.
  path = path.c_str();
  std::vector<char> text(data + 1 + pathLength, data + size);  // not terminated
  std::vector<char> before = text;
  int marked =
      cg::MarkPendingDeleteLine(text.data(), static_cast<uint32_t>(text.size()), path.c_str());
  size_t changed = 0;
  // The size of the text stands for no difference found yet.
  size_t first = text.size();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != before[i]) {
      ++changed;
      if (first == text.size()) first = i;
    }
  }
  if (!marked && changed != 0) Fail("text changed without a mark");
  if (marked) {
    // The equals sign is the same in both keys, so exactly three bytes differ. This count is
    // tested first: without a difference, first would point at the end of the text and the
    // comparisons would start there.
    if (changed != 3 || memcmp(before.data() + first, "***=", 4) != 0 ||
        memcmp(text.data() + first, "NUL=", 4) != 0) {
      Fail("mark changed more than the key");
    }
    // The path must follow the equals sign directly and match byte for byte. An empty path may
    // never lead to a mark.
    if (path.empty() || memcmp(before.data() + first + 4, path.data(), path.size()) != 0) {
      Fail("marked line of another path");
    }
  }
}

}  // namespace

// The remainder by 6 picks the parser and the quotient, 0 to 42, the record kind. A first byte of
// 13 gives remainder 1 and quotient 2, so both uninstall entry functions run their case 2. An
// empty input has no first byte to read and is passed over.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  unsigned which = data[0];
  ++data;
  --size;
  switch (which % 6) {
    case 0:
      InstallRecords(data, size, which / 6);
      break;
    case 1:
      // The same bytes serve both directions: once as the text of an entry, once as the fields to
      // build one from.
      UninstallEntries(data, size, which / 6);
      FormattedEntries(data, size, which / 6);
      break;
    case 2:
      Head(data, size);
      break;
    case 3:
      SourceFiles(data, size);
      break;
    case 4:
      FolderWords(data, size);
      break;
    case 5:
      PendingDelete(data, size);
      break;
  }
  return 0;
}
