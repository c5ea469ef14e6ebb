import QtQuick
import QtQuick.Layouts
import "../kit"

// A figure in large type, which shrinks rather than lose a digit.
Label {
    kind: Theme.portrait ? "title" : "figure"
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.tinyText
}
