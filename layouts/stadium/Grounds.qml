import QtQuick
import QtQuick.Layouts
import "../kit"

Item {
    id: grounds

    // As in `FocusTarget`.
    property int site: 0
    readonly property int windowWidth: 380

    component SiteButton: IconButton {
        required property int number

        objectName: "site" + number
        filled: grounds.site === number
        tone: filled ? "good" : "quiet"
    }

    // In landscape it reaches as far beyond the left edge as the window covers on the right, to centre the building.
    GroundsView {
        objectName: "view"
        anchors {
            fill: parent
            topMargin: titleBar.height
            leftMargin: Theme.portrait ? 0 : -grounds.windowWidth
            bottomMargin: Theme.portrait ? windows.height - Theme.radius : 0
        }
        fieldOfView: Theme.portrait ? 2 * Math.atan(0.44 * height / Math.max(1, width)) * 180 / Math.PI : 32
    }

    Rectangle {
        x: ((Theme.portrait ? parent.width : parent.width - grounds.windowWidth) - width) / 2
        y: (Theme.portrait ? windows.y : parent.height) - height - (Theme.portrait ? 8 : Theme.padding)
        width: sites.width + 8
        height: sites.height + 8
        radius: Theme.radius + 4
        color: Theme.faded(Theme.navigation, 0.92)

        Row {
            id: sites
            anchors.centerIn: parent

            IconButton { objectName: "previous"; iconName: "chevron_left"; steps: true }
            SiteButton { number: 0; iconName: "stadium" }
            SiteButton { number: 1; iconName: "storefront" }
            SiteButton { number: 2; iconName: "school" }
            SiteButton { number: 3; iconName: "sports_soccer" }
            SiteButton { number: 4; iconName: "fitness_center" }
            SiteButton { number: 5; iconName: "local_hospital" }
            IconButton { objectName: "next"; iconName: "chevron_right"; steps: true }
        }
    }

    Item {
        id: windows

        // Set by the Pane that is showing.
        property real wantedHeight: 300

        objectName: "windows"
        enabled: !block.visible
        x: Theme.portrait ? 0 : parent.width - width - Theme.padding
        y: Theme.portrait ? parent.height - height : titleBar.height + Theme.padding
        width: Theme.portrait ? parent.width : grounds.windowWidth
        height: Theme.portrait ? Math.min(wantedHeight, parent.height / 2) : parent.height - y - Theme.padding
    }

    Backdrop {
        id: block
        objectName: "block"
        anchors.fill: parent

        Card {
            anchors.centerIn: parent
            width: Math.min(400, parent.width - 2 * Theme.padding)
            spacing: Theme.gap

            Icon { text: "lock"; size: 40; tone: "caution"; Layout.alignment: Qt.AlignHCenter }
            Label { objectName: "blockReason"; kind: "speech"; wrap: true; align: "centre" }
            Button { objectName: "liftBlock"; text: qsTr("Grounds.KeepLooking"); fill: true }
            Button { objectName: "goHome"; text: qsTr("Grounds.BackToClub"); kind: "main"; fill: true }
        }
    }

    Rectangle {
        id: titleBar
        width: parent.width
        height: 64
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.clubShade }
            GradientStop { position: Theme.portrait ? 1 : 0.6; color: Theme.card }
        }

        RowLayout {
            anchors { fill: parent; leftMargin: 4; rightMargin: Theme.padding }
            spacing: 8

            IconButton { objectName: "back"; iconName: "arrow_back" }
            Art { objectName: "crest" }
            GridLayout {
                Layout.fillHeight: false
                columns: 2
                rowSpacing: 0

                Label { objectName: "ground"; kind: "speech"; font.weight: Font.Bold; Layout.columnSpan: 2 }
                Label { objectName: "capacity"; kind: "quiet"; color: Theme.faded(Theme.text, 0.8); Layout.columnSpan: 2 }
            }
            Item { id: fundsInBar; visible: !Theme.portrait; implicitWidth: funds.width; implicitHeight: funds.height }
            Art { picture: "coin"; size: 22 }
            Label { objectName: "coins"; kind: "strong"; fill: false }
        }
    }

    Rectangle {
        id: funds
        parent: Theme.portrait ? grounds : fundsInBar
        x: Theme.portrait ? (grounds.width - width) / 2 : 0
        y: Theme.portrait ? titleBar.height + 8 : 0
        width: budget.implicitWidth + 2 * Theme.gap
        height: 28
        radius: height / 2
        color: Theme.faded(Theme.navigation, Theme.portrait ? 0.92 : 0)

        Label { id: budget; objectName: "budget"; anchors.centerIn: parent; kind: "strong" }
    }
}
