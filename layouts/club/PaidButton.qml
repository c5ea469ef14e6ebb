import QtQuick
import QtQuick.Layouts
import "../kit"

// A button that costs coins; see PaidButton.
Button {
    property int price: 0

    fill: true
}
