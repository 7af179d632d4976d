#include "platform_start_guard.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

PlatformStartGuard* PlatformStartGuard::active_ = nullptr;

PlatformStartGuard::PlatformStartGuard(QString failureLine) : failureLine_(std::move(failureLine))
{
    active_ = this;
    previous_ = qInstallMessageHandler(&PlatformStartGuard::handle);
}

PlatformStartGuard::~PlatformStartGuard()
{
    qInstallMessageHandler(previous_);
    active_ = nullptr;
    for (const HeldMessage& message : held_) {
        const char* category = message.category.isEmpty() ? nullptr : message.category.constData();
        const QMessageLogContext context(nullptr, 0, nullptr, category);
        qt_message_output(message.type, context, message.text);
    }
}

void PlatformStartGuard::handle(QtMsgType type, const QMessageLogContext& context,
                                const QString& text)
{
    if (type == QtFatalMsg)
        active_->fail();
    active_->held_.append({type, QByteArray(context.category), text});
}

void PlatformStartGuard::fail() const
{
    std::fputs(failureLine_.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Qt is half made at this point; running its static destructors, as
    // exit() would, is not safe.
    std::_Exit(1);
}
