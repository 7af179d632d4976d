#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

#include "a11y/line_edit_accessible.h"

// Asks Qt's own interface of a text box, with none of ours installed, for
// the word at the end of its text: the query that loops forever in the Qts
// the program has met before 6.11 (6.4, 6.8). What Qt does must be what kQtTextBoxLoops says, by
// which the accessible factory puts our own interface in Qt's place or not:
// a Qt that still loops without ours would hang a screen reader, and one
// that answers where ours is still used is the Qt from which the bound can
// move down.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLineEdit box(QStringLiteral("1000"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&box)->textInterface();
    if (!text) {
        std::puts("Qt gives a text box no text interface");
        return 1;
    }
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        if (kQtTextBoxLoops) {
            std::printf(
                "Qt %s still loops on the word at the end of a text box, and the "
                "program puts its own interface in its place\n",
                qVersion());
        } else {
            std::printf(
                "Qt %s loops on the word at the end of a text box, but the program "
                "leaves text boxes to it: kQtTextBoxLoops is wrong\n",
                qVersion());
        }
        std::fflush(stdout);
        std::_Exit(kQtTextBoxLoops ? 0 : 1);
    }).detach();
    int start = 0;
    int end = 0;
    text->textAtOffset(4, QAccessible::WordBoundary, &start, &end);
    if (!kQtTextBoxLoops) {
        std::printf(
            "Qt %s answers the word at the end itself, and the program leaves text "
            "boxes to it\n",
            qVersion());
        return 0;
    }
    std::printf(
        "Qt %s answers the word at the end itself: kQtTextBoxLoops can end before it, "
        "and the program's own text box interface go with it\n",
        qVersion());
    return 1;
}
