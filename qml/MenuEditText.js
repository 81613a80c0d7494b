.pragma library
// Texts of the menu editor's values.

// Seconds as "hh:mm:ss".
function hms(s) {
    s = parseInt(s)
    if (isNaN(s) || s < 0) s = 0
    function two(n) { return (n < 10 ? "0" : "") + n }
    return two(Math.floor(s / 3600)) + ":" + two(Math.floor(s / 60) % 60) + ":" + two(s % 60)
}
// A Fahrenheit value in the display unit with its sign, embedded left to
// right: after an Arabic label it reads "180°F", not "F°180".
function temp(cabinet, f, celsius) {
    return "\u202A" + (celsius ? cabinet.convertToCelsius(parseInt(f)) : parseInt(f)) + "°" + (celsius ? "C" : "F") + "\u202C"
}
