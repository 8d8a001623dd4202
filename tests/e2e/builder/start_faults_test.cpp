// A builder whose own resources are damaged says which one and ends with -1:
// copies of CargoMkr.exe with one resource left out, or replaced by bytes
// that are not what the builder needs.
#include <gtest/gtest.h>

#include <vector>

#include "builder/ui/resource_ids.h"
#include "tests/e2e/builder/builder_driver.h"

namespace cg::test {
namespace {

// For each entry of kFaults the test takes a fresh builder folder, damages the program in it,
// starts it, and checks the message box, the exit code and the absence of a store. Damage reads
// all resources into memory through three nested enumeration callbacks, from type to name to
// language, which share one vector passed as their LONG_PTR argument. It then writes them back
// without the fault's resource or with other bytes in its place. The damage has to be done before
// the start, because Windows does not let a running program's file be changed.
const char* const kBitmapType = MAKEINTRESOURCEA(2);  // RT_BITMAP

struct Fault {
  const char* type;
  int id;
  bool leaveOut;  // else: replaced by four bytes
  const char* text;
};

const Fault kFaults[] = {
    {CG_RUNTIME_MODULE_TYPE, IDR_RUNTIME_MODULE, true, "설치모듈 리소스를 찾을 수 없습니다."},
    {CG_RUNTIME_MODULE_TYPE, IDR_RUNTIME_MODULE, false, "설치모듈 리소스를 적재할 수 없습니다."},
    {CG_WIZARD_BITMAP_TYPE, IDR_WIZARD_BITMAP, true,
     "카고메이커 기본 위자드 창 비트맵 리소스를 찾을 수 없습니다."},
    {CG_WIZARD_BITMAP_TYPE, IDR_WIZARD_BITMAP, false,
     "카고메이커 기본 위자드 창 비트맵 리소스를 적재할 수 없습니다."},
    {kBitmapType, IDB_TAB_IMAGES, false, "탭콘트롤 비트맵 리소스를 적재할 수 없습니다."},
};

// Holds copies, not pointers: the names and bytes that the enumeration hands out belong to the
// loaded module and end with FreeLibrary.
struct Resource {
  std::string type, name;  // a number as "#n"
  WORD language;
  std::vector<char> bytes;
};

std::string Key(LPCSTR value) {
  return IS_INTRESOURCE(value) ? "#" + std::to_string(uintptr_t(value)) : std::string(value);
}

// Reverses Key: "#2" becomes MAKEINTRESOURCEA(2). For a named resource the result points into key,
// so the string must outlive its use.
LPCSTR Pointer(const std::string& key) {
  return key[0] == '#' ? MAKEINTRESOURCEA(std::stoi(key.substr(1))) : key.c_str();
}

BOOL CALLBACK AddLanguage(HMODULE module, LPCSTR type, LPCSTR name, WORD language, LONG_PTR list) {
  HRSRC found = FindResourceExA(module, type, name, language);
  const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
  reinterpret_cast<std::vector<Resource>*>(list)->push_back(
      {Key(type), Key(name), language,
       std::vector<char>(bytes, bytes + SizeofResource(module, found))});
  return TRUE;
}

BOOL CALLBACK AddName(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR list) {
  return EnumResourceLanguagesA(module, type, name, AddLanguage, list);
}

BOOL CALLBACK AddType(HMODULE module, LPSTR type, LONG_PTR list) {
  return EnumResourceNamesA(module, type, AddName, list);
}

// Writes every resource of the program again, with the fault's one left
// out or replaced.
bool Damage(const std::string& program, const Fault& fault) {
  std::vector<Resource> resources;
  HMODULE module = LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return false;
  EnumResourceTypesA(module, AddType, reinterpret_cast<LONG_PTR>(&resources));
  // The module has to be released before the update, since a loaded file cannot be rewritten.
  FreeLibrary(module);
  // TRUE drops the existing resources, so one that the loop skips is missing from the result.
  HANDLE update = BeginUpdateResourceA(program.c_str(), TRUE);
  if (!update) return false;
  bool ok = true;
  bool hit = false;
  for (Resource& resource : resources) {
    if (resource.type == Key(fault.type) && resource.name == Key(MAKEINTRESOURCEA(fault.id))) {
      hit = true;
      if (fault.leaveOut) continue;
      resource.bytes.assign(4, 'x');
    }
    // After one failed update the remaining ones are skipped, as ok stays false.
    ok = ok &&
         UpdateResourceA(update, Pointer(resource.type), Pointer(resource.name), resource.language,
                         resource.bytes.data(), DWORD(resource.bytes.size()));
  }
  // EndUpdateResourceA stands first so that the update handle is closed even when ok is false.
  // Without a hit the program would be undamaged, so that counts as failure too.
  return EndUpdateResourceA(update, FALSE) && ok && hit;
}

TEST(BuilderStart, ADamagedResourceIsNamedAndTheProgramEnds) {
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.text);
    BuilderFolder folder("start_fault");
    ASSERT_TRUE(folder.Ready());
    ASSERT_TRUE(Damage(folder.Program(), fault));
    StartedProcess start("\"" + folder.Program() + "\"");
    SeenBox box;
    ASSERT_TRUE(start.WaitForMessageBox(&box)) << DescribeWindows(start.Id());
    EXPECT_EQ(box.caption, "Cargomaker");
    EXPECT_EQ(box.text, fault.text) << DescribeWindows(start.Id());
    AnswerBox(box.window, IDOK);
    DWORD code = 0;
    ASSERT_TRUE(start.WaitForExit(&code));
    EXPECT_EQ(code, DWORD(-1));
    // A failed start writes no store.
    EXPECT_FALSE(FileExists(folder.Store()));
  }
}

}  // namespace
}  // namespace cg::test
