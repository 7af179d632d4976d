#pragma once

// Has screen readers meet the program's own kinds of widget as what they
// are: the main window as a window, the panel as a dialog, the velocity
// dial as a dial, and text boxes through an interface that answers every
// query. Once per program, before the first window is made.
void installAccessibleFactory();
