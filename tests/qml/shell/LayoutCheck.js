.pragma library

// What a screen a crew uses with gloves at arm's length is held to: every part
// inside the root, no text cut, spilling out of its box or under 16 px, every
// key at least 60 px each way. Parts whose size is fixed on purpose are named
// in `allowed` (object name -> reason); their own and their parts' faults
// are not counted.
// Returns the faults as text, one a line, and pushes scrolling lists to flicks.
var minKey = 60
var minText = 16
var fixedSize = 0 // Text.FixedSize; a library script sees no QML types

function faults(root, allowed, flicks) {
    var out = []
    allowed = allowed || {}
    flicks = flicks || []
    function excused(c) { return isAllowed(c, allowed) }
    function name(c) { return c.objectName || c.toString() }
    function collect(it, clipTop, clipBottom, clipLeft, clipRight, sideways, inAllowed) {
        for (var i = 0; i < it.children.length; ++i) {
            var c = it.children[i]
            if (!c.visible || c.opacity === 0) continue
            var p = c.mapToItem(root, 0, 0)
            var top = clipTop, bottom = clipBottom, left = clipLeft, right = clipRight, side = sideways
            var skip = inAllowed || excused(c)
            if (c.contentY !== undefined && c.flickableDirection !== undefined && flicks.indexOf(c) < 0) flicks.push(c)
            if (c.clip) {
                top = Math.max(top, p.y); bottom = Math.min(bottom, p.y + c.height)
                left = Math.max(left, p.x); right = Math.min(right, p.x + c.width)
                side = c.contentWidth !== undefined && c.contentWidth > c.width + 1
            }
            // What a scrolling list clips away does not count.
            var shown = c.width > 0 && c.height > 0 && p.y >= clipTop - 1 && p.y + c.height <= clipBottom + 1
                        && p.x >= clipLeft - 1 && p.x + c.width <= clipRight + 1
            var isText = c.truncated !== undefined && c.text !== undefined && c.text !== ""
            if (shown && isText && !skip) {
                var t = String(c.text).substring(0, 40)
                if (c.truncated) out.push("text cut short: " + t)
                if (c.contentWidth > c.width + 1 && c.width > 0)
                    out.push("text wider than its box: " + t)
                if (c.fontSizeMode === fixedSize && c.font.pixelSize > 0 && c.font.pixelSize < minText)
                    out.push("text below " + minText + " px: " + t + " (" + c.font.pixelSize + ")")
                if (c.fontSizeMode !== fixedSize && c.fontInfo.pixelSize < minText)
                    out.push("fitted text below " + minText + " px: " + t)
            }
            if (shown && !skip && c.pressAndHoldInterval !== undefined && c.enabled && (c.width < minKey - 0.5 || c.height < minKey - 0.5))
                out.push("tap target " + Math.round(c.width) + "x" + Math.round(c.height) + " in " + name(it))
            if (shown && !skip && (p.x < -1 || p.y < -1 || p.x + c.width > root.width + 1 || p.y + c.height > root.height + 1))
                out.push(name(c) + " outside the screen")
            if (right > left && bottom > top) collect(c, top, bottom, left, right, side, skip)
        }
    }
    collect(root, -1e6, 1e6, -1e6, 1e6, false, false)
    return out
}

// A name ending in "*" stands for every name it begins.
function isAllowed(c, allowed) {
    if (!allowed || c.objectName === "") return false
    if (allowed[c.objectName] !== undefined) return true
    for (var k in allowed)
        if (k.charAt(k.length - 1) === "*" && c.objectName.indexOf(k.substring(0, k.length - 1)) === 0) return true
    return false
}
