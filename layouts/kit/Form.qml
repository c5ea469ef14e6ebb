import QtQuick

// Recent results, the latest first; see FormSlots. A caption before the first chip says which end is the latest.
Row {
    property Component row: Chip {}
    property bool hasResults
    // Off where the screen says it once for several strips.
    property bool captioned: true

    spacing: 3

    Label {
        visible: parent.hasResults && parent.captioned
        anchors.verticalCenter: parent.verticalCenter
        rightPadding: 3
        fill: false
        kind: "quiet"
        text: qsTr("Form.Latest")
    }
}
