import QtQuick
import QtQuick.Layouts
import "../kit"

// Something to do for a player, with its price if it has one, or something that is under way.
TableRow {
    id: row

    property alias iconName: symbol.text
    property string price
    property bool inPoints
    property bool affordable: true
    property bool underWay

    tappable: affordable && !underWay
    spacing: 8

    Icon { id: symbol; size: 20; tone: row.underWay ? "info" : row.objectName === "release" ? "bad" : row.tappable ? "good" : "quiet" }
    Label { text: row.text; wrap: true; tone: row.tappable ? "normal" : "quiet" }
    Art { visible: row.price !== ""; size: 16; picture: row.inPoints ? "points" : "coin" }
    Label { visible: row.price !== ""; fill: false; kind: "strong"; text: row.price; tone: row.affordable ? "normal" : "bad"; Layout.leftMargin: -4 }
    Icon { visible: row.price === "" && !row.underWay; text: "chevron_right"; size: 20; tone: "quiet" }
}
