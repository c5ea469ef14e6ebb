import QtQuick
import QtQuick.Layouts

// Stands where a list would be, and says why there is nothing in it.
Item {
    property alias text: sentence.text
    property alias iconName: symbol.text

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: column.implicitHeight + 2 * Theme.padding

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.padding, 420)
        spacing: 8

        Icon { id: symbol; Layout.alignment: Qt.AlignHCenter; text: "inbox"; size: 40; tone: "quiet"; opacity: 0.6 }
        Label { id: sentence; tone: "quiet"; wrap: true; align: "centre" }
    }
}
