import QtQuick
import QtQuick.Layouts
import "../kit"

// The user's side of a fee negotiation: his face, and the sum that he can move.
Card {
    property alias caption: captionLabel.text

    inset: true
    Layout.fillHeight: true

    RowLayout {
        spacing: Theme.gap

        Portrait { objectName: "you" }
        Label { id: captionLabel; kind: "strong" }
    }
    Stepper { objectName: "offer" }
}
