import QtQuick
import QtQuick.Layouts
import "../kit"

// A few words from the board, beside its "portrait".
RowLayout {
    property alias text: words.text

    spacing: Theme.padding

    Portrait { objectName: "portrait"; size: Theme.portrait ? 72 : 120; Layout.alignment: Qt.AlignTop }
    // The words take the width beside the portrait whatever their length, so that the lines they wrap into never feed
    // back into the width that they are given.
    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.fillHeight: false
        Label { kind: "heading"; text: qsTr("Board of Directors") }
        Label { id: words; kind: Theme.portrait ? "body" : "speech"; wrap: true }
    }
}
