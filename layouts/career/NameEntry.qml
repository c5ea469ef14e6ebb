import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    dialogWidth: 460
    buttons: Button { objectName: "confirm"; kind: "main"; fill: Theme.portrait; text: qsTr("Career.Done"); iconName: "check" }

    RowLayout {
        spacing: 8
        Input { objectName: "initial"; Layout.fillWidth: false; implicitWidth: 84; maximumLength: 3; placeholderText: qsTr("Names.Initial") }
        Input { objectName: "name"; maximumLength: 32 }
    }
}
