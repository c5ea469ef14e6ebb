/*
 * Interprets a sketch, a list of statements that may hold nested blocks, and writes SVG elements
 * as text. `Svg` starts the run; each statement has its variables expanded and is then either a
 * control command, which runs its block or another sketch, or a shape, which `AddShape` appends to
 * `_shapes`. Nested blocks share `_transform`, which grows on the way in and is restored on the
 * way out. Variables are shared by all sketches of a `Drawing` and have no scope, so a value set
 * within one sketch is still there for what runs after it.
 */
#include "ui/art/Drawing.h"

#include "base/Strings.h"
#include "engine/Pictures.h"
#include "engine/Widgets.h"

#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace {

using Words = std::span<const std::string>;

/// Shade keeps a little red, which flatters skin and harms nothing else.
constexpr Colour kShade = Colour::Rgb(0x1C0610);
constexpr Colour kLight{1, 1, 1};

// The alpha of `from` is kept, so lightening or shading an ink does not change how opaque it is.
Colour Mix(Colour from, Colour to, float share)
{
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share), from.a};
}

const std::string& At(Words words, size_t index)
{
    if (index >= words.size())
        throw LayoutError("A sketch lacks an argument after: " + Join({words.begin(), words.end()}, " "));
    return words[index];
}

std::string MirrorPoint(const std::string& point)
{
    // Works on the text of "x,y", whose leading sign belongs to x: "5,3" becomes "-5,3" and back
    // again. A zero becomes "-0", which is the same place.
    return point.starts_with('-') ? point.substr(1) : "-" + point;
}

/// The way back along the mirror image of a path of M, L, Q and C commands with "x,y" points.
std::string MirroredReturn(Words half)
{
    std::string path;
    std::vector<std::string> pending;
    bool started = false;
    // Walked backwards, "M0,0 Q5,5 10,0" gives " L-10,0 Q-5,5 -0,0": a line across to the mirrored
    // end, then the curve home with its control points in reverse order. The command letter must
    // be joined to its first point, as it is cut off there.
    for (auto word = half.rbegin(); word != half.rend(); ++word) {
        const bool opensSegment = std::isalpha(static_cast<unsigned char>(word->front()));
        pending.push_back(MirrorPoint(word->substr(opensSegment)));
        if (!opensSegment)
            continue;
        // A segment's last point ends the reversed segment before it, and its command starts the next.
        path += (std::exchange(started, true) ? " " : " L") + pending.front();
        if (word->front() != 'M')
            path += fmt::format(" {}{}", word->front(), Join({pending.begin() + 1, pending.end()}, " "));
        pending.clear();
    }
    return path;
}

std::string Path(Words words)
{
    // A closing "~" asks for the other half of a symmetrical outline, so a sketch spells out one
    // side only.
    if (words.empty() || words.back() != "~")
        return Join({words.begin(), words.end()}, " ");
    const Words half = words.first(words.size() - 1);
    return Path(half) + MirroredReturn(half) + "Z";
}

std::string Paint(std::string_view attribute, Colour ink)
{
    // Alpha goes into an opacity attribute of its own, beside the colour.
    return fmt::format(R"({0}="#{1}" {0}-opacity="{2}")", attribute, Utils::ColorToHex(ink), ink.a);
}

std::string Stroke(Colour ink, std::string_view width)
{
    return fmt::format(R"({} stroke-width="{}" stroke-linecap="round" stroke-linejoin="round")", Paint("stroke", ink),
                       width);
}

} // namespace

Drawing& Drawing::Let(const std::string& name, std::string value)
{
    _variables[name] = std::move(value);
    return *this;
}

std::string Drawing::Svg(const std::string& sketch, int width, int height)
{
    // Shapes start afresh for each picture, while the variables given by `Let` stay. A picture of
    // 200 by 100 gets the view box "-100 -50 200 100", which puts the origin in its middle.
    _shapes.clear();
    Use(sketch);
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="{2} {3} {0} {1}">)"
                       "{4}</svg>",
                       width, height, -width / 2, -height / 2, _shapes);
}

void Drawing::Use(const std::string& name)
{
    const Sketchbook::Sketch* sketch = Sketchbook::Find(name);
    if (!sketch)
        throw LayoutError("There is no sketch " + name);
    Run(*sketch);
}

void Drawing::Run(const Sketchbook::Sketch& sketch)
{
    for (const Sketchbook::Statement& statement : sketch) {
        std::vector<std::string> words;
        // Expanded only when the statement runs, so it sees each `let` before it, and a block that
        // is run twice is expanded twice. A statement needs at least one word, its command.
        for (const std::string& word : statement.words)
            words.push_back(Expand(word));
        Run(words.front(), Words(words).subspan(1), statement.block);
    }
}

void Drawing::Run(const std::string& command, Words arguments, const Sketchbook::Sketch& block)
{
    const auto argumentOr = [&](size_t index, const std::string& otherwise) {
        return index < arguments.size() ? arguments[index] : otherwise;
    };
    if (command == "let") {
        Assign(arguments);
    } else if (command == "use" || command == "maybe") {
        if (command == "use" || Sketchbook::Find(At(arguments, 0))) {
            const std::string& name = At(arguments, 0);
            // The assignments come before the sketch is run, since they are its parameters.
            Assign(arguments.subspan(1));
            Use(name);
        }
    } else if (command == "pair") {
        Run(block);
        RunTransformed("scale(-1 1)", block);
    } else if (command == "at") {
        // A single scale serves both axes: "at 10 20 2" becomes "translate(10 20) scale(2 2)".
        const std::string scale = argumentOr(2, "1");
        RunTransformed(fmt::format("translate({} {}) scale({} {})", At(arguments, 0), At(arguments, 1), scale,
                                   argumentOr(3, scale)),
                       block);
    } else if (command == "turn") {
        // Draws the block once per angle, so "turn 0 120 240" makes three copies around the
        // current origin.
        for (const std::string& degrees : arguments)
            RunTransformed("rotate(" + degrees + ")", block);
    } else if (command == "inside") {
        // The markers are plain text in `_shapes`, so the order of these steps is the structure of
        // the output: first the block, then the sketch that masks it, drawn with `ink` set to
        // white.
        _shapes += Pictures::kBeginMasked;
        Run(block);
        _shapes += Pictures::kBeginMask;
        Let("ink", kLight).Use(At(arguments, 0));
        _shapes += Pictures::kEndMask;
    } else {
        AddShape(command, arguments);
    }
}

void Drawing::RunTransformed(const std::string& transform, const Sketchbook::Sketch& block)
{
    // The new transform goes on the right, where SVG applies it to the shape first: a `turn`
    // within an `at` rotates about the moved origin, not about the middle of the picture.
    const std::string outer = std::exchange(_transform, _transform + " " + transform);
    Run(block);
    _transform = outer;
}

void Drawing::Assign(Words assignments)
{
    for (const std::string& assignment : assignments) {
        // Only the first "=" splits, so a value may contain more of them.
        const size_t equals = assignment.find('=');
        Let(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
}

void Drawing::AddShape(const std::string& command, Words arguments)
{
    const Colour ink = Ink(At(arguments, 0));
    const auto at = [&](size_t index) { return At(arguments, index); };
    // The index is capped at the argument count, because a subspan that starts beyond the end is
    // undefined; a path that was left out becomes empty.
    const auto pathFrom = [&](size_t index) { return Path(arguments.subspan(std::min(index, arguments.size()))); };
    const auto add = [&](std::string_view element, const std::string& attributes, const std::string& content = {}) {
        _shapes += fmt::format(R"(<{0} {1} transform="{2}">{3}</{0}>)", element, attributes, _transform, content);
    };
    const std::string fill = Paint("fill", ink);

    if (command == "fill") {
        // By the even-odd rule, an outline inside another cuts a hole, whichever way it is drawn.
        add("path", fmt::format(R"({} fill-rule="evenodd" d="{}")", fill, pathFrom(1)));
    } else if (command == "line") {
        add("path", fmt::format(R"(fill="none" {} d="{}")", Stroke(ink, at(1)), pathFrom(2)));
    } else if (command == "dots") {
        // Dashes of almost no length with round caps show as dots as wide as the stroke, and the
        // third argument is the gap between them.
        add("path",
            fmt::format(R"(fill="none" {} stroke-dasharray="0.01,{}" d="{}")", Stroke(ink, at(1)), at(2), pathFrom(3)));
    } else if (command == "disc") {
        // Without a fifth argument the one radius serves both axes and gives a circle.
        add("ellipse", fmt::format(R"({} cx="{}" cy="{}" rx="{}" ry="{}")", fill, at(1), at(2), at(3),
                                   at(arguments.size() > 4 ? 4 : 3)));
    } else if (command == "ring") {
        add("circle", fmt::format(R"(fill="none" {} cx="{}" cy="{}" r="{}")", Stroke(ink, at(1)), at(2), at(3), at(4)));
    } else if (command == "box") {
        add("rect", fmt::format(R"({} x="{}" y="{}" width="{}" height="{}" rx="{}")", fill, at(1), at(2), at(3), at(4),
                                arguments.size() > 5 ? at(5) : "0"));
    } else if (command == "text") {
        add("text",
            fmt::format(R"({} x="{}" y="{}" font-size="{}" font-family="Inter" font-weight="700" text-anchor="middle")",
                        fill, at(1), at(2), at(3)),
            Text::Escape(pathFrom(4)));
    } else {
        throw LayoutError("A sketch has the unknown command " + command);
    }
}

std::string Drawing::Expand(const std::string& word) const
{
    const size_t dollar = word.find('$');
    if (dollar == word.npos)
        return word;
    // A name is the run of letters after the dollar, so a digit or comma ends it. With w as 12,
    // "$w,5" becomes "12,5". The rest of the word is expanded in turn, but the inserted value is
    // not.
    size_t end = dollar + 1;
    while (end < word.size() && std::isalpha(static_cast<unsigned char>(word[end])))
        ++end;
    const auto variable = _variables.find(word.substr(dollar + 1, end - dollar - 1));
    if (variable == _variables.end())
        throw LayoutError("A sketch has no value for " + word);
    return word.substr(0, dollar) + variable->second + Expand(word.substr(end));
}

Colour Drawing::Ink(std::string_view word) const
{
    // Splitting at the last sign applies the changes from left to right: "ink+20/50" first mixes
    // `ink` with 20 percent white, then halves its alpha. A number that cannot be read counts as
    // 0.
    if (const size_t sign = word.find_last_of("+-/"); sign != word.npos) {
        Colour ink = Ink(word.substr(0, sign));
        const float share = ParseInt(word.substr(sign + 1)).value_or(0) / 100.0f;
        if (word[sign] != '/')
            return Mix(ink, word[sign] == '+' ? kLight : kShade, share);
        ink.a *= share;
        return ink;
    }
    // Variables come before literal colours, and their values are read as inks again, so one may
    // hold "skin-15" and build on another.
    if (const auto variable = _variables.find(word); variable != _variables.end())
        return Ink(variable->second);
    if (const std::optional<Colour> colour = Colour::Parse(word))
        return *colour;
    throw LayoutError("A sketch has the unknown ink " + std::string(word));
}
