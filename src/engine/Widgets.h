#pragma once

#include "base/Event.h"
#include "engine/Node.h"

// Handles for the components of layouts/kit/. Each is made from a node: `Text _title = Find("title");`.
// A handler hears only the player: setting a value from code never calls it.

/// What a colour says. The theme decides what it looks like.
/// `Excellent` is the deeper green of the best ratings.
enum class Tone { Normal, Quiet, Good, Caution, Poor, Bad, Info, Excellent };
/// The theme's name for a tone, for a layout property that holds one.
std::string ToneName(Tone tone);

struct Widget : Node {
    Widget() = default;
    Widget(Node node) : Node(std::move(node)) {}

    void SetTone(Tone tone) const { Set("tone", ToneName(tone)); }
};

/// `Label`, `Chip`, `Icon`, `Stat`, `EmptyState`: whatever has a `text`.
struct Text : Widget {
    using Widget::Widget;

    void SetText(std::string_view text) const { Set("text", text); }
    void SetText(int number) const { SetText(std::to_string(number)); }
    /// Also hides the item while the text is empty.
    void SetTextOrHide(std::string_view text) const;
    /// For a `Label`: text with <b>, <br> and <font color="#RRGGBB"> runs. Pass names through `Escape`.
    void SetRichText(std::string_view markup) const;
    /// Lays the whole text out but shows only its first letters.
    void Reveal(std::string_view text, int letters) const;
    /// Whether letters of a text laid out by `Reveal` are still to come.
    bool IsRevealing() const;
    void SetColour(Colour colour) const { Set("color", colour); }
    std::string GetText() const { return Node::GetText("text"); }

    static std::string Escape(std::string_view text);
};

/// `Art`: a picture that a painter of `Pictures` draws.
struct Image : Widget {
    using Widget::Widget;

    /// The empty id shows nothing.
    void SetPicture(std::string_view id) const { Set("picture", id); }
};

/// A finger that taps a run of pages through at one place must not answer what it has not read: a page that opens,
/// or changes what it asks, takes no tap for a moment. Buttons and draggables ask before their handlers run.
namespace TapGuard {

/// No tap counts for the next `seconds`. With `untilRested` a tap in that time starts the wait again, so that only a
/// finger that has rested that long can answer.
void Hold(float seconds, bool untilRested = false);
/// Whether a tap now would be let through.
bool Open();
/// Asked by a control that has been tapped: true when the tap is to be ignored.
bool Swallows();

/// A tap at a reading pace gets through any hold, so a page that asks a choice never puts an answer where the
/// finger last tapped: it is told, as its `keepClearOf`, where the control of the last tap lay in its own
/// coordinates, and its layout stands its answers clear of that. A page whose layout has no `keepClearOf` is not
/// told. A run of pages read on with two buttons in turn, as days are with the advance button and a pop-up's OK,
/// taps at two places: a layout that has a `keepClearOfToo` is also told where the tap before the last fell, when it
/// came a few seconds before, and keeps clear of both where it can. Called whenever a page comes in or changes what
/// it asks.
void KeepAnswersClear(const Node& page);

/// Words typed out letter by letter are read whole before their page takes a tap: while `typing` says that they are
/// still coming, a finger that goes down on their page calls `showWhole`, and the control that it taps there does
/// nothing. The second tap answers. Their page is the nearest dialog or page around them. Called as the words start;
/// they are forgotten once they are out of sight or other words start.
void WhileTyping(const Node& words, std::function<bool()> typing, std::function<void()> showWhole);
/// Whether words in sight are still being typed out, so that a tap now would only show them whole.
bool StillTyping();
/// Told by the window as a finger goes down, before any control hears it.
void NotePress();

} // namespace TapGuard

/// `Button`, `IconButton`, `TableRow`, `Tile`: whatever is `clicked`.
struct Button : Text {
    using Text::Text;

    void OnClick(std::function<void()> handler) const;
    /// A Material Icons name.
    void SetIcon(std::string_view name) const { Set("iconName", name); }

    /// Raised before the handler of any button, toggle or choice, for its sound.
    static inline Event<> Pressed;
};

struct Toggle : Text {
    using Text::Text;

    bool IsOn() const { return GetBool("checked"); }
    void SetOn(bool on) const { Set("checked", on); }
    /// Without `clicks`, the handler makes whatever sound the change calls for.
    void OnChanged(std::function<void(bool)> handler, bool clicks = true) const;
};

struct Slider : Widget {
    using Widget::Widget;

    /// A step of 0 slides freely.
    void SetRange(float from, float to, float step = 0) const;
    float GetValue() const { return GetFloat("value"); }
    void SetValue(float value) const { Set("value", value); }
    void OnChanged(std::function<void(float)> handler) const;
};

/// `Dropdown` and `TabBar`: one choice out of a list.
struct Dropdown : Widget {
    using Widget::Widget;

    void SetOptions(const std::vector<std::string>& options, int selected = 0) const;
    int GetSelected() const { return GetInt("selected"); }
    void SetSelected(int index) const { Set("selected", index); }
    void OnChanged(std::function<void(int)> handler) const;
};
using TabBar = Dropdown;

struct Input : Text {
    using Text::Text;

    void OnChanged(std::function<void(const std::string&)> handler) const;
    /// The player pressed Enter.
    void OnSubmit(std::function<void()> handler) const { On("accepted", std::move(handler)); }
};

/// `Meter` and `MeterRow`.
struct Meter : Text {
    using Text::Text;

    /// From 0 to 1. Unless it is given a tone, the bar runs from bad to good with its value.
    void SetValue(float share) const { Set("value", share); }
};

/// `Stepper`: a value between a minus and a plus button.
struct Stepper : Text {
    using Text::Text;

    /// The handler gets -1 or 1.
    void OnStep(std::function<void(int)> handler) const;
    void AllowSteps(bool down, bool up) const;
};

/// `Scroll` and `List`.
struct ScrollView : Widget {
    using Widget::Widget;

    void ScrollToTop() const { Call("scrollToTop"); }
    void ScrollToEnd() const { Call("scrollToEnd"); }
};

/// `Draggable`: can be tapped, and dropped on any other of its kind.
struct Draggable : Widget {
    using Widget::Widget;

    void OnClick(std::function<void()> handler) const;
    void OnDroppedOn(std::function<void(Node target)> handler) const;
};
