import QtQuick
import QtQuick.Layouts
import "../kit"

// A Speech for a narrow column, with the same names.
ColumnLayout {
    Layout.fillHeight: false
    spacing: 8

    RowLayout {
        spacing: Theme.gap

        Portrait { objectName: "portrait"; size: 48 }
        ColumnLayout {
            spacing: 2
            Label { objectName: "role"; kind: "heading" }
            Label { objectName: "name"; kind: "strong" }
        }
    }
    Label { objectName: "words"; wrap: true }
}
