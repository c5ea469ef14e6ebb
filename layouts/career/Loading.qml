import QtQuick
import QtQuick.Layouts
import "../kit"

Centred {
    Spinner { Layout.alignment: Qt.AlignHCenter; size: 48 }
    Label { objectName: "progress"; kind: "speech"; align: "centre" }
}
