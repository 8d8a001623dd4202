// A store path shortened to fit a caption: leading folders are dropped one at
// a time while the rest is not narrower than the caption, and the cut is
// shown as "...\". A path without a backslash is shown whole.
#pragma once

#include <functional>
#include <string>

namespace cg {

std::string ShortenedCaptionPath(const std::string& path, int captionWidth,
                                 const std::function<int(const std::string&)>& textWidth);

}  // namespace cg
