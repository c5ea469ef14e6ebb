#pragma once

#include <functional>
#include <string>

/// Vector art, drawn at whatever size a layout shows it. A picture's id is its painter's name, "/" and whatever that
/// painter needs to know: "crest/12/C8102E/FFFFFF".
namespace Pictures {

/// Returns SVG for what follows the painter's name in an id.
using Painter = std::function<std::string(std::string_view details)>;

/// What stands between the first two of these markers shows only where the shapes between the last two cover it.
/// Masks may be nested, but not put inside any element other than the <svg>.
constexpr std::string_view kBeginMasked = "<?mask content?>";
constexpr std::string_view kBeginMask = "<?mask shape?>";
constexpr std::string_view kEndMask = "<?mask end?>";

void AddPainter(const std::string& name, Painter painter);

} // namespace Pictures
