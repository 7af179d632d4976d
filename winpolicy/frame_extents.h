#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include <QAbstractNativeEventFilter>
#include <QMargins>

class QWidget;

// The frame that the window manager draws around a top-level window, as it
// tells it in the window's _NET_FRAME_EXTENTS, and word when that changes.
// Most window managers set it as they take the window on, some only after
// it shows; without a window manager, or off X, there is none.
class FrameExtents : public QAbstractNativeEventFilter {
public:
    FrameExtents(const QWidget& window, std::function<void()> changed);
    ~FrameExtents() override;

    FrameExtents(const FrameExtents&) = delete;
    FrameExtents& operator=(const FrameExtents&) = delete;

    // In the window's logical pixels, rounded up; nothing while the window
    // manager tells none.
    std::optional<QMargins> margins() const;

    // The property's four values, left, right, top and bottom in device
    // pixels, as margins in logical pixels, rounded up.
    static QMargins marginsOf(const std::array<std::uint32_t, 4>& extents, qreal ratio);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

private:
    const QWidget& window_;
    std::function<void()> changed_;
    std::uint32_t atom_ = 0;
};
