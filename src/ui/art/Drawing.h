#pragma once

#include "base/Colour.h"
#include "ui/art/Sketchbook.h"

#include <map>
#include <span>

/// Turns a sketch into SVG. A sketch that is missing or makes no sense throws `LayoutError`.
class Drawing {
public:
    /// Gives the sketches a variable.
    Drawing& Let(const std::string& name, std::string value);
    Drawing& Let(const std::string& name, int value) { return Let(name, std::to_string(value)); }
    Drawing& Let(const std::string& name, Colour value) { return Let(name, Utils::ColorToHex(value)); }

    /// The origin is in the middle of the picture.
    std::string Svg(const std::string& sketch, int width, int height);

private:
    using Words = std::span<const std::string>;

    void Use(const std::string& name);
    void Run(const Sketchbook::Sketch& sketch);
    void Run(const std::string& command, Words arguments, const Sketchbook::Sketch& block);
    void RunTransformed(const std::string& transform, const Sketchbook::Sketch& block);
    void Assign(Words assignments);
    void AddShape(const std::string& command, Words arguments);

    std::string Expand(const std::string& word) const;
    Colour Ink(std::string_view word) const;

    std::map<std::string, std::string, std::less<>> _variables;
    std::string _transform;
    std::string _shapes;
};
