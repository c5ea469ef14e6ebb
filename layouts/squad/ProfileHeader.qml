import QtQuick
import QtQuick.Layouts
import "../kit"

// See ProfileHeader.
Rectangle {
    id: header

    property color tint: Theme.line
    readonly property color shade: Qt.darker(tint, Math.max(1, (0.299 * tint.r + 0.587 * tint.g + 0.114 * tint.b) / 0.24))

    Layout.fillWidth: true
    implicitHeight: grid.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    border.color: Theme.line
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: header.shade }
        GradientStop { position: Theme.portrait ? 1 : 0.5; color: Theme.card }
    }

    GridLayout {
        id: grid
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        columns: Theme.portrait ? 3 : 4
        columnSpacing: Theme.portrait ? Theme.gap : Theme.padding
        rowSpacing: 8

        Item {
            implicitWidth: face.size
            implicitHeight: face.size
            Layout.alignment: Qt.AlignTop

            Portrait { id: face; objectName: "avatar"; size: Theme.portrait ? 84 : 104 }
            ShirtBack { objectName: "shirt"; size: 42; anchors { right: parent.right; bottom: parent.bottom; margins: -8 } }
        }
        ColumnLayout {
            Layout.preferredWidth: 1
            Layout.fillWidth: true
            Layout.fillHeight: false
            spacing: 2

            TableRow {
                objectName: "clubLink"
                Layout.maximumWidth: Math.ceil(clubName.implicitWidth) + 44
                Layout.topMargin: -6
                leftPadding: 0
                spacing: 8
                ruled: false

                Art { objectName: "badge"; size: 28 }
                Label { id: clubName; objectName: "club"; kind: "strong" }
            }
            GridLayout {
                columns: Theme.portrait ? 1 : 2
                columnSpacing: Theme.gap
                rowSpacing: 2

                RowLayout {
                    Layout.fillWidth: Theme.portrait
                    Art { objectName: "flag"; implicitWidth: 21; implicitHeight: 14 }
                    Label { objectName: "nation"; kind: "quiet"; tone: "normal"; fill: Theme.portrait }
                }
                Label { objectName: "build"; kind: "quiet"; tone: "normal"; wrap: Theme.portrait }
            }
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 6

                Chip { objectName: "status"; soft: true }
                Chip { objectName: "onLoan"; soft: true; tone: "caution" }
                Chip { objectName: "loanEnds"; soft: true; tone: "caution" }
                Chip { objectName: "captain"; soft: true; tone: "info"; text: qsTr("Player.Captain") }
                Chip { objectName: "calledUp"; soft: true; tone: "info"; text: qsTr("Player.CalledUp") }
                Chip { objectName: "injury"; tone: "bad" }
                Chip { objectName: "banned"; tone: "bad" }
            }
        }
        // The note on his plans stands under the figures, where the header has room for it, so that it does not make
        // the header taller and push the cards below off the page.
        ColumnLayout {
            Layout.row: Theme.portrait ? 1 : 0
            Layout.column: Theme.portrait ? 0 : 2
            Layout.columnSpan: Theme.portrait ? 3 : 1
            Layout.fillWidth: Theme.portrait
            Layout.fillHeight: false
            Layout.preferredWidth: Theme.portrait ? 1 : 460
            spacing: 8

            RowLayout {
                spacing: Theme.gap

                Figure { objectName: "value"; caption: qsTr("Player.Value"); kind: Theme.portrait ? "strong" : "title" }
                Figure { objectName: "wage"; caption: qsTr("Player.WeeklyWage"); kind: Theme.portrait ? "strong" : "title" }
                Figure { objectName: "expiry"; caption: qsTr("Contract Exp"); kind: Theme.portrait ? "strong" : "title" }
            }
            Label { objectName: "retiringNote"; kind: "quiet"; wrap: true; visible: text.length > 0 }
        }
        ColumnLayout {
            Layout.row: 0
            Layout.column: Theme.portrait ? 2 : 3
            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.alignment: Theme.portrait ? Qt.AlignTop : Qt.AlignVCenter
            spacing: 6

            Rectangle {
                objectName: "rating"

                property alias text: figure.text
                property string tone

                implicitWidth: Theme.portrait ? 54 : 68
                implicitHeight: Theme.portrait ? 50 : 62
                radius: Theme.radius
                color: Theme.tone(tone)
                Label { id: figure; anchors.centerIn: parent; kind: "figure"; color: Theme.readableOn(parent.color) }
            }
            Position { Layout.fillWidth: true }
        }
    }
}
