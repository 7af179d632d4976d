#include "app/platform_start_guard.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

QMutex PlatformStartGuard::mutex_;
PlatformStartGuard* PlatformStartGuard::active_ = nullptr;
QtMessageHandler PlatformStartGuard::previous_ = nullptr;

PlatformStartGuard::PlatformStartGuard(QString failureLine) : failureLine_(std::move(failureLine))
{
    const QMutexLocker lock(&mutex_);
    active_ = this;
    previous_ = qInstallMessageHandler(&PlatformStartGuard::handle);
}

PlatformStartGuard::~PlatformStartGuard()
{
    QList<HeldMessage> held;
    {
        const QMutexLocker lock(&mutex_);
        qInstallMessageHandler(previous_);
        active_ = nullptr;
        held = std::exchange(held_, {});
    }
    for (const HeldMessage& message : held) {
        const char* category = message.category.isEmpty() ? nullptr : message.category.constData();
        const QMessageLogContext context(nullptr, 0, nullptr, category);
        qt_message_output(message.type, context, message.text);
    }
}

void PlatformStartGuard::handle(QtMsgType type, const QMessageLogContext& context,
                                const QString& text)
{
    QMutexLocker lock(&mutex_);
    if (!active_) {
        // The guard went while this message was on its way here: it goes
        // where it would have gone without the guard.
        const QtMessageHandler previous = previous_;
        lock.unlock();
        previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg)
        active_->fail();
    active_->held_.append({type, QByteArray(context.category), text});
}

// Called with the mutex held, so that a second thread's fatal message cannot
// print a second line while this one ends the program.
void PlatformStartGuard::fail() const
{
    std::fputs(failureLine_.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Qt is half made at this point; running its static destructors, as
    // exit() would, is not safe.
    std::_Exit(1);
}
