// Shared-file counts in the real registry under Wine: every stored form of a
// count raised by an installation and lowered by the uninstaller, read back
// with the registry's own functions.
#include "runtime/install/shared_files.h"

#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cg {
namespace {

// Stores a count in a chosen registry form, lets the code under test raise or lower it, and
// compares the raw type and bytes afterwards. Store and Load go straight to this machine-wide key,
// so the process must be able to write to HKEY_LOCAL_MACHINE. Real programs keep their counts here
// too, which is why the fixture touches only the value called name_.
const char kKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

// The data is kept as raw bytes, so a comparison also notices a change in width or terminator, not
// just in the number.
struct Value {
  DWORD type;  // REG_NONE: no value
  std::vector<unsigned char> data;
};

Value None() { return {REG_NONE, {}}; }
// Bytes go lowest first, as a REG_DWORD is stored: 511 becomes FF 01 00 00.
Value Dword(uint32_t v) {
  return {REG_DWORD,
          {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
           static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)}};
}
// The terminating zero counts as data, so "7" is two bytes.
Value Text(const std::string& text, DWORD type = REG_SZ) {
  Value v{type, std::vector<unsigned char>(text.begin(), text.end())};
  v.data.push_back(0);
  return v;
}
Value Binary(std::vector<unsigned char> bytes) { return {REG_BINARY, bytes}; }

class SharedFilesTest : public ::testing::Test {
 protected:
  // A value name of this test only: a path that no real installation uses.
  std::string name_ = "C:\\cg 공유 시험\\" + std::to_string(GetCurrentProcessId()) + "\\lib.dll";

  // Removes only this test's value; the key and the other counts in it stay.
  void TearDown() override {
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
      RegDeleteValueA(key, name_.c_str());
      RegCloseKey(key);
    }
  }

  // A failed assertion here ends only this helper, not the calling test, though the test is still
  // marked as failed.
  void Store(const Value& v) {
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, 0, KEY_SET_VALUE,
                                             nullptr, &key, nullptr));
    // Deleting a value that is not there fails harmlessly, so the result is not checked.
    if (v.type == REG_NONE)
      RegDeleteValueA(key, name_.c_str());
    else
      ASSERT_EQ(ERROR_SUCCESS, RegSetValueExA(key, name_.c_str(), 0, v.type, v.data.data(),
                                              static_cast<DWORD>(v.data.size())));
    RegCloseKey(key);
  }

  Value Load() {
    Value v = None();
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
      return v;
    DWORD type = 0, size = 0;
    // The first query asks only for type and size; the second fills a buffer of that size. An
    // absent value leaves the result equal to None().
    if (RegQueryValueExA(key, name_.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
      v.type = type;
      v.data.resize(size);
      RegQueryValueExA(key, name_.c_str(), nullptr, &type, v.data.data(), &size);
    }
    RegCloseKey(key);
    return v;
  }
};

void ExpectValue(const Value& expected, const Value& actual) {
  EXPECT_EQ(expected.type, actual.type);
  EXPECT_EQ(expected.data, actual.data);
}

struct IncreaseCase {
  const char* name;
  Value before;
  int fileExists;
  Value after;
};

// A positive count goes up by one. Without a usable one, the result is 1 for a new file and 2 for
// a file already there, whose earlier use is counted as well. Numeric strings stay strings and
// short binary counts grow to four bytes: FF 01 00 00 is 511 and becomes 512, 00 02 00 00. Forms
// that cannot be used are replaced by a REG_DWORD.
TEST_F(SharedFilesTest, IncreaseKeepsTheStoredForm) {
  const IncreaseCase cases[] = {
      {"new file, no count", None(), 0, Dword(1)},
      {"file there uncounted", None(), 1, Dword(2)},
      {"file there with count 0", Dword(0), 1, Dword(2)},
      {"counted file there", Dword(3), 1, Dword(4)},
      {"negative count", Dword(0xFFFFFFFBu), 0, Dword(1)},
      {"string count", Text("7"), 1, Text("8")},
      {"string zero, file there", Text("0"), 1, Text("2")},
      {"string without a number", Text("abc"), 0, Dword(1)},
      {"string longer than 80 bytes", Text(std::string(100, '1')), 0, Dword(1)},
      {"one binary byte", Binary({5}), 1, Binary({6, 0, 0, 0})},
      {"four binary bytes", Binary({0xFF, 1, 0, 0}), 1, Binary({0, 2, 0, 0})},
      {"six binary bytes", Binary({1, 0, 0, 0, 0, 0}), 0, Dword(1)},
      {"expandable string", Text("3", REG_EXPAND_SZ), 0, Dword(1)},
  };
  for (const IncreaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Overwrites whatever the previous case left, so the order of the cases does not matter.
    Store(c.before);
    EXPECT_EQ(1, IncreaseSharedFileCount(name_.c_str(), c.fileExists));
    ExpectValue(c.after, Load());
  }
}

struct DecreaseCase {
  const char* name;
  Value before;
  int mayDelete;
  Value after;
};

// Only a count of exactly 1 returns 1, and its value is then removed. Higher counts drop by one in
// their stored form and return 0. A missing, zero or unreadable count also returns 0 and stays as
// it was, so 0 does not prove that other users remain.
TEST_F(SharedFilesTest, DecreaseLetsTheFileGoOnlyAtZero) {
  const DecreaseCase cases[] = {
      {"last use", Dword(1), 1, None()},
      {"last use as string", Text("1"), 1, None()},
      {"others still count", Dword(3), 0, Dword(2)},
      {"string count", Text("8"), 0, Text("7")},
      {"binary count", Binary({2}), 0, Binary({1, 0, 0, 0})},
      {"no value", None(), 0, None()},
      {"not a count: left alone", Text("abc"), 0, Text("abc")},
      {"zero: left alone", Dword(0), 0, Dword(0)},
  };
  for (const DecreaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Store(c.before);
    EXPECT_EQ(c.mayDelete, DecreaseSharedFileCount(name_.c_str()));
    ExpectValue(c.after, Load());
  }
}

// The count runs from none to 1, then 2, back to 1 with the answer 0, and is finally removed with
// the answer 1.
TEST_F(SharedFilesTest, TwoInstallationsThenTwoUninstallations) {
  Store(None());
  ASSERT_EQ(1, IncreaseSharedFileCount(name_.c_str(), 0));
  ASSERT_EQ(1, IncreaseSharedFileCount(name_.c_str(), 1));
  ExpectValue(Dword(2), Load());
  EXPECT_EQ(0, DecreaseSharedFileCount(name_.c_str()));
  EXPECT_EQ(1, DecreaseSharedFileCount(name_.c_str()));
  ExpectValue(None(), Load());
}

TEST_F(SharedFilesTest, BlankPathIsRefused) {
  EXPECT_EQ(0, IncreaseSharedFileCount("", 1));
  EXPECT_EQ(0, DecreaseSharedFileCount(""));
}

}  // namespace
}  // namespace cg
