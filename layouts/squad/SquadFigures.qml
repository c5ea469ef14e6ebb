import QtQuick
import QtQuick.Layouts
import "../kit"

// See SquadFigures.
ColumnLayout {
    id: figures

    property bool under23

    Layout.fillHeight: false
    spacing: 5

    ColumnLayout {
        objectName: "manager"
        visible: figures.under23
        spacing: 4

        Label { kind: "heading"; text: qsTr("U23Manager") }
        RowLayout {
            Portrait { objectName: "avatar" }
            Label { objectName: "name"; kind: "strong" }
            Rating {}
        }
        Stat { objectName: "personality"; caption: qsTr("Player.Personality") }
        Stat { objectName: "formation"; caption: qsTr("Squad.Formation") }
        Stat { objectName: "style"; caption: qsTr("Player.Style") }
    }
    RowLayout {
        visible: !figures.under23
        Rated { objectName: "clubRating"; caption: qsTr("Squad.Overall") }
        Rated { objectName: "bestEleven"; caption: qsTr("Squad.BestEleven") }
        Rated { objectName: "depth"; caption: qsTr("Squad.Depth") }
    }
    Label { objectName: "lacksDepth"; kind: "quiet"; tone: "caution"; wrap: true; align: "centre"; text: qsTr("Squad.LacksDepth") }
    Divider { Layout.topMargin: 4; Layout.bottomMargin: 4 }
    Label { objectName: "lentCounted"; kind: "quiet"; wrap: true; align: "centre" }
    RowLayout {
        Figure { objectName: "role0"; align: "centre"; caption: qsTr("Squad.GK") }
        Figure { objectName: "role1"; align: "centre"; caption: qsTr("Squad.Def") }
        Figure { objectName: "role2"; align: "centre"; caption: qsTr("Squad.Mid") }
        Figure { objectName: "role3"; align: "centre"; caption: qsTr("Squad.Att") }
    }
    Label { objectName: "limit"; kind: "quiet"; align: "centre" }
    Stat { objectName: "available"; caption: qsTr("Squad.Available") }
    Label { objectName: "absent"; kind: "quiet"; wrap: true }
    Label { objectName: "short"; kind: "quiet"; tone: "caution"; wrap: true; text: qsTr("Squad.Short") }
    Divider { Layout.topMargin: 4 }
    MeterRow { objectName: "squadFitness"; caption: qsTr("Player.Fitness") }
    MeterRow { objectName: "squadSharpness"; caption: qsTr("Player.Sharpness") }
    RowLayout {
        Layout.topMargin: 4
        Label { kind: "quiet"; text: qsTr("Player.Morale") }
        Mood { objectName: "squadMorale"; Layout.rightMargin: -14 }
    }
    Divider {}
    Stat { objectName: "averageAge"; caption: qsTr("Squad.AverageAge") }
    Stat { objectName: "squadValue"; caption: qsTr("Player.Value") }
    Stat { objectName: "wages"; caption: qsTr("Squad.Wages") }
    Stat { objectName: "averageWage"; caption: qsTr("Squad.AverageWage") }
    Label { objectName: "wagesHidden"; kind: "quiet"; wrap: true; text: qsTr("Squad.WagesHidden") }
}
