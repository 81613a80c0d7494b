.pragma library

// Fails the running test at any warning: TestCase's own failOnWarning where
// QtTest has it (Qt 6), else the fixture's guard "qmlWarnings".
function failOnAny(testCase, guard) {
    if (typeof testCase.failOnWarning === "function")
        testCase.failOnWarning(/.?/)
    else
        guard.failOnAny()
}
