import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// A settings page: its sections 20 px apart, and how many rows they show so
// the window can tell a page without results.
ColumnLayout {
    id: page
    default property alias sections: column.data
    readonly property int rows: {
        let n = 0
        for (let i = 0; i < column.children.length; ++i) {
            const c = column.children[i]
            if (c.rowCount !== undefined) n += c.rowCount
        }
        return n
    }

    spacing: 0
    ColumnLayout {
        id: column
        Layout.fillWidth: true
        spacing: 20
    }
}
