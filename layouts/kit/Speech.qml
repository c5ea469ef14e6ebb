import QtQuick
import QtQuick.Layouts

// Somebody speaks: his face, role and name, and his words. They are named "portrait", "role", "name" and "words".
GridLayout {
    property real portraitSize: Theme.portrait ? 88 : 180

    Layout.fillWidth: true
    Layout.fillHeight: false
    columns: 2
    columnSpacing: Theme.portrait ? Theme.gap : 20
    rowSpacing: 8

    Portrait { objectName: "portrait"; size: parent.portraitSize; Layout.rowSpan: Theme.portrait ? 1 : 2; Layout.alignment: Qt.AlignTop }

    ColumnLayout {
        Layout.fillHeight: false
        spacing: 2

        Label { objectName: "role"; kind: "heading" }
        Label { objectName: "name"; kind: "title" }
    }

    Label {
        objectName: "words"
        kind: "speech"
        wrap: true
        Layout.columnSpan: Theme.portrait ? 2 : 1
        Layout.fillHeight: true
    }
}
