import QtQuick
import QtQuick.Layouts
import "../kit"

// A player whose name and face can be changed; see PlayerInfoEntry.
ColumnLayout {
    spacing: 0

    RowLayout {
        Layout.margins: 6
        spacing: 8

        Portrait { objectName: "avatar" }
        Named { Label { objectName: "nation"; kind: "quiet" } }
        Position {}
        Rating {}
        IconButton { objectName: "editName"; iconName: "edit"; filled: true }
        IconButton { objectName: "editAvatar"; iconName: "face"; filled: true }
    }
    Divider {}
}
