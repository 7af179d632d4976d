#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

// Asks Qt's own interface of a text box, with none of ours installed, for
// the word at the end of its text: the query that loops forever in the Qt
// releases the program has met. It passes while Qt still loops there, and
// fails on the first Qt that answers, which is when a11y/line_edit_accessible
// and its entry in the accessible factory can go.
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
        std::printf("Qt %s still loops on the word at the end of a text box\n", qVersion());
        std::fflush(stdout);
        std::_Exit(0);
    }).detach();
    int start = 0;
    int end = 0;
    text->textAtOffset(4, QAccessible::WordBoundary, &start, &end);
    std::printf("Qt %s answers the word at the end itself: the program's own text box "
                "interface is no longer needed\n",
                qVersion());
    return 1;
}
