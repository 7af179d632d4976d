#pragma once

// Has screen readers meet the program's own kinds of widget as what they
// are: its top-level windows as a window and a dialog named by their
// titles (the sky's window described by the sky), a dial as a dial,
// outcome notices as notifications, lists whose rows say what they hold,
// questions that say what they ask, and text
// boxes through an interface that answers every query. Once per program,
// before the first window is made.
void installAccessibleFactory();
