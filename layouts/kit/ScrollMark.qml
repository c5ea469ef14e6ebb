import QtQuick
import QtQuick.Templates as T

// Shows that there is more, and where one is.
T.ScrollIndicator {
    id: mark

    // Seen at rest as well as while scrolling, on a track that shows how far there is to go.
    property bool always: false

    implicitWidth: always ? 6 : 3
    visible: size < 0.999
    background: Rectangle { visible: mark.always; radius: 3; color: Theme.line }
    contentItem: Rectangle { radius: mark.implicitWidth / 2; color: Theme.quiet; opacity: mark.active || mark.always ? 0.8 : 0.25 }
}
