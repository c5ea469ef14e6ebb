import QtQuick
import QtQuick.Layouts
import "../kit"

// A sentence that wants attention.
RowLayout {
    property alias text: words.text
    property alias iconName: symbol.text
    property alias tone: symbol.tone

    Layout.fillHeight: false
    spacing: 8

    Icon { id: symbol; text: "warning"; tone: "caution"; size: 20; Layout.alignment: Qt.AlignTop }
    Label { id: words; kind: "quiet"; tone: symbol.tone; wrap: true; topPadding: 2; Layout.alignment: Qt.AlignTop }
}
