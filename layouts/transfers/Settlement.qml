import QtQuick
import QtQuick.Layouts
import "../kit"

// A fixed sum to take or leave; see SettlementPopUps.h.
Talks {
    dialogWidth: 680

    Card {
        inset: true

        RowLayout {
            ColumnLayout {
                spacing: 0
                Label { objectName: "person"; kind: "strong"; wrap: true }
                Label { objectName: "detail"; kind: "quiet"; wrap: true }
            }
            Label { objectName: "amount"; kind: Theme.portrait ? "title" : "figure"; fill: false }
        }
    }
}
