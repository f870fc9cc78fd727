.pragma library
// A name and its reading (its romanised form) as one styled text: the
// reading follows in parentheses in `faint`, none when it is empty. Both are
// escaped, so a name shows as it is spelt.

function withReading(name, reading, faint) {
    const esc = (t) => t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    return esc(name) + (reading === "" ? ""
                        : "<font color=\"" + faint + "\"> (" + esc(reading) + ")</font>")
}
