import QtQuick
import QtQuick.Layouts
import "../../kit"

// The run of play; see MatchDisplayPanel_Pitch. The home side attacks to the right.
ColumnLayout {
    id: play
    property color homeColour
    property color awayColour
    property color homeTrim
    property color awayTrim
    property int ballColumn: 10
    property int ballRow: 14
    property bool inPlay: true
    property bool over: false
    property int leftThird: 0
    property int middleThird: 0
    property int rightThird: 0

    function centreBall() { ballColumn = 10; ballRow = 14 }
    // A green shirt would not show on the grass.
    function onGrass(shirt, trim) { return shirt.hsvHue > 0.25 && shirt.hsvHue < 0.47 && shirt.hsvSaturation > 0.3 ? trim : shirt }
    // How far along the pitch a side's chevron stands.
    function along(atHome, chevron) {
        const share = 0.38 + 0.2 * chevron
        return ground.width * (atHome ? share : 1 - share)
    }

    spacing: 6

    component Chevron: Item {
        id: chevron
        property color color
        width: ground.width * 0.13
        height: Math.round(ground.height * 0.3) * 2
        y: Math.round((ground.height - height) / 2)

        Repeater {
            model: [1, -1]
            Rectangle {
                id: arm
                readonly property real lean: chevron.width * 0.6
                x: -modelData * lean / 2
                y: modelData > 0 ? 0 : height
                width: chevron.width
                height: chevron.height / 2
                color: chevron.color
                antialiasing: true
                transform: Matrix4x4 {
                    matrix: Qt.matrix4x4(1, modelData * arm.lean / Math.max(1, arm.height), 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
                }
            }
        }
    }

    component Chevrons: Item {
        id: group
        property bool atHome
        property bool shown: false
        property int lit: 0

        anchors.fill: parent
        opacity: shown && play.inPlay && !play.over ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 100 } }

        // The first stands for having the ball at all.
        Repeater {
            model: 4
            Chevron {
                x: play.along(group.atHome, index - 1) - width / 2
                rotation: group.atHome ? 0 : 180
                color: group.atHome ? play.onGrass(play.homeColour, play.homeTrim) : play.onGrass(play.awayColour, play.awayTrim)
                opacity: index <= group.lit ? 0.4 + 0.15 * index : 0
                Behavior on opacity { NumberAnimation { duration: 100 } }
            }
        }
    }

    component Arrow: Rectangle {
        id: arrow
        property bool atHome
        property int chevron: 0
        property string team
        property string text
        property string tone: "normal"

        visible: false
        opacity: play.over ? 0 : 1
        x: Math.max(8, Math.min(ground.width - width - 8, play.along(atHome, chevron) - width / 2))
        y: (ground.height - height) / 2
        width: words.implicitWidth + 2 * Theme.gap
        height: words.implicitHeight + Theme.gap
        radius: 8
        color: Theme.faded(Theme.page, 0.9)
        border { color: Theme.tone(tone); width: 2 }

        ColumnLayout {
            id: words
            anchors.centerIn: parent
            spacing: 0
            Label { kind: "heading"; align: "centre"; text: arrow.team }
            Label { kind: Theme.portrait ? "strong" : "title"; align: "centre"; text: arrow.text; tone: arrow.tone === "quiet" ? "normal" : arrow.tone }
        }
    }

    component Badge: Rectangle {
        default property alias content: cells.data
        anchors.horizontalCenter: parent.horizontalCenter
        visible: false
        width: cells.implicitWidth + 2 * Theme.padding
        height: cells.implicitHeight + Theme.padding
        radius: Theme.radius
        color: Theme.faded(Theme.page, 0.92)

        RowLayout { id: cells; anchors.centerIn: parent; spacing: Theme.gap }
    }

    Ground {
        id: ground
        Layout.fillWidth: true
        Layout.fillHeight: true

        Chevrons { objectName: "homeChevrons"; atHome: true }
        Chevrons { objectName: "awayChevrons"; atHome: false }
        Art {
            picture: "ball"
            size: Theme.portrait ? 16 : 22
            visible: play.inPlay && !play.over
            // The ball glides between places on the pitch, but keeps its place when the pitch itself is resized.
            property real along: play.ballRow / 28
            property real across: play.ballColumn / 20
            x: 12 + (ground.width - width - 24) * along
            y: 12 + (ground.height - height - 24) * across
            Behavior on along { NumberAnimation { duration: Theme.motion; easing.type: Easing.OutCubic } }
            Behavior on across { NumberAnimation { duration: Theme.motion; easing.type: Easing.OutCubic } }
        }
        Arrow { objectName: "homeArrow"; atHome: true }
        Arrow { objectName: "awayArrow"; atHome: false }

        Badge {
            objectName: "kickOff"
            y: Theme.padding
            Label { kind: "title"; text: qsTr("Live.KickOff") }
        }
        Badge {
            y: (ground.height - height) / 2
            visible: play.over
            Icon { text: "flag"; tone: "good" }
            Label { kind: "title"; text: qsTr("Live.FullTime") }
        }
        Badge {
            id: card
            objectName: "card"
            property string tone: "caution"
            y: Theme.padding

            Rectangle { implicitWidth: 22; implicitHeight: 32; radius: 3; rotation: 8; color: Theme.tone(card.tone) }
            ColumnLayout {
                spacing: 0
                Label { objectName: "cardType"; kind: "heading" }
                Label { objectName: "playerName"; kind: "strong" }
            }
        }
        Badge {
            objectName: "substitution"
            y: ground.height - height - Theme.padding

            GridLayout {
                columns: 4
                rowSpacing: 2
                Label { objectName: "team"; kind: "heading"; align: "centre"; Layout.columnSpan: 4 }
                Icon { text: "arrow_upward"; tone: "good"; size: 18 }
                Label { objectName: "on"; kind: "strong" }
                Icon { text: "arrow_downward"; tone: "bad"; size: 18 }
                Label { objectName: "off" }
            }
        }
    }

    // In portrait a third is narrow: its caption takes a line of its own, over the bar and the figure.
    component Third: ColumnLayout {
        id: third
        property int share
        property string caption
        readonly property string figure: qsTr("Number.Percent").replace("{0}", share)
        Layout.preferredWidth: 1
        spacing: 0

        Stat { visible: !Theme.portrait; caption: third.caption; text: third.figure }
        Meter { visible: !Theme.portrait; value: third.share / 100; tone: "info"; implicitHeight: 4 }
        Label { visible: Theme.portrait; kind: "quiet"; text: third.caption }
        RowLayout {
            visible: Theme.portrait
            spacing: 6
            Meter { value: third.share / 100; tone: "info"; implicitHeight: 4 }
            Label { kind: "strong"; text: third.figure; fill: false }
        }
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.portrait ? Theme.gap : Theme.padding

        Third { share: play.leftThird; caption: qsTr("Live.HomeThird") }
        Third { share: play.middleThird; caption: qsTr("Live.MiddleThird") }
        Third { share: play.rightThird; caption: qsTr("Live.AwayThird") }
    }
}
