// The wizard picture chooser's information line: the picture's path, size
// and depth, its path shortened from the left to fit the line.
#pragma once

#include <functional>
#include <string>

namespace cg {
namespace ui {

// "path (WIDTHXHEIGHT, BITSBPP)".
std::string PictureInfoText(const std::string& path, long width, long height, int bitCount);

// While the text is not narrower than width (measured by measure) and holds
// a backslash, everything up to and including its first backslash goes;
// when anything went, "...\" stands in front.
std::string ShortenInfoText(const std::string& text, int width,
                            const std::function<int(const std::string&)>& measure);

}  // namespace ui
}  // namespace cg
