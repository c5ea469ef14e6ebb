import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    title: qsTr("LineUp.PlayerDetails")
    dialogWidth: 480

    RowLayout {
        spacing: Theme.gap

        Portrait { objectName: "portrait"; size: 72 }
        ColumnLayout {
            spacing: 2
            PositionChip { objectName: "position" }
            Label { objectName: "name"; kind: "title" }
        }
        Chip { objectName: "overall" }
    }
    Columns {
        across: 2
        acrossInPortrait: 2
        columnSpacing: 24

        MeterRow { objectName: "goalkeeping"; caption: qsTr("Player.Goalkeeping"); Layout.preferredWidth: 1 }
        MeterRow { objectName: "defending"; caption: qsTr("Player.Defending"); Layout.preferredWidth: 1 }
        MeterRow { objectName: "possession"; caption: qsTr("Player.Passing"); Layout.preferredWidth: 1 }
        MeterRow { objectName: "attacking"; caption: qsTr("Player.Attacking"); Layout.preferredWidth: 1 }
        MeterRow { objectName: "finishing"; caption: qsTr("Player.Finishing"); Layout.preferredWidth: 1 }
        MeterRow { objectName: "fitness"; caption: qsTr("LineUp.Fitness"); Layout.preferredWidth: 1 }
        MeterRow { objectName: "sharpness"; caption: qsTr("LineUp.Sharpness"); Layout.preferredWidth: 1 }
        MeterRow { objectName: "morale"; caption: qsTr("LineUp.Morale"); Layout.preferredWidth: 1 }
    }
}
