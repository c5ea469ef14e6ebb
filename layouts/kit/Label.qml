import QtQuick
import QtQuick.Layouts

// One line that elides at its own size, or with `wrap` a paragraph that breaks only between words. In a layout it takes the width that there is, unless `fill` is off.
// Every word of a screen keeps the size of its kind, so that a column or a row of labels reads as one; a label that
// stands alone, such as a figure, may set `shrink` to fit its room a little smaller; a paragraph with `shrink` is set
// smaller, down to the same least size, before its words are spread over lines, so that a long word is never cut.
Text {
    // "heading", "quiet", "body", "strong", "speech", "title" or "figure"
    property string kind: "body"
    property string tone: kind === "heading" || kind === "quiet" ? "quiet" : "normal"
    property bool wrap: false
    property bool fill: true
    property bool rich: false
    // "left", "centre" or "right"
    property string align: "left"
    property bool shrink: false

    Layout.fillWidth: fill
    color: Theme.tone(tone)
    font.pixelSize: kind === "heading" ? 12 : kind === "quiet" ? 13 : kind === "speech" ? 18
                  : kind === "title" ? 22 : kind === "figure" ? 30 : 15
    font.weight: kind === "heading" ? Font.DemiBold
               : kind === "strong" || kind === "title" || kind === "figure" ? Font.Bold : Font.Normal
    font.capitalization: kind === "heading" ? Font.AllUppercase : Font.MixedCase
    font.letterSpacing: kind === "heading" ? 0.8 : 0
    lineHeight: wrap ? 1.15 : 1
    textFormat: rich ? Text.StyledText : Text.PlainText
    wrapMode: wrap ? Text.WordWrap : Text.NoWrap
    // Searching for a size that fits costs a layout for each size tried, so it is only done for what overflows.
    fontSizeMode: shrink && (wrap || implicitWidth > width) ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.min(font.pixelSize, Math.max(10, Math.round(0.75 * font.pixelSize)))
    elide: wrap ? Text.ElideNone : Text.ElideRight
    horizontalAlignment: align === "centre" ? Text.AlignHCenter : align === "right" ? Text.AlignRight : Text.AlignLeft
    verticalAlignment: wrap ? Text.AlignTop : Text.AlignVCenter
}
