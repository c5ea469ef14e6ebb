import QtQuick
import QtQuick.Layouts
import "../kit"

// The hub's frame; see HubFrame.
Item {
    id: frame

    property string name
    property string standing
    property string date
    property string coins
    property string points
    property int unreadMail: 0
    property bool navigable: true
    property bool atHome: true

    // Areas are numbered as in `Area`; `offeredAreas` has a bit for each.
    property int area: 0
    property int offeredAreas: 0
    property int chosenArea: 0
    signal areaChosen()

    readonly property var areas: [
        {term: "Area.Home", icon: "home"},
        {term: "Area.Inbox", icon: "mail"},
        {term: "Area.Squad", icon: "groups"},
        {term: "Area.Staff", icon: "badge"},
        {term: "Area.Transfers", icon: "swap_horiz"},
        {term: "Area.Season", icon: "emoji_events"},
        {term: "Area.Finances", icon: "account_balance"},
        {term: "Area.Club", icon: "stadium"},
        {term: "Area.Career", icon: "work"}
    ]
    readonly property var offered: areas.map((_, i) => i).filter(i => offeredAreas & (1 << i))
    readonly property var inBar: Theme.portrait && offered.length > 5 ? offered.filter(i => [0, 1, 2, 4].includes(i)) : offered
    readonly property var underMore: offered.filter(i => !inBar.includes(i))

    component AreaEntry: AreaButton {
        required property int modelData

        objectName: "area" + modelData
        text: qsTr(frame.areas[modelData].term)
        iconName: frame.areas[modelData].icon
        current: frame.area === modelData
        badge: modelData === 1 ? frame.unreadMail : 0
        onClicked: {
            more.visible = false
            frame.chosenArea = modelData
            frame.areaChosen()
        }
    }

    Rectangle {
        id: titleBar
        // Kept as a picture, like the bar below, and drawn again only when something on it changes.
        layer.enabled: true
        layer.textureSize: Qt.size(width * Stage.pixelRatio, height * Stage.pixelRatio)
        width: parent.width
        height: 64
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.clubShade }
            GradientStop { position: Theme.portrait ? 1 : 0.6; color: Qt.tint(Theme.card, Theme.faded(Theme.clubShade, Theme.portrait ? 0.3 : 0)) }
        }

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.padding; rightMargin: 4 }
            spacing: Theme.portrait ? 4 : 8

            Art { objectName: "crest"; Layout.rightMargin: 6 }

            ColumnLayout {
                Layout.fillHeight: false
                spacing: 0

                Label { kind: "speech"; font.weight: Font.Bold; text: frame.name }
                Label { kind: "quiet"; color: Theme.faded(Theme.text, 0.8); text: Theme.portrait ? frame.date : frame.standing }
            }

            TableRow {
                objectName: "purse"
                Layout.fillWidth: false
                implicitWidth: purse.implicitWidth + 12
                implicitHeight: 48
                ruled: false
                enabled: frame.navigable

                GridLayout {
                    id: purse
                    columns: Theme.portrait ? 2 : 4
                    columnSpacing: 6
                    rowSpacing: 0

                    Art { picture: "coin"; size: Theme.portrait ? 18 : 22 }
                    Label { kind: "strong"; text: frame.coins; fill: false; rightPadding: Theme.portrait ? 0 : 8 }
                    Art { picture: "points"; size: Theme.portrait ? 18 : 22 }
                    Label { kind: "strong"; text: frame.points; fill: false }
                }
            }

            Label { text: frame.date; fill: false; visible: !Theme.portrait; leftPadding: 12; rightPadding: 12 }
            Item {
                id: advanceInBar
                visible: !Theme.portrait
                implicitWidth: Math.max(advance.implicitWidth, advanceCaptions.widest)
                implicitHeight: advance.height
            }
            IconButton { objectName: "options"; iconName: "settings"; enabled: frame.navigable }
        }
    }

    Rectangle {
        id: bar
        layer.enabled: true
        layer.textureSize: Qt.size(width * Stage.pixelRatio, height * Stage.pixelRatio)
        x: 0
        y: Theme.portrait ? frame.height - height : titleBar.height
        width: Theme.portrait ? frame.width : 88
        height: Theme.portrait ? 66 : frame.height - titleBar.height
        color: Theme.navigation
        enabled: frame.navigable

        GridLayout {
            y: Theme.portrait ? 0 : 10
            width: parent.width
            columns: Theme.portrait ? -1 : 1
            columnSpacing: 0
            rowSpacing: 5

            Repeater { model: frame.inBar; AreaEntry {} }
            AreaButton {
                objectName: "moreAreas"
                visible: frame.underMore.length > 0
                text: qsTr("Area.More")
                iconName: "menu"
                current: frame.underMore.includes(frame.area)
                onClicked: more.visible = !more.visible
            }
        }
    }

    ColumnLayout {
        anchors {
            fill: parent
            leftMargin: Theme.portrait ? Theme.gap : bar.width + Theme.padding
            rightMargin: Theme.portrait ? Theme.gap : Theme.padding
            topMargin: titleBar.height + (tabs.visible ? 4 : Theme.gap)
            bottomMargin: Theme.gap + (Theme.portrait ? bar.height : 0)
        }
        spacing: 0

        TabBar { id: tabs; objectName: "tabs"; visible: false; enabled: frame.navigable }
        Item { objectName: "pages"; Layout.fillWidth: true; Layout.fillHeight: true }

        // In portrait only the home page has room for the main action.
        Item {
            id: advanceAtFoot
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            visible: Theme.portrait && frame.atHome
            implicitHeight: advance.height
        }
    }

    // The advance button keeps one width whatever its caption says, the widest of its three, so that neither its
    // edge nor anything beside it moves when "Advance" turns into "Read mail".
    Item {
        visible: false

        Repeater {
            id: advanceCaptions

            readonly property real widest: {
                let most = 0
                for (let i = 0; i < count; ++i)
                    most = Math.max(most, itemAt(i) ? itemAt(i).implicitWidth : 0)
                return most
            }

            model: [qsTr("Hub.Advance"), qsTr("Hub.MatchDay"), qsTr("Hub.ReadMail")]
            Button { required property string modelData; kind: "main"; text: modelData; iconName: "fast_forward" }
        }
    }

    Button {
        id: advance
        objectName: "advance"
        parent: Theme.portrait ? advanceAtFoot : advanceInBar
        width: parent.width
        kind: "main"
        text: qsTr("Hub.Advance")
        iconName: "fast_forward"
        enabled: frame.navigable
    }

    Item {
        id: more
        anchors { fill: parent; bottomMargin: bar.height }
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.dim }
        MouseArea { anchors.fill: parent; onClicked: more.visible = false }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: bar.height + 8
            color: Theme.card

            RowLayout {
                anchors.fill: parent
                spacing: 0

                Repeater { model: frame.underMore; AreaEntry {} }
            }
        }
    }
}
