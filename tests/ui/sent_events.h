#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include <QAccessible>
#include <QString>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

// The accessibility events sent while one lives, taken before they reach
// the platform. Qt takes a plain function, hence the one recorder at a time.
class SentEvents {
public:
    struct Event {
        QAccessible::Event type;
        QObject* object;
        int child;        // -1 for the object itself
        QString message;  // of an announcement
    };

    SentEvents() : previous_(QAccessible::installUpdateHandler(&record)) { current_ = this; }
    ~SentEvents()
    {
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }
    SentEvents(const SentEvents&) = delete;
    SentEvents& operator=(const SentEvents&) = delete;

    std::vector<Event> of(QAccessible::Event type) const
    {
        std::vector<Event> found;
        std::copy_if(sent_.begin(), sent_.end(), std::back_inserter(found),
                     [type](const Event& e) { return e.type == type; });
        return found;
    }

    const std::vector<Event>& all() const { return sent_; }

    // Whether events about the object reach a recorder at all: Qt 6.4 sends
    // none while no screen reader listens, as on a headless platform.
    bool seeAbout(QObject* object)
    {
        std::size_t before = sent_.size();
        QAccessibleEvent probe(object, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&probe);
        bool seen = sent_.size() > before;
        sent_.resize(before);
        return seen;
    }

private:
    static void record(QAccessibleEvent* event)
    {
        QString message;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            message = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
        current_->sent_.push_back({event->type(), event->object(), event->child(), message});
    }

    static inline SentEvents* current_ = nullptr;
    QAccessible::UpdateHandler previous_;
    std::vector<Event> sent_;
};
