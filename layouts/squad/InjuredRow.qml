import QtQuick
import QtQuick.Layouts
import "../kit"

// See InjuredPlayerBtn.
TableRow {
    Portrait { objectName: "avatar" }
    Named {
        Label { objectName: "injury"; kind: "quiet"; tone: "bad" }
        Label { objectName: "returnDate"; kind: "quiet"; fill: false }
    }
    Position {}
    Rating {}
}
