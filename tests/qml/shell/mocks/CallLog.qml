import QtQuick 2.15

// A mock context object that records the calls it gets.
QtObject {
    property var calls: []
    function record(name, args) {
        var a = []
        for (var i = 0; i < args.length; ++i) a.push(args[i])
        var c = calls.slice(); c.push({ name: name, args: a }); calls = c
    }
    function count(name) { var n = 0; for (var i = 0; i < calls.length; ++i) if (calls[i].name === name) ++n; return n }
    function last(name) { for (var i = calls.length - 1; i >= 0; --i) if (calls[i].name === name) return calls[i].args; return null }
    function reset() { calls = [] }
}
