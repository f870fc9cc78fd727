import QtQuick

// A column whose children all take its width, stacked `spacing` apart;
// hidden children take no room. Unlike a column layout it follows every
// change of a child's height at once, also when the height follows from the
// width it was just given (wrapped text, flows), so stacks of settings rows
// and sections never keep the heights of an earlier, narrower pass.
Column {
    id: column

    function fit() {
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.fitsColumn !== false)
                child.width = Qt.binding(function () { return column.width })
        }
    }
    onChildrenChanged: fit()
    Component.onCompleted: fit()
}
