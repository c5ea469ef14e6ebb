import QtQuick
import QtQuick.Layouts
import "../kit"

// Members of a club's staff side by side; see StaffFaces.
Rows {
    columns: 3
    spacing: 8
    row: ColumnLayout {
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        spacing: 2
        Portrait { objectName: "avatar"; size: 56; Layout.alignment: Qt.AlignHCenter }
        Label { objectName: "name"; kind: "quiet"; tone: "normal"; align: "centre" }
        Label { objectName: "role"; kind: "quiet"; align: "centre"; wrap: true }
    }
}
