import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// A settings page: its sections 20 px apart, each as wide as the page, and
// how many rows they show so the window can tell a page without results.
FillColumn {
    id: page
    readonly property int rows: {
        let n = 0
        for (let i = 0; i < children.length; ++i) {
            const c = children[i]
            if (c.rowCount !== undefined) n += c.rowCount
        }
        return n
    }

    spacing: 20
    Layout.fillWidth: true
}
