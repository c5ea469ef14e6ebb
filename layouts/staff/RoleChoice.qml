import QtQuick
import QtQuick.Layouts
import "../kit"

// See RoleChoicePopUp.
Dialog {
    title: qsTr("Staff.ChooseRole")
    dialogWidth: 440

    Label { objectName: "question"; tone: "quiet"; wrap: true }
    Rows {
        objectName: "roles"
        row: TableRow {
            answer: true
            implicitHeight: 52

            Cell { objectName: "role"; kind: "strong" }
            Chip { objectName: "rating"; implicitWidth: 32 }
            Icon { text: "chevron_right"; tone: "quiet" }
        }
    }
}
