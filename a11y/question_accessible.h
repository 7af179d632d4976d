#pragma once

#include <QAccessibleWidget>

class QMessageBox;

// A question as a screen reader meets it: an alert named by the question
// itself. Its title is only the program's name, and the question, which
// also lies in it as a label, would otherwise be missed by a screen reader
// that reads only labels of three words or more: a Japanese sentence has no
// spaces between its words. A label that repeats the alert's name is left
// unread, so the question is heard once.
class QuestionAccessible : public QAccessibleWidget {
public:
    explicit QuestionAccessible(QMessageBox* box);

    QString text(QAccessible::Text t) const override;

private:
    const QMessageBox& box() const;
};
