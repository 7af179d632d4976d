#pragma once

#include <cstdint>

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

// While a modal question is open, Qt drops a window manager's close request
// (close box, Alt+F4) to every window the question blocks. A close of the
// window watched here must never be refused: this reads the X server's
// WM_DELETE_WINDOW messages for it and, while a modal window is open,
// closes it as the request asked. With no modal window open the request
// goes its usual way. Does nothing on platforms other than X.
class ModalCloseWatch : public QAbstractNativeEventFilter {
public:
    // The atoms are those the X server gave the names WM_PROTOCOLS and
    // WM_DELETE_WINDOW.
    struct Atoms {
        std::uint32_t protocols = 0;
        std::uint32_t deleteWindow = 0;
    };

    // Watches `window` on the X connection of the running application.
    explicit ModalCloseWatch(QWidget& window);
    ~ModalCloseWatch() override;
    ModalCloseWatch(const ModalCloseWatch&) = delete;
    ModalCloseWatch& operator=(const ModalCloseWatch&) = delete;

    // Watches messages that carry these atoms instead: a test's own, where
    // no X server named them.
    void useAtoms(Atoms atoms);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool isCloseRequest(const void* event) const;

    QPointer<QWidget> window_;
    Atoms atoms_;
};
