import QtQuick

// Morale as a face; see MoraleFace.
Row {
    // From 0, very happy, to 4.
    property int band: 2
    property int trend: 0
    property int size: 24

    Icon {
        size: parent.size
        text: ["sentiment_very_satisfied", "sentiment_satisfied", "sentiment_neutral", "sentiment_dissatisfied",
               "sentiment_very_dissatisfied"][parent.band]
        tone: ["good", "good", "caution", "poor", "bad"][parent.band]
    }
    Icon {
        width: 14
        height: parent.size
        size: 20
        text: parent.trend > 0 ? "arrow_drop_up" : "arrow_drop_down"
        tone: parent.trend > 0 ? "good" : "bad"
        opacity: parent.trend === 0 ? 0 : 1
    }
}
