/*
 * Edits one Kit and keeps the controls in step with it. Whatever control is used, the change is
 * written to `_kit`, Redraw sets the pictures, swatches and sliders from it, and `_changed` tells
 * the owner. Switching between the parts only redraws, as the kit stays the same.
 */
#include "screens/career/KitDesigner.h"

#include "base/DebugLog.h"
#include "base/Log.h"
#include "text/Localization.h"
#include "ui/art/PictureOf.h"

namespace {

constexpr Colour kPalette[] = {
    Colour::Rgb(0xFFFFFF), Colour::Rgb(0xFF0000), Colour::Rgb(0xF47B20), Colour::Rgb(0xFFD200), Colour::Rgb(0x5FC24A),
    Colour::Rgb(0x6CB8EC), Colour::Rgb(0x1E56D0), Colour::Rgb(0x7A3FB5), Colour::Rgb(0xF48FB8), Colour::Rgb(0x15171C),
    Colour::Rgb(0x7D1A33), Colour::Rgb(0x6B4226), Colour::Rgb(0xD6A437), Colour::Rgb(0x0B6B3A), Colour::Rgb(0x0F9A96),
    Colour::Rgb(0x12245C), Colour::Rgb(0x8C939E), Colour::Rgb(0xF1E6C8),
};

} // namespace

KitDesigner::KitDesigner(Node root, std::function<void()> changed)
    : _root(std::move(root)), _changed(std::move(changed))
{
    _part.OnChanged([this](int) { Redraw(); });
    for (const Slider& slider : {_red, _green, _blue}) {
        slider.SetRange(0, 1);
        // Whichever slider moves, the colour is put together from all three.
        slider.OnChanged([this](float) { SetColour({_red.GetValue(), _green.GetValue(), _blue.GetValue()}); });
    }
}

void KitDesigner::SetKit(const Kit& kit)
{
    _kit = kit;
    _part.SetOptions(
        {Localization::Text("Kit.Shirt"), Localization::Text("Kit.Trim"), Localization::Text("Kit.Shorts")});
    Redraw();
    // The owner hears of the kit it has just handed over too, so its callback must be ready to run
    // before SetKit returns.
    _changed();
}

std::string& KitDesigner::PartColour()
{
    // Gives a reference into `_kit`, so assigning to it changes the kit. The order must match the
    // captions in SetKit: shirt, trim, shorts.
    return *std::array{&_kit.color1, &_kit.color2, &_kit.color3}.at(_part.GetSelected());
}

void KitDesigner::SetColour(Colour colour)
{
    PartColour() = Utils::ColorToHex(colour);
    Redraw();
    _changed();
}

void KitDesigner::SetKitStyle(int index)
{
    Log::Debug("Kit style set to: {0}", index);
    _kit.style = index;
    Redraw();
    _changed();
}

void KitDesigner::Redraw()
{
    Image(_root.Find("strip")).SetPicture(PictureOf::Strip(_kit));
    // Styles count from 1 and choices from 0: style 3 is choice 2, and both callbacks add the 1
    // back.
    _styles.SetChoices(
        Kit::kLastStyle, _kit.style - 1,
        [this](int index) {
            return PictureOf::Shirt({index + 1, _kit.color1, _kit.color2});
        },
        [this](int index) { SetKitStyle(index + 1); });

    // Read back from the kit's text, so the sliders show the colour as stored.
    const Colour colour = Utils::HexToColor(PartColour());
    _palette.SetChoices(kPalette, IndexOf(kPalette, colour), [this](int index) { SetColour(kPalette[index]); });
    _red.SetValue(colour.r);
    _green.SetValue(colour.g);
    _blue.SetValue(colour.b);
}
