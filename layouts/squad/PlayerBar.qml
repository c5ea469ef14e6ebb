import QtQuick
import QtQuick.Layouts
import "../kit"

// See PlayerInfoBarItem.
TableRow {
    Art { objectName: "kit" }
    ColumnLayout {
        spacing: 0
        Label { objectName: "name"; kind: "strong" }
        Label { objectName: "expiry"; kind: "quiet" }
    }
    Cell { objectName: "role"; kind: "quiet"; span: 110; visible: !Theme.portrait }
    Cell { objectName: "age"; kind: "quiet"; span: 60 }
    PositionChip { objectName: "position" }
    Chip { objectName: "rating" }
}
