#pragma once

#include <string>
#include <vector>

#include <QAccessible>
#include <QEvent>
#include <QObject>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

#include "a11y/outcome_notice.h"

// What one notice told while this lives: announcements from Qt 6.8 on,
// taken before they reach the platform; before, the notice showing itself.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
class Tellings {
public:
    explicit Tellings(OutcomeNotice* notice)
        : notice_(notice), previous_(QAccessible::installUpdateHandler(&record))
    {
        current_ = this;
    }
    ~Tellings()
    {
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }
    Tellings(const Tellings&) = delete;
    Tellings& operator=(const Tellings&) = delete;

    const std::vector<std::string>& told() const { return told_; }

private:
    static void record(QAccessibleEvent* event)
    {
        if (event->object() == current_->notice_ && event->type() == QAccessible::Announcement)
            current_->told_.push_back(
                static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString());
    }

    static inline Tellings* current_ = nullptr;
    OutcomeNotice* notice_;
    QAccessible::UpdateHandler previous_;
    std::vector<std::string> told_;
};
#else
class Tellings : public QObject {
public:
    explicit Tellings(OutcomeNotice* notice) : notice_(notice) { notice->installEventFilter(this); }
    ~Tellings() override { notice_->removeEventFilter(this); }

    const std::vector<std::string>& told() const { return told_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            told_.push_back(notice_->accessibleName().toStdString());
        return false;
    }

private:
    OutcomeNotice* notice_;
    std::vector<std::string> told_;
};
#endif
