import QtQuick
import QtQuick.Layouts
import "../kit"

// A choice under its caption. `choice` names the dropdown.
ColumnLayout {
    property alias caption: captionLabel.text
    property alias choice: dropdown.objectName

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.preferredWidth: 1
    spacing: 4

    Label { id: captionLabel; kind: "quiet" }
    Dropdown { id: dropdown }
}
