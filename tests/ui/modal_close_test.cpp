#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include "mainwin/form1.h"
#include "panel/form2.h"
#include "winpolicy/modal_close_watch.h"

// A window manager's close request to the main window while the delete
// question is open, fed in as the X connection hands it over.
namespace {

constexpr ModalCloseWatch::Atoms kAtoms{.protocols = 301, .deleteWindow = 302};
constexpr int kLightBodySlot = 2;

xcb_client_message_event_t clientMessage(WId window, std::uint32_t type, std::uint32_t protocol)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = type;
    message.data.data32[0] = protocol;
    return message;
}

// Whether the X connection's reader would have passed the message on to Qt.
bool passedOnToQt(xcb_client_message_event_t message)
{
    qintptr result = 0;
    return !QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &message,
                                                                    &result);
}

class ModalClose : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.closeWatch().useAtoms(kAtoms);
        main.show();
        panel.controls().List1->item(kLightBodySlot - 1)->setSelected(true);
        panel.Timer1_Timer();
    }

    bool questionShown() const
    {
        const QWidget* modal = QApplication::activeModalWidget();
        return modal && qobject_cast<const QMessageBox*>(modal) && modal->isVisible();
    }

    Form1 main{TimerMode::Manual};
    Form2& panel = main.panel();
};

// The run ends as it does on any close, with exit status 0 from the event
// loop, and the answer the question gives back is no.
TEST_F(ModalClose, CloseRequestDuringTheDeleteQuestionEndsTheRunAndDeletesNothing)
{
    const QPoint body(static_cast<int>(main.getmx(kLightBodySlot) / 15),
                      static_cast<int>(main.getmy(kLightBodySlot) / 15));
    const QColor drawn = main.drawing().pixelColor(body);
    bool shownWhenClosed = false;
    bool passedOn = true;
    bool answered = false;
    panel.deleteQuestion = [&, ask = panel.deleteQuestion](const QString& prompt) {
        QTimer::singleShot(0, [&] {
            shownWhenClosed = questionShown();
            passedOn =
                passedOnToQt(clientMessage(main.winId(), kAtoms.protocols, kAtoms.deleteWindow));
        });
        return ask(prompt);
    };
    QTimer::singleShot(0, [&] {
        panel.Command3_Click();
        answered = true;
    });
    // Only a run that the close failed to end meets this.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });

    const int status = QCoreApplication::exec();

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(shownWhenClosed) << "the question was not open when the close came";
    EXPECT_FALSE(passedOn) << "the close was left to Qt, which drops it here";
    EXPECT_FALSE(main.isVisible()) << "the main window was not closed";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the question stayed";
    EXPECT_EQ(main.getm(kLightBodySlot), 1) << "the body was deleted";
    EXPECT_EQ(main.drawing().pixelColor(body), drawn) << "the body was erased";
}

// Other messages, and any message with no question open, are Qt's.
TEST_F(ModalClose, OtherMessagesAndCloseWithoutQuestionAreLeftToQt)
{
    const WId id = main.winId();
    EXPECT_TRUE(passedOnToQt(clientMessage(id, kAtoms.protocols, kAtoms.deleteWindow)));
    EXPECT_TRUE(main.isVisible());

    std::vector<bool> passed;
    panel.deleteQuestion = [&](const QString&) {
        QDialog modal;
        modal.setModal(true);
        QTimer::singleShot(0, [&] {
            passed.push_back(passedOnToQt(clientMessage(id, kAtoms.protocols, 999)));
            passed.push_back(passedOnToQt(clientMessage(id, 999, kAtoms.deleteWindow)));
            passed.push_back(
                passedOnToQt(clientMessage(id + 1, kAtoms.protocols, kAtoms.deleteWindow)));
            modal.reject();
        });
        modal.exec();
        return false;
    };
    panel.Command3_Click();

    EXPECT_EQ(passed, std::vector<bool>(3, true));
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.getm(kLightBodySlot), 1);
}

}  // namespace
