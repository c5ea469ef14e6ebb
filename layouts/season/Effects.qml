import QtQuick
import QtQuick.Layouts
import "../kit"

// What an activity does to each player, and a line when it lifts the staff too; see ActivityBar.
ColumnLayout {
    component Effect: ColumnLayout {
        property alias caption: captionLabel.text

        Layout.preferredWidth: 1
        spacing: 0
        Label { objectName: "change"; kind: "strong"; align: "centre" }
        Label { id: captionLabel; kind: "quiet"; align: "centre" }
    }

    Layout.fillHeight: false
    spacing: 2

    RowLayout {
        spacing: 4

        Effect { objectName: "fitness"; caption: qsTr("Boost.Fitness") }
        Effect { objectName: "sharpness"; caption: qsTr("Boost.Sharpness") }
        Effect { objectName: "morale"; caption: qsTr("Boost.Morale") }
        Effect { objectName: "behaviour"; caption: qsTr("Boost.Behaviour") }
    }
    Label { objectName: "staff"; kind: "quiet"; align: "centre"; wrap: true; text: qsTr("Boost.StaffToo") }
}
