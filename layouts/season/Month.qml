import QtQuick
import QtQuick.Layouts
import "../kit"

// The days of a month: a calendar in landscape and a list in portrait, and what the colours of its days mean.
ColumnLayout {
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gap

    Scroll {
        stretch: true

        Rows {
            objectName: "days"
            Layout.fillHeight: true
            columns: Theme.portrait ? 1 : 7
            spacing: 4
            row: Day {
                property int place

                Layout.row: Theme.portrait ? place : Math.floor(place / 7)
                Layout.column: Theme.portrait ? 0 : place % 7
                Layout.preferredHeight: Theme.portrait ? -1 : 66
            }
        }
    }

    Flow {
        objectName: "legend"
        Layout.fillWidth: true
        spacing: Theme.gap
        property Component row: RowLayout {
            property string tone
            property alias text: caption.text
            spacing: 6
            Rectangle { implicitWidth: 10; implicitHeight: 10; radius: 5; color: Theme.tone(parent.tone) }
            Label { id: caption; kind: "quiet" }
        }
    }
}
