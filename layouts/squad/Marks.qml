import QtQuick
import QtQuick.Layouts
import "../kit"

// The small signs beside a player's name; see PlayerLine. SquadInfo.qml explains them.
Row {
    id: marks
    objectName: "marks"

    property bool captain
    property bool injured
    property bool suspended
    property bool onLoan
    property bool listed
    property bool expiring
    property int size: 18

    spacing: 2

    Icon { visible: marks.captain; size: marks.size; text: "copyright"; tone: "info" }
    Icon { visible: marks.injured; size: marks.size; text: "healing"; tone: "bad" }
    Icon { visible: marks.suspended; size: marks.size; text: "block"; tone: "bad" }
    Icon { visible: marks.onLoan; size: marks.size; text: "swap_horiz"; tone: "caution" }
    Icon { visible: marks.listed; size: marks.size; text: "local_offer"; tone: "poor" }
    Icon { visible: marks.expiring; size: marks.size; text: "hourglass_bottom"; tone: "quiet" }
}
