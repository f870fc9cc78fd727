pragma Singleton
import QtQuick

// The one colour the shared-reference scene reads.
QtObject {
    property color shade: "#181818"
}
