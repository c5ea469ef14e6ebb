#pragma once

#include <functional>
#include <string>

/// Vector art, drawn at whatever size a layout shows it. A picture's id is its painter's name, "/" and whatever that
/// painter needs to know: "crest/12/C8102E/FFFFFF".
namespace Pictures {

/// Returns SVG for what follows the painter's name in an id.
using Painter = std::function<std::string(std::string_view details)>;

void AddPainter(const std::string& name, Painter painter);

} // namespace Pictures
