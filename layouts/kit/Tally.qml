import QtQuick
import QtQuick.Layouts

// A number in a table's column, `span` wide and aligned to the right. It looks as a Cell of the same kind and costs
// half as much to make, which tells in a table of many rows and columns.
Text {
    property real span: 30
    // "heading", "quiet", "body" or "strong"
    property string kind: "quiet"
    property string tone: kind === "heading" || kind === "quiet" ? "quiet" : "normal"

    Layout.preferredWidth: span
    color: Theme.tone(tone)
    font.pixelSize: kind === "heading" ? 12 : kind === "quiet" ? 13 : 15
    font.weight: kind === "heading" ? Font.DemiBold : kind === "strong" ? Font.Bold : Font.Normal
    font.capitalization: kind === "heading" ? Font.AllUppercase : Font.MixedCase
    font.letterSpacing: kind === "heading" ? 0.8 : 0
    textFormat: Text.PlainText
    // As in a Label, only what overflows looks for a size that fits, down to three quarters of its own.
    fontSizeMode: implicitWidth > width ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: kind === "heading" || kind === "quiet" ? 10 : 11
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignVCenter
}
