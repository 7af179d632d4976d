#pragma once

#include <functional>
#include <utility>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Answers the next question box from inside its own event loop: it looks
// for the box every 10 ms and hands it over once. Whatever is still modal
// after five seconds is closed, so a question that never shows, or is not
// answered, cannot hang the test.
class QuestionAnswerer {
public:
    explicit QuestionAnswerer(std::function<void(QMessageBox&)> answer) : answer_(std::move(answer))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answerIfShown(); });
        poll_.start(10);
        QObject::connect(&bound_, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        bound_.setSingleShot(true);
        bound_.start(5000);
    }

private:
    void answerIfShown()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll_.stop();
        answer_(*box);
    }

    std::function<void(QMessageBox&)> answer_;
    QTimer poll_;
    QTimer bound_;
};
