import QtQuick
import Zyv.Kit

// A titled section of a settings page, its rows 12 apart. With a search, a
// title that matches lets every row through; otherwise each row shows only
// when its own texts match, and a section that admits no row is left out,
// header included.
SectionFrame {
    id: section
    property SettingsSearch search: null
    default property alias rows: body.data

    // Read so that what depends on the search follows every change of it.
    readonly property string query: search ? search.query : ""
    readonly property bool titleMatches: query, !search || !search.active || search.matches([title])
    function admits(texts) {
        if (!search) return true
        return query, titleMatches || search.matches(texts)
    }
    // Rows admitted: rows and groups of rows report `rowCount`; other
    // children count as one.
    readonly property int rowCount: {
        let n = 0
        for (let i = 0; i < body.children.length; ++i) {
            const c = body.children[i]
            n += c.rowCount !== undefined ? c.rowCount : 1
        }
        return n
    }

    visible: rowCount > 0
    body: FillColumn {
        id: body
        objectName: "section-body"
        spacing: 12
    }
}
