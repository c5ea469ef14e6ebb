import QtQuick
import QtQuick.Templates as T

// Shows that there is more, and where one is.
T.ScrollIndicator {
    implicitWidth: 3
    visible: size < 0.999
    contentItem: Rectangle { radius: 1.5; color: Theme.quiet; opacity: parent.active ? 0.7 : 0.25 }
}
