import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    title: qsTr("Jobs.Preview")
    dialogWidth: 760
    buttons: Button { objectName: "seeMore"; kind: "main"; fill: Theme.portrait; text: qsTr("Jobs.SeeMore"); iconName: "arrow_forward" }

    JobPreview { objectName: "preview" }
}
