import QtQuick
import QtQuick.Layouts
import "../kit"

// A line of the squad list; see PlayerInfoEntry. The spans are those of the headings in SquadList.qml.
TableRow {
    Cell { objectName: "shirt"; kind: "quiet"; span: 20; align: "right"; visible: !Theme.portrait }
    Portrait { objectName: "avatar" }
    Named {
        Label { objectName: "squadStatus"; kind: "quiet" }
    }
    Position {}
    Cell { objectName: "age"; span: 42; align: "centre"; visible: !Theme.portrait }
    Cell { objectName: "appearances"; span: 48; align: "right"; visible: !Theme.portrait }
    Cell { objectName: "goals"; span: 48; align: "right"; visible: !Theme.portrait }
    Chip { objectName: "form"; soft: true; implicitWidth: 44; Layout.leftMargin: 12; Layout.rightMargin: 4; visible: !Theme.portrait }
    ColumnLayout {
        Layout.fillWidth: false
        Layout.fillHeight: false
        Layout.preferredWidth: Theme.portrait ? 36 : 88
        spacing: 4
        Meter { objectName: "fitness" }
        Meter { objectName: "sharpness"; implicitHeight: 3 }
    }
    Mood { objectName: "morale"; Layout.rightMargin: Theme.portrait ? -6 : 18 }
    Cell { objectName: "wage"; span: 76; align: "right"; visible: !Theme.portrait }
    Rating { Layout.leftMargin: Theme.portrait ? 0 : 20 }
}
