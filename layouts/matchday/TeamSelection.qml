import QtQuick
import QtQuick.Layouts
import "../kit"

Item {
    id: page
    property bool hasMatch: true
    property bool under23: false
    property bool mayChange: true
    property bool ourSide: true
    readonly property bool editing: hasMatch && mayChange && ourSide

    Rectangle {
        width: parent.width
        height: header.height + 16
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.clubShade }
            GradientStop { position: 0.8; color: Theme.card }
        }
    }

    RowLayout {
        id: header
        anchors { left: parent.left; right: Theme.portrait ? parent.right : actions.left; top: parent.top; margins: Theme.gap; topMargin: 8 }
        height: Theme.portrait ? Theme.touch : Theme.touch + 4
        visible: page.hasMatch
        spacing: Theme.portrait ? 4 : 8

        Art { objectName: "homeCrest"; size: Theme.portrait ? 30 : 44 }
        Art { objectName: "awayCrest"; size: Theme.portrait ? 30 : 44 }
        ColumnLayout {
            Layout.leftMargin: 4
            spacing: 0
            Label { objectName: "match"; kind: Theme.portrait ? "strong" : "title"; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.tinyText + 2 }
            Label { objectName: "occasion"; kind: "quiet"; tone: "normal"; opacity: 0.8 }
        }
        IconButton { objectName: "briefing"; iconName: "chat"; visible: Theme.portrait && !page.under23 }
    }

    RowLayout {
        id: actions
        x: Theme.portrait ? Theme.gap : parent.width - width - Theme.gap
        y: Theme.portrait ? parent.height - height - 8 : 8
        width: Theme.portrait ? parent.width - 2 * Theme.gap : implicitWidth
        spacing: 8

        Button { objectName: "policy"; visible: page.editing && !page.under23; iconName: Theme.portrait ? "" : "swap_vert" }
        Button { objectName: "autopick"; visible: page.editing && !page.under23; text: qsTr("LineUp.Autopick") }
        Button { objectName: "confirm"; kind: "main"; fill: Theme.portrait; text: qsTr("Continue"); iconName: Theme.portrait ? "" : "arrow_forward" }
    }

    EmptyState { anchors.fill: parent; visible: !page.hasMatch; iconName: "event_busy"; text: qsTr("LineUp.NoMatch") }

    GridLayout {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: Theme.portrait ? actions.top : parent.bottom }
        anchors { margins: Theme.gap; topMargin: Theme.portrait ? 8 : 20; bottomMargin: Theme.portrait ? 6 : Theme.gap }
        visible: page.hasMatch
        columns: Theme.portrait ? 1 : 3
        columnSpacing: Theme.gap
        rowSpacing: 4

        Stack {
            Layout.preferredWidth: 290
            Layout.fillHeight: !Theme.portrait
            spacing: Theme.portrait ? 0 : Theme.gap

            Card {
                padding: Theme.portrait ? 0 : Theme.padding
                spacing: Theme.portrait ? 0 : 8
                color: Theme.portrait ? "transparent" : Theme.card
                border.width: Theme.portrait ? 0 : 1

                GridLayout {
                    columns: Theme.portrait ? -1 : 3
                    columnSpacing: 8
                    rowSpacing: 8

                    TabBar { objectName: "teams"; visible: !page.under23; Layout.columnSpan: Theme.portrait ? 1 : 3 }
                    Art { objectName: "sideCrest"; size: Theme.portrait ? 32 : 44; Layout.minimumHeight: Theme.touch }
                    Label { objectName: "sideName"; kind: "strong"; visible: !Theme.portrait || page.under23 }
                    Chip { objectName: "overall" }
                }
                Columns {
                    across: 1
                    acrossInPortrait: 4
                    rowSpacing: 4
                    Layout.bottomMargin: 4

                    MeterRow { objectName: "defence"; caption: qsTr("LineUp.Defence"); Layout.preferredWidth: 1 }
                    MeterRow { objectName: "midfield"; caption: qsTr("LineUp.Midfield"); Layout.preferredWidth: 1 }
                    MeterRow { objectName: "attack"; caption: qsTr("LineUp.Attack"); Layout.preferredWidth: 1 }
                    MeterRow { objectName: "fitness"; caption: qsTr(Theme.portrait ? "LineUp.Fitness" : "LineUp.ElevenFitness"); Layout.preferredWidth: 1 }
                }
                // A line's figure is not the sum of the ratings on the pitch, which are for each player's place. Portrait
                // has no room above its pitch and says it in the briefing.
                Label { kind: "quiet"; wrap: true; visible: !Theme.portrait; text: qsTr("LineUp.LinesCount") }
            }
            Card {
                visible: !Theme.portrait
                stretch: true
                Scroll {
                    fadeInto: Theme.card
                    Remark { objectName: "manager"; visible: page.ourSide }
                    Divider { visible: page.ourSide && !page.under23 }
                    Remark { objectName: "scout"; visible: !page.under23 }
                }
            }
        }

        Pitch {
            objectName: "pitch"
            Layout.preferredWidth: 590

            Rectangle {
                anchors { left: parent.left; bottom: parent.bottom; margins: Theme.portrait ? 4 : 16 }
                z: 1
                width: stepper.width
                height: Theme.touch
                radius: Theme.radius
                color: Theme.faded(Theme.page, 0.8)

                RowLayout {
                    id: stepper
                    height: parent.height
                    spacing: Theme.portrait ? -8 : 0

                    IconButton { objectName: "previousFormation"; iconName: "chevron_left"; steps: true; visible: page.editing }
                    Label { objectName: "formation"; kind: "strong"; align: "centre"; Layout.preferredWidth: page.editing ? 76 : 100 }
                    IconButton { objectName: "nextFormation"; iconName: "chevron_right"; steps: true; visible: page.editing }
                }
            }
            Button {
                objectName: "tactics"
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.portrait ? 4 : 16 }
                z: 1
                height: Theme.touch
                visible: page.editing
                text: qsTr("LineUp.Tactics")
                iconName: "tune"
            }
        }

        Stack {
            Layout.preferredWidth: 352
            Layout.fillHeight: !Theme.portrait
            spacing: Theme.portrait ? 4 : Theme.gap

            Label { objectName: "hint"; kind: "quiet"; wrap: true; align: Theme.portrait ? "centre" : "left" }
            Card {
                visible: page.ourSide
                heading: Theme.portrait ? "" : qsTr("LineUp.Substitutes")
                padding: Theme.portrait ? 5 : Theme.gap
                stretch: page.under23 && !Theme.portrait

                Bench {
                    columns: page.under23 ? 2 : 4
                    columnSpacing: page.under23 ? 24 : 4
                    rowSpacing: page.under23 ? 48 : 10
                }
                Spacer { visible: page.under23 && !Theme.portrait }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: !Theme.portrait
                implicitHeight: 64
                visible: !page.under23 && page.ourSide

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: Theme.inset
                    border.color: zone.dropTarget ? Theme.good : Theme.line
                }
                Draggable {
                    id: zone
                    objectName: "unpickedZone"
                    property int placeState: -1
                    property int placeIndex: 0
                    anchors.fill: parent
                    movable: false
                }
                Label {
                    id: caption
                    objectName: "unpickedCaption"
                    x: Theme.portrait ? 4 : Theme.gap
                    y: Theme.portrait ? (parent.height - height) / 2 : Theme.gap
                    width: Theme.portrait ? 52 : parent.width - 2 * x
                    kind: "heading"
                    wrap: true
                    align: Theme.portrait ? "centre" : "left"
                    text: qsTr("LineUp.LeftOut")
                }
                Flickable {
                    id: leftOut
                    anchors { fill: parent; margins: Theme.portrait ? 3 : Theme.gap }
                    anchors { leftMargin: Theme.portrait ? 60 : Theme.gap; topMargin: Theme.portrait ? 3 : 32 }
                    contentWidth: Theme.portrait ? unpicked.width : width
                    contentHeight: Theme.portrait ? height : unpicked.height + 2
                    flickableDirection: Theme.portrait ? Flickable.HorizontalFlick : Flickable.VerticalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    Rows {
                        id: unpicked
                        objectName: "unpicked"
                        y: 2
                        columns: Theme.portrait ? -1 : 4
                        columnSpacing: Theme.portrait ? 2 : 4
                        rowSpacing: 10
                        row: Marker {
                            Layout.preferredWidth: Theme.portrait ? 72 : Math.floor((leftOut.width - 12) / 4)
                            yieldsToScrolling: leftOut.contentWidth > leftOut.width || leftOut.contentHeight > leftOut.height
                        }
                    }
                }
                Label {
                    objectName: "nobodyLeftOut"
                    anchors.fill: leftOut
                    kind: "quiet"
                    align: "centre"
                    text: qsTr("LineUp.NobodyLeftOut")
                }
            }
        }
    }
}
