#pragma once

#include "ui/Lists.h"

/// The kit's `Segments`: a level as a row of blocks.
struct SegmentedProgressBar : Widget {
    using Widget::Widget;

    /// `potential` is the level within reach, not an addition. A count beyond the segments changes nothing.
    void SetProgress(int active, int potential) const;
};

struct PickerItem_Text : Button {
    Text _textField = Find("text");
};

/// The kit's `Picker`: a long list of plain texts.
struct Picker : ManagedScrollList<PickerItem_Text> {
    using ManagedScrollList::ManagedScrollList;

    void SetTexts(std::vector<std::string> texts);
};

/// A one-line `Label` that hands the words which do not fit on to a second one.
struct TextOverflow : Text {
    TextOverflow(Node field, Node box) : Text(std::move(field)), overflowBox(std::move(box)) {}

    /// Divides the text now, and again whenever the field's width changes.
    void Show(std::string text) const;

    Text overflowBox;

private:
    void Divide(std::string_view text) const;
};
