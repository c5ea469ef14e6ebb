#pragma once

#include <string>

/// The painters of every picture that `PictureOf` names, and of "logo", "icon", "coin", "points" and "ball".
namespace Painters {

void AddAll();

/// The window's icon, as SVG.
std::string Icon();

} // namespace Painters
