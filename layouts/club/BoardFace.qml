import QtQuick
import QtQuick.Layouts
import "../kit"

// See BoardFace.
RowLayout {
    property alias size: face.size

    Layout.fillHeight: false
    spacing: Theme.gap

    Portrait { id: face; objectName: "face"; size: 56 }
    ColumnLayout {
        spacing: 2
        Label { kind: "strong"; text: qsTr("Board of Directors") }
        Label { objectName: "moodText"; kind: "quiet" }
    }
    Mood { objectName: "mood"; size: 28 }
}
