#include "app/platform_start_guard.h"

#include <atomic>
#include <thread>
#include <vector>

#include <QtGlobal>

#include <gtest/gtest.h>

// While the application object is being made, Qt's own threads (the X
// event reader among them) may log as the main thread does: every message
// held back then comes out once the guard goes, none lost, none torn.
namespace {

// Qt's message handler is a plain function; what it counts lives here.
std::atomic<int> passedOn{0};

void countMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text == QStringLiteral("from a thread"))
        ++passedOn;
}

TEST(PlatformStartGuard, MessagesFromManyThreadsAreAllHandedOnAfterwards)
{
    constexpr int kThreads = 8;
    constexpr int kMessagesEach = 5000;
    passedOn = 0;
    const QtMessageHandler before = qInstallMessageHandler(countMessage);
    {
        PlatformStartGuard guard(QStringLiteral("never printed\n"));
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([] {
                for (int n = 0; n < kMessagesEach; ++n)
                    qWarning("from a thread");
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(passedOn, 0) << "held back while the guard lives";
    }
    qInstallMessageHandler(before);
    EXPECT_EQ(passedOn, kThreads * kMessagesEach);
}

}  // namespace
