import QtQuick
import QtQuick.Layouts
import "../kit"
import "../transfers"

// See Staff_Panel.
Page {
    id: page

    property bool editing
    // The club is the user's, and its posts can be filled.
    property bool managing

    component Posts: Rows { columns: Theme.portrait ? 1 : 3; spacing: 8 }

    title: qsTr("Staff.BackRoom")
    subtitle: editing ? qsTr("Staff.EditHint") : ""
    actions: Button { objectName: "market"; visible: page.managing; kind: "main"; fill: Theme.portrait; iconName: "search"; text: qsTr("Staff.FindStaff") }

    Scroll {
        objectName: "body"

        Columns {
            Stack {
                Layout.preferredWidth: 3
                spacing: 8

                Label { kind: "heading"; text: qsTr("Staff.KeyStaff") }
                Posts { objectName: "keyPosts"; row: Post { editing: page.editing } }
                Label { objectName: "supportHeading"; kind: "heading"; text: qsTr("Staff.SupportStaff"); Layout.topMargin: 4 }
                Posts { objectName: "supportPosts"; row: Post { editing: page.editing } }
            }
            Stack {
                spacing: 8

                Card {
                    objectName: "summary"
                    spacing: 4

                    RowLayout {
                        Art { objectName: "badge" }
                        Label { objectName: "club"; kind: "strong"; wrap: true }
                        Chip { objectName: "rating"; implicitWidth: 32 }
                    }
                    Stat { objectName: "wages"; caption: qsTr("Staff.WageBill") }
                    Stat { objectName: "directorPay" }
                    RowLayout {
                        Label { kind: "quiet"; text: qsTr("Staff.KeyMood") }
                        Mood { objectName: "mood"; Layout.rightMargin: -12 }
                    }
                }
                Tile {
                    objectName: "director"

                    Person {}
                    RowLayout {
                        visible: page.editing

                        Button { objectName: "firstName"; fill: true; text: qsTr("Director.FirstName") }
                        Button { objectName: "lastName"; fill: true; text: qsTr("Director.LastName") }
                    }
                }
                Card {
                    heading: qsTr("Staff.Expiring")
                    spacing: 4

                    Rows {
                        objectName: "expiring"
                        row: RowLayout {
                            Layout.minimumHeight: Theme.touch

                            ColumnLayout {
                                spacing: 0
                                Label { objectName: "name"; kind: "strong" }
                                Label { objectName: "date"; kind: "quiet"; tone: "caution" }
                            }
                            Button { objectName: "payOff"; kind: "plain"; leftPadding: 8; implicitHeight: Theme.touch; text: qsTr("Talks.PayOff") }
                        }
                    }
                    Label { objectName: "noneExpiring"; kind: "quiet"; wrap: true; text: qsTr("Staff.NoneExpiring") }
                }
            }
        }
    }
}
