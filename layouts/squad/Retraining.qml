import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    component Option: Card {
        inset: true

        RowLayout {
            Position {}
            Label { objectName: "role"; kind: "strong" }
            Rating {}
        }
        Button { answer: true; objectName: "buy"; fill: true; text: qsTr("TrainingButton") }
    }

    title: qsTr("Player.Retrain")

    RowLayout {
        objectName: "player"
        spacing: Theme.gap

        Portrait { objectName: "avatar"; size: 56 }
        Named { Label { objectName: "club"; kind: "quiet" } }
        Position {}
        Rating {}
    }
    Label { objectName: "explanation"; wrap: true; tone: "quiet" }
    Columns {
        Option { objectName: "option1" }
        Option { objectName: "option2" }
    }
}
