import QtQuick
import QtQuick.Layouts
import "../../kit"

// The commentator and his line; see CommentaryManager. Between lines the last one lingers, dimmed.
Rectangle {
    id: box
    property string text
    property bool neutral: true
    property bool over: false
    property color clubInk
    property color clubPaper
    property string lastLine: qsTr("Live.Welcome")
    readonly property bool tinted: text !== "" && !neutral

    function brightness(colour) { return 0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b }

    onTextChanged: if (text !== "") lastLine = text
    Layout.fillWidth: true
    // A portrait line is narrow: the box holds three lines of it, and a longer one is set smaller rather than spill.
    implicitHeight: Theme.portrait ? 82 : 64
    radius: Theme.radius
    color: tinted ? clubPaper : Theme.card
    border.color: tinted ? clubInk : Theme.line

    Portrait { id: face; objectName: "commentator"; x: 8; y: 8; size: 48 }
    // Whose words these are: the commentator's, never the manager's own.
    Label {
        objectName: "commentatorRole"
        x: 68; y: 5
        kind: "heading"
        text: qsTr("Live.Commentator")
    }
    Label {
        objectName: "commentaryLine"
        anchors { fill: parent; margins: 4; topMargin: 20; leftMargin: 68; rightMargin: Theme.portrait ? 8 : 68 }
        kind: Theme.portrait ? "body" : "speech"
        font.weight: box.text !== "" ? Font.DemiBold : Font.Normal
        wrap: true
        lineHeight: 1
        fontSizeMode: Text.Fit
        minimumPixelSize: 11
        align: Theme.portrait ? "left" : "centre"
        verticalAlignment: Text.AlignVCenter
        text: box.text || (box.over ? qsTr("C_Fulltime") : box.lastLine)
        color: !box.tinted ? (box.text !== "" ? Theme.text : Theme.quiet)
             : Math.abs(box.brightness(box.clubInk) - box.brightness(box.clubPaper)) > 0.35 ? box.clubInk
             : Theme.readableOn(box.clubPaper)
    }
}
