#pragma once

class QAbstractButton;

// Lets Return and the keypad's Enter click the button while it has the
// focus, as Space does. Qt gives push buttons this only inside dialogs; the
// panel is a plain window.
void clickOnEnter(QAbstractButton& button);
