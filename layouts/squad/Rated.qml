import QtQuick
import QtQuick.Layouts
import "../kit"

// A rating's chip under its caption.
ColumnLayout {
    property alias caption: captionLabel.text
    property alias text: chip.text
    property alias tone: chip.tone

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.preferredWidth: 1
    spacing: 4

    Label { id: captionLabel; kind: "quiet"; align: "centre" }
    Chip { id: chip; implicitWidth: 40; Layout.alignment: Qt.AlignHCenter }
}
