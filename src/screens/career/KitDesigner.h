#pragma once

#include "game/clubs/Club.h"
#include "screens/career/Pickers.h"

/// career/KitDesigner.qml: a kit's style, and its three colours from a palette or mixed by hand.
class KitDesigner {
public:
    /// `changed` hears of every change that the user makes.
    KitDesigner(Node root, std::function<void()> changed);
    KitDesigner(const KitDesigner&) = delete;

    const Kit& GetKit() const { return _kit; }
    void SetKit(const Kit& kit);
    void SetCrest(const std::string& picture) const { Image(_root.Find("crest")).SetPicture(picture); }

private:
    std::string& PartColour();
    void SetColour(Colour colour);
    void SetKitStyle(int index);
    void Redraw();

    Node _root;
    std::function<void()> _changed;
    Kit _kit;

    TabBar _part = _root.Find("part");
    PictureChoice _styles = _root.Find("styles");
    Swatches _palette = _root.Find("palette");
    Slider _red = _root.Find("red");
    Slider _green = _root.Find("green");
    Slider _blue = _root.Find("blue");
};
