/*
 * Fills small kit widgets: it refuses progress beyond the segment count, turns texts into list
 * rows, and divides a line between two labels by measuring it.
 */
#include "ui/SmallWidgets.h"

#include "base/Log.h"
#include "base/Utf8.h"

void SegmentedProgressBar::SetProgress(int active, int potential) const
{
    if (std::max(active, potential) > GetInt("count"))
        return Log::Error("Segmented Progress bar value out of range");
    Set("active", active);
    Set("potential", potential);
}

void Picker::SetTexts(std::vector<std::string> texts)
{
    SetListData(std::move(texts), [](PickerItem_Text& row, const std::string& text) { row._textField.SetText(text); });
}

void TextOverflow::Show(std::string text) const
{
    Divide(text);
    On("widthChanged", [self = *this, text = std::move(text)] { self.Divide(text); });
}

void TextOverflow::Divide(std::string_view text) const
{
    const std::u32string letters = Utf8::Decode(text);
    size_t fitting = letters.size();
    for (; fitting > 0; --fitting) {
        SetText(Utf8::Encode(letters.substr(0, fitting)));
        if (GetFloat("implicitWidth") <= Size().x)
            break;
    }
    // Looks for a space at or before the limit: if 11 letters of "Hello big world" fit, the space
    // at 9 keeps "Hello big" here and sends " world" to the box.
    const size_t lastSpace = fitting < letters.size() ? letters.rfind(U' ', fitting) : letters.npos;
    const size_t cut = lastSpace == letters.npos ? fitting : lastSpace;
    // A cut at 0 would leave the field empty, so the whole text stays in it.
    const size_t stringSplit = cut == 0 ? letters.size() : cut;
    SetText(Utf8::Encode(letters.substr(0, stringSplit)));
    overflowBox.SetText(Utf8::Encode(letters.substr(stringSplit)));
}
