// Qt Quick Test runner of the shell: mocks as context properties, the test
// clock behind every shell timer, settings in a temporary folder.
#include "shellfixture.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(shell, ShellQuickSetup)
