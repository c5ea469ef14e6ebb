import QtQuick
import QtQuick.Layouts
import "../kit"

Centred {
    glazed: false

    Spinner { Layout.alignment: Qt.AlignHCenter; size: 48 }
    Label { objectName: "progress"; kind: "speech"; align: "centre" }
}
