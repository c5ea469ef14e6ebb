import QtQuick
import QtQuick.Layouts
import "../kit"

// Up, down or level, by the sign of `change`.
Icon {
    property int change: 0

    text: change > 0 ? "trending_up" : change < 0 ? "trending_down" : "trending_flat"
    tone: change > 0 ? "good" : change < 0 ? "bad" : "quiet"
}
