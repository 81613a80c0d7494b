#include "statechartgraph.h"

// This board's chart has no printer.
void StateChartGraph::printGraph() {}
