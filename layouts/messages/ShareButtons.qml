import QtQuick
import QtQuick.Layouts
import "../kit"

// Shares a picture of the screen.
RowLayout {
    Layout.fillHeight: false
    spacing: 4

    Label { objectName: "caption"; kind: "quiet"; wrap: true }
    IconButton { objectName: "tweet"; iconName: "chat_bubble"; filled: true }
    IconButton { objectName: "post"; iconName: "thumb_up"; filled: true }
    IconButton { objectName: "photo"; iconName: "photo_camera"; filled: true }
}
