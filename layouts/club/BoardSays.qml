import QtQuick
import QtQuick.Layouts
import "../kit"

// A few words from the board, beside its "portrait".
RowLayout {
    property alias text: words.text

    spacing: Theme.padding

    Portrait { objectName: "portrait"; size: Theme.portrait ? 72 : 120; Layout.alignment: Qt.AlignTop }
    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.fillHeight: false
        Label { kind: "heading"; text: qsTr("Board of Directors") }
        Label { id: words; kind: Theme.portrait ? "body" : "speech"; wrap: true }
    }
}
