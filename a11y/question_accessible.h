#pragma once

#include <QAccessibleWidget>

class QMessageBox;

// A question as a screen reader meets it: an alert named by its title whose
// description is the question itself. The question also lies in the alert
// as a label, but a screen reader may pass over labels of fewer than three
// words, and a Japanese sentence has no spaces between its words.
class QuestionAccessible : public QAccessibleWidget {
public:
    explicit QuestionAccessible(QMessageBox* box);

    QString text(QAccessible::Text t) const override;

private:
    const QMessageBox& box() const;
};
