#pragma once

// Has screen readers meet the program's own kinds of widget as what they
// are: its top-level windows as a window and a dialog named by their
// titles, a dial as a dial, outcome notices as notifications, and text
// boxes through an interface that answers every query. Once per program,
// before the first window is made.
void installAccessibleFactory();
