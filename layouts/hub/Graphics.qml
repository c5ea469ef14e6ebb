import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    title: qsTr("Settings.Display")
    dialogWidth: 420

    Toggle { objectName: "fullScreen"; text: qsTr(checked ? "FullScreen" : "Windowed") }
    Label { kind: "heading"; text: qsTr("Settings.Resolution") }
    Dropdown { objectName: "resolution" }
}
