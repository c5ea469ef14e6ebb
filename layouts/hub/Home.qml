import QtQuick
import QtQuick.Layouts
import "../kit"

// The home page: the next match and a card for each side of the club, which leads to its area.
Item {
    id: home

    component Side: ColumnLayout {
        Layout.preferredWidth: 1
        Layout.fillWidth: true
        spacing: 4

        // Small enough in landscape for the page to fit whole in the taller lines of Chinese and Korean.
        Art { objectName: "badge"; size: Theme.portrait ? 56 : 76; Layout.alignment: Qt.AlignHCenter }
        Label { objectName: "name"; kind: Theme.portrait ? "strong" : "title"; align: "centre"; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 11 }
        readonly property bool hasForm: sideForm.hasResults

        Form { id: sideForm; objectName: "form"; captioned: false; Layout.alignment: Qt.AlignHCenter }
    }

    // A sum of the finances card on its caption's row, kept to the right like every other figure of the card; a
    // caption that does not fit beside it takes a second line, and the sum stands by the caption's last line.
    component MoneyLine: GridLayout {
        property alias caption: lineCaption.text
        property alias text: lineFigure.text
        property alias tone: lineFigure.tone

        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.minimumHeight: Theme.portrait ? 0 : 26
        // Portrait's narrow column has no room for a caption beside its sum: the sum takes the line under it, still
        // to the right.
        columns: Theme.portrait ? 1 : 2
        columnSpacing: 8
        rowSpacing: 0

        Label { id: lineCaption; kind: "quiet"; wrap: true; Layout.alignment: Qt.AlignVCenter }
        Label {
            id: lineFigure
            kind: "strong"
            fill: false
            align: "right"
            shrink: true
            // A long sum leaves its caption at least half the row.
            Layout.maximumWidth: Math.ceil(Math.min(implicitWidth, Theme.portrait ? parent.width : parent.width / 2))
            Layout.alignment: Theme.portrait || lineCaption.lineCount === 1 ? Qt.AlignRight | Qt.AlignVCenter
                                                                          : Qt.AlignRight | Qt.AlignBottom
        }
    }

    component Confidence: Tile {
        padding: Theme.gap
        spacing: 4
        Layout.fillHeight: true

        Portrait { objectName: "face"; size: 92; visible: false; Layout.alignment: Qt.AlignHCenter; Layout.margins: 8 }
        MeterRow { objectName: "you"; caption: qsTr("Hub.InYou") }
        MeterRow { objectName: "manager"; caption: qsTr("Hub.InTheManager") }
    }

    component Rating: RowLayout {
        property alias caption: caption.text

        Layout.fillHeight: false
        spacing: 5

        Chip { objectName: "chip" }
        Label { id: caption; kind: "quiet"; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10 }
    }

    // Held upright the page runs on below the first view, mid-card: the cards fade into the page at that edge and the
    // scroll mark stands out, so that a line cut there reads as more to come.
    Scroll {
        objectName: "page"
        anchors.fill: parent
        stretch: !Theme.portrait
        spacing: 8
        fadeInto: Theme.page
        markAlways: Theme.portrait

        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: !Theme.portrait
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap
            // The cards are drawn once into a picture of their own, which every later frame reuses until one of them
            // changes: the news bar's arrivals below them then cost the window little.
            layer.enabled: true
            layer.textureSize: Qt.size(width * Stage.pixelRatio, height * Stage.pixelRatio)

            Tile {
                objectName: "nextMatch"
                Layout.row: 0
                Layout.column: 0
                Layout.preferredWidth: 2
                stretch: true
                spacing: 4

                Label { objectName: "competition"; kind: "heading" }
                Item { Layout.fillHeight: true }
                RowLayout {
                    Layout.fillHeight: false
                    spacing: 4

                    Side { id: homeSide; objectName: "home" }
                    ColumnLayout {
                        // Alone when there is no match ahead, and then across the card.
                        Layout.fillWidth: !homeSide.visible
                        Layout.fillHeight: false
                        Layout.preferredWidth: Theme.portrait ? 100 : 200
                        spacing: 4

                        Label { objectName: "date"; kind: Theme.portrait ? "strong" : "title"; align: "centre" }
                        Label { objectName: "round"; kind: "quiet"; align: "centre"; wrap: true; shrink: true }
                        Label { objectName: "venue"; kind: "quiet"; align: "centre"; wrap: true }
                    }
                    Side { objectName: "away" }
                }
                // Said once under both strips: a side has no room to say it beside its own.
                Label { visible: homeSide.hasForm; kind: "quiet"; align: "centre"; wrap: true; text: qsTr("Form.LatestFirst") }
                Item { Layout.fillHeight: true }
            }

            LeagueSnapshot {
                objectName: "table"
                Layout.row: Theme.portrait ? 1 : 0
                Layout.column: Theme.portrait ? 0 : 1
                Layout.rowSpan: Theme.portrait ? 1 : 3
                Layout.fillWidth: Theme.portrait
                Layout.preferredWidth: 356
                stretch: !Theme.portrait
                places: Theme.portrait ? 4 : 14
            }

            Tile {
                objectName: "fixtures"
                Layout.row: Theme.portrait ? 3 : 1
                Layout.column: 0
                heading: Theme.portrait ? qsTr("Hub.Fixtures") : ""
                padding: Theme.portrait ? Theme.gap : 8

                Rows {
                    objectName: "rows"
                    columns: Theme.portrait ? 1 : 7
                    spacing: 4
                    row: GridLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        columns: Theme.portrait ? 3 : 1
                        rowSpacing: 2
                        columnSpacing: 8

                        RowLayout {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.fillWidth: false
                            Layout.preferredWidth: Theme.portrait ? 104 : -1
                            spacing: 4

                            Art { objectName: "badge"; size: 28 }
                            Chip { objectName: "score" }
                            Label { objectName: "date"; kind: "quiet"; tone: "normal"; fill: Theme.portrait }
                        }
                        // A long name takes a second line under its crest rather than losing its end. Every name
                        // has room for two, so that the crests and the lines below stay level along the strip.
                        Label {
                            id: opponent
                            objectName: "opponent"
                            kind: "quiet"
                            tone: "normal"
                            align: Theme.portrait ? "left" : "centre"
                            Layout.preferredWidth: 3
                            Layout.minimumHeight: wrap ? 2 * lines.height : 0
                            wrap: !Theme.portrait
                            lineHeight: 1
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            verticalAlignment: Text.AlignVCenter

                            FontMetrics { id: lines; font: opponent.font }
                        }
                        Label { objectName: "competition"; kind: "quiet"; align: Theme.portrait ? "right" : "centre"; Layout.preferredWidth: 2 }
                        Label { objectName: "shootOut"; kind: "quiet"; align: Theme.portrait ? "right" : "centre"; wrap: !Theme.portrait; Layout.columnSpan: Theme.portrait ? 3 : 1 }
                    }
                }
            }

            GridLayout {
                Layout.row: 2
                Layout.column: 0
                Layout.fillHeight: false
                columns: Theme.portrait ? 2 : 3
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap

                // In landscape the finance card has the widest share of its row, so that its captions keep to one line
                // beside their sums as far as they can: every line they take more lengthens the page.
                Tile {
                    objectName: "finances"
                    heading: qsTr("Area.Finances")
                    Layout.preferredWidth: Theme.portrait ? 1 : 1.25
                    stretch: true
                    padding: Theme.gap
                    spacing: 2

                    Label { objectName: "balance"; kind: Theme.portrait ? "title" : "figure"; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 15 }
                    // Fees and bonuses reach the balance and the season's net with the week's accounts.
                    Label { kind: "quiet"; wrap: true; text: qsTr(Theme.portrait ? "Hub.AsAt" : "Hub.BooksAsAt") }
                    MoneyLine { objectName: "wages"; property bool overspent: false; property bool allowed: false; caption: qsTr(overspent ? (allowed ? "Budget.WagesOverAllowed" : "Budget.WagesOverspent") : Theme.portrait ? "Hub.Wages" : "Hub.WagesLeft") }
                    MoneyLine { objectName: "transfers"; property bool overspent: false; property bool allowed: false; caption: qsTr(overspent ? (allowed ? "Budget.FundsOverAllowed" : "Budget.FundsOverspent") : Theme.portrait ? "Hub.Transfers" : "Hub.TransfersLeft") }
                    MoneyLine { objectName: "net"; caption: qsTr(Theme.portrait ? "Hub.Net" : "Hub.SeasonNet") }
                    MoneyLine { objectName: "health"; caption: qsTr("Hub.Health") }
                }

                Stack {
                    Layout.fillHeight: true
                    Confidence { objectName: "board"; heading: qsTr(Theme.portrait ? "Hub.Board" : "Hub.BoardConfidence") }
                    Confidence { objectName: "fans"; heading: qsTr(Theme.portrait ? "Hub.Fans" : "Hub.FansConfidence") }
                }

                Tile {
                    objectName: "squad"
                    Layout.columnSpan: Theme.portrait ? 2 : 1
                    Layout.preferredWidth: Theme.portrait ? 2 : 1.05
                    stretch: true
                    padding: Theme.gap
                    spacing: 2

                    RowLayout {
                        Layout.fillHeight: false
                        Label { kind: "heading"; text: qsTr("Hub.SquadAndStaff") }
                        Mood { objectName: "morale" }
                    }
                    RowLayout {
                        Layout.fillHeight: false
                        Rating { objectName: "squadRating"; caption: qsTr("Area.Squad") }
                        Rating { objectName: "staffRating"; caption: qsTr("Area.Staff") }
                        Rating { objectName: "academyRating"; caption: qsTr("Hub.Academy") }
                    }
                    // The chips are ratings, not head counts.
                    Label {
                        kind: "quiet"
                        text: qsTr("Hub.RatingsOutOf100")
                        Layout.fillWidth: true
                        Layout.bottomMargin: 4
                        elide: Text.ElideRight
                    }
                    MeterRow { objectName: "fitness"; caption: qsTr("Hub.SquadFitness") }
                    MeterRow { objectName: "sharpness"; caption: qsTr("Hub.Sharpness"); Layout.bottomMargin: 4 }
                    // Beside a long word a caption takes a second line rather than losing its end.
                    MoneyLine { objectName: "dressingRoom"; columns: 2; caption: qsTr("Hub.DressingRoom") }
                    MoneyLine { objectName: "staffMorale"; columns: 2; caption: qsTr("Hub.StaffMorale") }
                }
            }
        }

        NewsTicker { objectName: "news" }
    }
}
