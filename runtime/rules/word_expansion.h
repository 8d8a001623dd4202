// Replacing reserved words in a text with their values on this machine.
// The caller hands in the words in the order they take precedence, each with
// its value; the folder word vocabulary and its order come from the runtime's
// folder values.
#pragma once

namespace cg {

struct WordValue {
  const char* word;   // the word, braces included, compared case-sensitively
  const char* value;  // what it becomes; empty removes the word
  int isPathWord;     // finding it makes the text a target-machine path
};

struct WordExpansion {
  int foundPathWord;  // one of the path words occurred
  int cut;            // the result did not fit and was cut to 259 characters
};

// Replaces every occurrence of the words in text (a buffer of size bytes)
// and keeps at most 259 characters. Where a value ends in a backslash and the
// text after its word begins with one, that second backslash is dropped, so
// "{InstallDir}\bin" with the root of a drive gives one backslash.
//
// The text is read once from left to right: what a word puts in is never
// read again for words, so a folder whose own name holds braces ("{}}" for
// instance) arrives unchanged, and the escapes "{{}" and "{}}" give literal
// braces that no later word can take for the start of a word.
WordExpansion ExpandWords(char* text, unsigned size, const WordValue* words, int count);

}  // namespace cg
