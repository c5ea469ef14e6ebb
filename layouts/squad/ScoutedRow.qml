import QtQuick
import QtQuick.Layouts
import "../kit"

// See ScoutedPlayerEntry.
TableRow {
    id: row

    property bool potential

    Layout.preferredWidth: 1

    Portrait { objectName: "avatar" }
    Named {
        Icon { size: 16; tone: "info"; text: row.potential ? "insights" : "visibility" }
        Label { objectName: "days"; kind: "quiet" }
    }
    Position {}
    Rating {}
}
