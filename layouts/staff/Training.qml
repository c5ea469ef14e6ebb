import QtQuick
import QtQuick.Layouts
import "../kit"

// See TrainingPanel.
Page {
    component Choice: Tile {
        id: choice

        property string iconName
        property string hint
        readonly property string align: Theme.portrait ? "left" : "centre"

        Layout.fillHeight: true
        spacing: 4

        GridLayout {
            columns: Theme.portrait ? 2 : 1

            Icon { text: choice.iconName; size: Theme.portrait ? 24 : 56; tone: choice.selected ? "good" : "quiet"; Layout.alignment: Qt.AlignHCenter }
            Label { kind: Theme.portrait ? "strong" : "title"; align: choice.align; text: choice.text }
        }
        Label { kind: "quiet"; wrap: true; align: choice.align; text: choice.hint }
    }

    title: qsTr("Staff.Training")
    actions: Button { objectName: "diary"; fill: Theme.portrait; iconName: "calendar_month"; text: qsTr("Staff.OpenDiary") }

    Scroll {
        Card {
            heading: qsTr("Staff.SquadState")

            Columns {
                columnSpacing: 32

                MeterRow { objectName: "condition"; caption: qsTr("Staff.SquadCondition"); Layout.preferredWidth: 1 }
                MeterRow { objectName: "sharpness"; caption: qsTr("Player.Sharpness"); Layout.preferredWidth: 1 }
                Stat { objectName: "injured"; caption: qsTr("Staff.Injured"); Layout.preferredWidth: 1 }
            }
        }
        Label { kind: "heading"; text: qsTr("Staff.Focus") }
        Columns {
            acrossInPortrait: 2

            Choice { objectName: "focus0"; iconName: "shield"; text: qsTr("Staff.Defending"); hint: qsTr("Staff.FocusDefending") }
            Choice { objectName: "focus1"; iconName: "sync_alt"; text: qsTr("Staff.Possession"); hint: qsTr("Staff.FocusPossession") }
            Choice { objectName: "focus2"; iconName: "bolt"; text: qsTr("Staff.Attacking"); hint: qsTr("Staff.FocusAttacking") }
            Choice { objectName: "focus3"; iconName: "sports_soccer"; text: qsTr("Player.Finishing"); hint: qsTr("Staff.FocusFinishing") }
        }
        Label { kind: "heading"; text: qsTr("Staff.Intensity") }
        Columns {
            Choice { objectName: "intensity0"; iconName: "local_fire_department"; text: qsTr("VeryIntense"); hint: qsTr("Staff.IntenseHint") }
            Choice { objectName: "intensity1"; iconName: "balance"; text: qsTr("Balanced"); hint: qsTr("Staff.BalancedHint") }
            Choice { objectName: "intensity2"; iconName: "spa"; text: qsTr("Relaxed"); hint: qsTr("Staff.RelaxedHint") }
        }
    }
}
