import QtQuick
import QtQuick.Layouts
import "../../kit"

// Both formations, each in its own half; see MatchDisplayPanel_Player.
Ground {
    id: ground
    property real ballPosition: 0.5

    upright: Theme.portrait

    // Only the ball's run along the touchline glides: a new size of the pitch puts it in place at once.
    property real shownBall: ballPosition
    Behavior on shownBall { NumberAnimation { duration: Theme.motion } }

    Art {
        picture: "ball"
        size: 14
        x: ground.upright ? 3 : (ground.width - width) * ground.shownBall
        y: ground.upright ? (ground.height - height) * ground.shownBall : ground.height - height - 3
    }

    // Players whose places lie close together are moved apart until no card covers another, each along the line
    // in which they overlap least, and kept on the pitch.
    function spread() {
        const cards = []
        for (let i = 0; i < children.length; ++i) {
            const card = children[i]
            if (card.cellX !== undefined) {
                card.nudgeX = 0
                card.nudgeY = 0
                if (card.visible)
                    cards.push(card)
            }
        }
        const gap = 2
        for (let round = 0; round < 8; ++round) {
            let moved = false
            for (let a = 0; a < cards.length; ++a) {
                for (let b = a + 1; b < cards.length; ++b) {
                    const one = cards[a], other = cards[b]
                    const dx = (other.baseX + other.nudgeX) - (one.baseX + one.nudgeX)
                    const dy = (other.baseY + other.nudgeY) - (one.baseY + one.nudgeY)
                    const overX = (one.spanX + other.spanX) / 2 + gap - Math.abs(dx)
                    const overY = (one.height + other.height) / 2 + gap - Math.abs(dy)
                    if (overX <= 0 || overY <= 0)
                        continue
                    moved = true
                    if (overX < overY) {
                        const push = (dx >= 0 ? 1 : -1) * overX / 2
                        one.nudgeX -= push
                        other.nudgeX += push
                    } else {
                        const push = (dy >= 0 ? 1 : -1) * overY / 2
                        one.nudgeY -= push
                        other.nudgeY += push
                    }
                }
            }
            for (const card of cards) {
                card.nudgeX = Math.max(-card.baseX, Math.min(width - card.width - card.baseX, card.nudgeX))
                card.nudgeY = Math.max(-card.baseY, Math.min(height - card.height - card.baseY, card.nudgeY))
            }
            if (!moved)
                break
        }
    }
    onWidthChanged: Qt.callLater(spread)
    onHeightChanged: Qt.callLater(spread)

    component Tag: Rectangle {
        property alias text: figure.text
        property string tone: "quiet"
        property bool soft: false
        width: Math.max(height, figure.implicitWidth + 5)
        height: 16
        radius: 3
        color: Theme.tone(tone)

        Label { id: figure; anchors.centerIn: parent; kind: "strong"; font.pixelSize: Theme.tinyText; color: Theme.readableOn(parent.color) }
    }

    property Component row: Item {
        id: player
        property bool atHome: true
        property int cellX: 10
        property int cellY: 0
        property string name
        property string position
        property int shirtNumber
        property color shirtColour
        property bool ours: false
        property bool booked: false
        property bool injured: false
        property real fitness: 1

        // Formations use the columns 1 to 19 and the rows 0 to 24.
        readonly property real across: atHome === ground.upright ? (19 - cellX) / 18 : (cellX - 1) / 18
        function depth(length, size) {
            const fromGoal = 4 + (length / 2 - size - 4) * cellY / 24
            return atHome ? fromGoal : length - size - fromGoal
        }

        width: 70
        height: face.height + plate.height
        readonly property real baseX: ground.upright ? 4 + (ground.width - width - 8) * across : depth(ground.width, width)
        readonly property real baseY: ground.upright ? depth(ground.height, height) : 10 + (ground.height - height - 20) * across
        // How much of the card's width its portrait, figures and name take.
        readonly property real spanX: ground.upright ? Math.max(plate.width, face.width + 40) : width
        property real nudgeX: 0
        property real nudgeY: 0
        x: baseX + nudgeX
        y: baseY + nudgeY
        onBaseXChanged: Qt.callLater(ground.spread)
        onBaseYChanged: Qt.callLater(ground.spread)
        onVisibleChanged: Qt.callLater(ground.spread)

        Portrait { id: face; objectName: "portrait"; anchors.horizontalCenter: parent.horizontalCenter; size: ground.upright ? 20 : 44 }
        Tag { x: face.x - width + (ground.upright ? 0 : 5); y: ground.upright ? 5 : 0; text: player.shirtNumber; color: player.shirtColour }
        Tag { x: face.x - width + 5; y: 15; text: player.position; color: Theme.page; visible: !ground.upright }
        Tag { objectName: "matchRating"; y: ground.upright ? 5 : 0; x: face.x + face.width - (ground.upright ? 0 : 8) }
        Row {
            x: face.x + face.width + (ground.upright ? 22 : -6)
            y: ground.upright ? 6 : 15
            spacing: 1
            Rectangle { visible: player.booked; width: 8; height: 11; radius: 2; color: Theme.caution }
            Icon { visible: player.injured; text: "local_hospital"; size: 13; tone: "bad" }
        }
        Rectangle {
            id: plate
            y: face.height
            anchors.horizontalCenter: parent.horizontalCenter
            width: ground.upright ? Math.min(parent.width, surname.implicitWidth + 8) : parent.width
            height: ground.upright ? (player.ours ? 16 : 13) : 20
            radius: 4
            color: Theme.faded(Theme.page, 0.88)

            Label {
                id: surname
                x: 2
                width: parent.width - 4
                height: parent.height - (player.ours ? 3 : 0)
                align: "centre"
                font { pixelSize: Theme.tinyText; weight: Font.DemiBold }
                text: player.name.replace(/^.\./, "")
            }
            Meter { x: 3; y: parent.height - 4; width: parent.width - 6; height: 3; visible: player.ours; value: player.fitness }
        }
    }
}
