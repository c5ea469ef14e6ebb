import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    title: qsTr("Settings.Display")
    dialogWidth: 420

    Toggle { objectName: "fullScreen" }
    Label { kind: "heading"; text: qsTr("Settings.Resolution") }
    Dropdown { objectName: "resolution" }
}
