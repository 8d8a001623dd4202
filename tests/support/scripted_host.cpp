/*
 * Plays the user's side of a build: engine calls become text lines in events, and questions take
 * their answers from the front of the answers queue. Page fields are translated to project keys,
 * so reading or writing a field works on the same MemoryProject the test fills and inspects.
 * Progress reports add up in workDone and can raise the cancel flag at a chosen point.
 */
#include "tests/support/scripted_host.h"

#include "builder/engine/build_state.h"

namespace cg {
namespace test {

namespace {

const char* KeyOfField(int page, int control) {
  // Page and control are packed into one number, so page 3, control 1022 is 31022 and page 0,
  // control 1009 is 1009. This stays unambiguous while control numbers are below 10000.
  switch (page * 10000 + control) {
    case 1009:
      return "Title";
    case 1010:
      return "SourceFolder";
    case 1012:
      return "DefInstallFolder";
    case 1014:
      return "OutputFolder";
    case 1016:
      return "OutputFilename";
    case 1017:
      return "VolumeSize";
    case 31022:
      return "ProgramGroupName";
    case 81068:
      return "CPLUninstallName";
    case 81070:
      return "UninstallShortcutName";
    default:
      return nullptr;
  }
}

const char* KindName(MessageKind kind) {
  switch (kind) {
    case MessageKind::kWarning:
      return "warning";
    case MessageKind::kError:
      return "error";
    case MessageKind::kQuestion:
      return "question";
    case MessageKind::kWarningQuestion:
      return "warning-question";
    case MessageKind::kPlainQuestion:
      return "plain-question";
  }
  return "?";
}

}  // namespace

// A missing key leaves *value untouched; ReadPageField counts on this to return an empty string.
bool MemoryProject::ReadValue(const std::string& key, std::string* value) {
  auto found = keys.find(key);
  if (found == keys.end()) return false;
  *value = found->second;
  return true;
}

void MemoryProject::WriteValue(const std::string& key, const std::string& value) {
  keys[key] = value;
}

bool ScriptedHost::Message(MessageKind kind, const std::string& text, const std::string& caption) {
  std::string event = KindName(kind);
  // The caption is recorded only when it differs from the usual one, so a question captioned
  // "Other" with no answer left reads "question [Other]: text -> unscripted".
  if (caption != kBuildCaption) event += " [" + caption + "]";
  event += ": " + text;
  // Plain warnings and errors return false and use up no answer, so a script lists answers for
  // questions alone.
  bool question = kind == MessageKind::kQuestion || kind == MessageKind::kWarningQuestion ||
                  kind == MessageKind::kPlainQuestion;
  bool answer = false;
  if (question) {
    if (answers.empty()) {
      event += " -> unscripted";
    } else {
      answer = answers.front();
      answers.pop_front();
    }
  }
  // Recorded after the answer is chosen, so the line can carry the unscripted mark; a scripted
  // answer itself is not shown in it.
  events.push_back(event);
  return answer;
}

void ScriptedHost::ShowPageField(int page, int control) {
  events.push_back("stop " + std::to_string(page) + "/" + std::to_string(control));
}

void ScriptedHost::ShowListEntry(int page, int list, int entry) {
  events.push_back("entry " + std::to_string(page) + "/" + std::to_string(list) + "/" +
                   std::to_string(entry));
}

std::string ScriptedHost::ReadPageField(int page, int control) {
  const char* key = KeyOfField(page, control);
  std::string value;
  // A field without a key reads as empty, just as one whose key is absent.
  if (key) project_.ReadValue(key, &value);
  return value;
}

void ScriptedHost::WritePageField(int page, int control, const std::string& text) {
  events.push_back("field " + std::to_string(page) + "/" + std::to_string(control) + " = " + text);
  // Fields without a key are still recorded in events but change nothing in the project.
  if (const char* key = KeyOfField(page, control)) project_.keys[key] = text;
}

void ScriptedHost::WorkDone(uint32_t bytes) {
  workDone += bytes;
  // Zero means no automatic cancel. With a limit of 100, two reports of 60 set the flag at the
  // second, when the sum is 120; the flag is not cleared here afterwards.
  if (cancelAfterBytes && workDone >= cancelAfterBytes) cancelled = true;
}

}  // namespace test
}  // namespace cg
