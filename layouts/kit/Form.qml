import QtQuick

// Recent results; see FormSlots.
Row {
    property Component row: Chip {}

    spacing: 3
}
