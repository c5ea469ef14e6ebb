import QtQuick
import QtQuick.Layouts
import "../kit"

// A face, a name, a line about him and his rating.
RowLayout {
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap

    Portrait { objectName: "avatar" }
    ColumnLayout {
        spacing: 0
        Label { objectName: "name"; kind: "strong" }
        Label { objectName: "detail"; kind: "quiet" }
    }
    Chip { objectName: "rating"; implicitWidth: 32 }
}
