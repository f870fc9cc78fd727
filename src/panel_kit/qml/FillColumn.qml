import QtQuick

// A column whose children all take its width, stacked `spacing` apart;
// hidden children take no room. Unlike a column layout it follows every
// change of a child's height at once, also when the height follows from the
// width it was just given (wrapped text, flows), so stacks of settings rows
// and sections never keep the heights of an earlier, narrower pass.
Column {
    id: column

    // The children already bound to the column's width: a repeater adds its
    // items one at a time, and binding every child again at each addition
    // made a page of rows cost the square of its length.
    property var fitted: new Set()

    function fit() {
        const bound = new Set()
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.fitsColumn === false)
                continue
            if (!fitted.has(child))
                child.width = Qt.binding(function () { return column.width })
            bound.add(child)
        }
        fitted = bound
    }
    onChildrenChanged: fit()
    Component.onCompleted: fit()
}
