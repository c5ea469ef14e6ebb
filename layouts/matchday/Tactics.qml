import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    title: qsTr("LineUp.Tactics")
    dialogWidth: 1180
    buttons: Button { objectName: "done"; kind: "main"; fill: Theme.portrait; text: qsTr("LineUp.Done") }

    Columns {
        Stack {
            spacing: 0
            Label { kind: "heading"; text: qsTr("LineUp.InPossession") }
            TabBar { objectName: "inPossession" }
        }
        Stack {
            spacing: 0
            Label { kind: "heading"; text: qsTr("LineUp.OutOfPossession") }
            TabBar { objectName: "defending" }
        }
    }
    Rows {
        objectName: "formations"
        columns: Theme.portrait ? 2 : 7
        spacing: 8
        row: Tile {
            inset: true
            padding: 6
            spacing: 2

            Pitch {
                id: mini
                objectName: "pitch"
                Layout.preferredHeight: 122
                Layout.fillHeight: false
                onWidthChanged: Qt.callLater(spread)

                // A miniature is too narrow for the places of a formation to keep chips apart, so chips that would touch
                // are pushed sideways, each by half, until none does or the edge stops them.
                function spread() {
                    const gap = 2
                    const chips = []
                    for (let k = 0; k < children.length; ++k) {
                        const child = children[k]
                        if (child.cellX !== undefined && child.visible)
                            chips.push({ item: child, base: xOf(child), x: xOf(child), y: yOf(child) })
                    }
                    chips.sort((a, b) => a.base - b.base || a.item.cellX - b.item.cellX)
                    for (let round = 0; round < 24; ++round) {
                        let moved = false
                        for (let i = 0; i < chips.length; ++i) {
                            for (let j = i + 1; j < chips.length; ++j) {
                                const a = chips[i].x <= chips[j].x ? chips[i] : chips[j]
                                const b = a === chips[i] ? chips[j] : chips[i]
                                if (Math.abs(a.y - b.y) >= a.item.height)
                                    continue
                                const overlap = a.x + a.item.width + gap - b.x
                                if (overlap <= 0.5)
                                    continue
                                a.x = Math.max(gap, a.x - overlap / 2)
                                b.x = Math.min(width - b.item.width - gap, b.x + overlap / 2)
                                moved = true
                            }
                        }
                        if (!moved)
                            break
                    }
                    for (const chip of chips)
                        chip.item.shift = chip.x - chip.base
                }

                row: Rectangle {
                    property int cellX
                    property int cellY
                    property alias text: role.text
                    property real shift: 0
                    x: mini.xOf(this) + shift
                    y: mini.yOf(this)
                    width: Math.max(20, role.implicitWidth + 6)
                    height: 16
                    radius: 6
                    color: Theme.faded(Theme.page, 0.85)
                    onCellXChanged: Qt.callLater(mini.spread)
                    onCellYChanged: Qt.callLater(mini.spread)
                    onWidthChanged: Qt.callLater(mini.spread)

                    Label { id: role; anchors.centerIn: parent; kind: "strong"; fill: false; font.pixelSize: Theme.tinyText }
                }
            }
            Label { objectName: "name"; kind: "strong"; align: "centre" }
        }
    }
}
