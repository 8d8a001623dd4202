// The texts of the General page's language list, which other pages compare
// with the field as it stands (the background preview's caption).
#pragma once

namespace cg {
namespace ui {

constexpr char kLanguageKorean[] = "한글";
constexpr char kLanguageEnglish[] = "영어";

}  // namespace ui
}  // namespace cg
