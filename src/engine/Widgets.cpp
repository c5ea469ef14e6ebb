#include "engine/Widgets.h"

#include "base/Enums.h"
#include "base/Routine.h"
#include "base/Strings.h"
#include "base/Utf8.h"
#include "engine/Window.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

std::string ToneName(Tone tone)
{
    return Utf8::ToLower(EnumName<Tone::Excellent>(tone));
}

void Text::SetTextOrHide(std::string_view text) const
{
    SetText(text);
    SetVisible(!text.empty());
}

void Text::SetRichText(std::string_view markup) const
{
    Set("rich", true);
    SetText(ReplaceAll(markup, "\n", "<br>"));
}

namespace {

constexpr std::string_view kUnrevealed = "<font color=\"#00000000\">";

} // namespace

void Text::Reveal(std::string_view text, int letters) const
{
    SetRichText(Escape(Utf8::Substring(text, 0, letters)) + std::string(kUnrevealed) +
                Escape(Utf8::Substring(text, letters)) + "</font>");
}

bool Text::IsRevealing() const
{
    const std::string text = GetText();
    const size_t hidden = text.rfind(kUnrevealed);
    return hidden != std::string::npos && !text.substr(hidden + kUnrevealed.size()).starts_with("</font>");
}

std::string Text::Escape(std::string_view text)
{
    std::string escaped = ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
    // Marked-up text takes every kind of space for one that a line may break at, so "900 £" could lose its sign to
    // the next line: the spaces that hold an amount together go in as characters by number.
    for (const auto& [space, number] : {std::pair{"\u00A0", "&#160;"}, {"\u2007", "&#8199;"}, {"\u202F", "&#8239;"}})
        escaped = ReplaceAll(escaped, space, number);
    return escaped;
}

namespace {

double s_tapsHeldUntil = 0;
float s_restBeforeTaps = 0;
QRectF s_lastTap;
/// The tap before the last, and when each of the two fell. A run of days read on with two buttons, the advance
/// button and a pop-up's OK, taps at two places in turn: a question that comes after the advance button must also
/// keep clear of where the OK was, which the finger is on its way to tap again.
QRectF s_tapBefore;
double s_lastTapAt = 0, s_tapBeforeAt = 0;
/// How long before the last tap the one before it still counts as part of the same run.
constexpr double kSecondsBetweenTapsOfARun = 4;

/// How far a finger reaches around where it went down. A control more than twice as tall is a card or a picture
/// rather than a button, and the finger was only at one place of it.
constexpr qreal kFingerReach = 44;

/// Every tap on a control counts as the finger's place, whether the guard lets it through or not: the whole of a
/// button, or the finger's reach around the press on a larger control.
void NoteTap(const Node& control)
{
    QQuickItem* item = control.Item();
    if (!item)
        return;
    s_tapBefore = s_lastTap;
    s_tapBeforeAt = std::exchange(s_lastTapAt, Scheduler::Clock());
    s_lastTap = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (s_lastTap.height() <= 2 * kFingerReach)
        return;
    const Vec2 pressed = Window::Instance().LastPress();
    QPointF finger(pressed.x, pressed.y);
    if (!s_lastTap.contains(finger))
        finger = s_lastTap.center();
    const QPointF reach(kFingerReach, kFingerReach);
    s_lastTap = s_lastTap.intersected(QRectF(finger - reach, finger + reach));
}

/// The words being typed out, and the page where the last press showed them whole.
struct Typing {
    QPointer<QQuickItem> words;
    std::function<bool()> typing;
    std::function<void()> showWhole;
};
Typing s_typing;
QPointer<QQuickItem> s_shownWholeOn;

/// The nearest dialog or page around an item: the kit's `Dialog` and `Page` are what know `keepClearOf`. Words on
/// neither belong to the whole window.
QQuickItem* PageOf(QQuickItem* item)
{
    for (QQuickItem* around = item; around; around = around->parentItem()) {
        if (around->property("keepClearOf").isValid())
            return around;
    }
    return item->window() ? item->window()->contentItem() : nullptr;
}

/// Whether the last press showed words whole on the page of that control, which then takes no tap for it.
bool ShownWholeUnder(const Node& control)
{
    QQuickItem* page = std::exchange(s_shownWholeOn, nullptr);
    QQuickItem* item = control.Item();
    return page && item && (page == item || page->isAncestorOf(item));
}

} // namespace

void TapGuard::WhileTyping(const Node& words, std::function<bool()> typing, std::function<void()> showWhole)
{
    s_typing = {words.Item(), std::move(typing), std::move(showWhole)};
}

bool TapGuard::StillTyping()
{
    QQuickItem* words = s_typing.words;
    return words && words->isVisible() && s_typing.typing && s_typing.typing();
}

void TapGuard::NotePress()
{
    s_shownWholeOn = nullptr;
    if (!StillTyping())
        return;
    QQuickItem* words = s_typing.words;
    s_shownWholeOn = PageOf(words);
    s_typing.showWhole();
}

void TapGuard::Hold(float seconds, bool untilRested)
{
    s_tapsHeldUntil = std::max(s_tapsHeldUntil, Scheduler::Clock() + seconds);
    if (untilRested)
        s_restBeforeTaps = std::max(s_restBeforeTaps, seconds);
}

bool TapGuard::Open()
{
    return Scheduler::Clock() >= s_tapsHeldUntil;
}

bool TapGuard::Swallows()
{
    if (Open()) {
        s_restBeforeTaps = 0;
        return false;
    }
    if (s_restBeforeTaps > 0)
        s_tapsHeldUntil = Scheduler::Clock() + s_restBeforeTaps;
    return true;
}

void TapGuard::KeepAnswersClear(const Node& page)
{
    QQuickItem* item = page.Item();
    if (!item || !page.Has("keepClearOf"))
        return;
    // The page's own coordinates at rest: a page that zooms or slides in is not yet where it will stand.
    const auto inPage = [item](QRectF clear) {
        if (!clear.isEmpty() && item->parentItem())
            clear = item->parentItem()->mapRectFromScene(clear).translated(-item->x(), -item->y());
        return clear;
    };
    item->setProperty("keepClearOf", inPage(s_lastTap));
    if (page.Has("keepClearOfToo")) {
        const bool sameRun = s_lastTapAt - s_tapBeforeAt <= kSecondsBetweenTapsOfARun && s_tapBefore != s_lastTap;
        item->setProperty("keepClearOfToo", inPage(sameRun ? s_tapBefore : QRectF()));
    }
}

void Button::OnClick(std::function<void()> handler) const
{
    On("clicked", [self = Node(*this), handler = std::move(handler)] {
        NoteTap(self);
        if (ShownWholeUnder(self) || TapGuard::Swallows())
            return;
        Pressed();
        handler();
    });
}

void Draggable::OnClick(std::function<void()> handler) const
{
    On("clicked", [self = Node(*this), handler = std::move(handler)] {
        NoteTap(self);
        if (!TapGuard::Swallows())
            handler();
    });
}

void Toggle::OnChanged(std::function<void(bool)> handler, bool clicks) const
{
    On("toggled", [self = *this, clicks, handler = std::move(handler)] {
        if (clicks)
            Button::Pressed();
        handler(self.IsOn());
    });
}

void Slider::SetRange(float from, float to, float step) const
{
    Set("from", from);
    Set("to", to);
    Set("stepSize", step);
}

void Slider::OnChanged(std::function<void(float)> handler) const
{
    On("moved", [self = *this, handler = std::move(handler)] { handler(self.GetValue()); });
}

void Dropdown::SetOptions(const std::vector<std::string>& options, int selected) const
{
    Set("options", options);
    SetSelected(selected);
}

void Dropdown::OnChanged(std::function<void(int)> handler) const
{
    On("chosen", [self = *this, handler = std::move(handler)] {
        Button::Pressed();
        handler(self.GetSelected());
    });
}

void Input::OnChanged(std::function<void(const std::string&)> handler) const
{
    On("textEdited", [self = *this, handler = std::move(handler)] { handler(self.GetText()); });
}

void Stepper::OnStep(std::function<void(int)> handler) const
{
    Button(Find("less")).OnClick([handler] { handler(-1); });
    Button(Find("more")).OnClick([handler] { handler(1); });
}

void Stepper::AllowSteps(bool down, bool up) const
{
    Find("less").SetEnabled(down);
    Find("more").SetEnabled(up);
}

void Draggable::OnDroppedOn(std::function<void(Node target)> handler) const
{
    On("dropped", [self = *this, handler = std::move(handler)] { handler(self.GetNode("target")); });
}
