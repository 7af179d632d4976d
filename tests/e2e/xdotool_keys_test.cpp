#include <cstdlib>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include "wait_for.h"
#include "xdotool.h"

namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;
using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

struct KeyEvent {
    bool press;
    xcb_keycode_t keycode;
    uint16_t state;
};

// A window of our own on the private server, with the input focus, that
// writes down every key event it gets.
class KeyListener {
public:
    KeyListener() : connection_(xcb_connect(nullptr, nullptr), &xcb_disconnect)
    {
        if (xcb_connection_has_error(connection_.get()) != 0)
            throw std::runtime_error("cannot connect to the X server");
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data;
        window_ = xcb_generate_id(connection_.get());
        const uint32_t mask = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE;
        xcb_create_window(connection_.get(), XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 100,
                          100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_EVENT_MASK, &mask);
        xcb_map_window(connection_.get(), window_);
        xcb_set_input_focus(connection_.get(), XCB_INPUT_FOCUS_POINTER_ROOT, window_,
                            XCB_CURRENT_TIME);
        free(xcb_get_input_focus_reply(connection_.get(), xcb_get_input_focus(connection_.get()),
                                       nullptr));
    }

    // Every key event so far.
    const std::vector<KeyEvent>& events()
    {
        while (Event event{xcb_poll_for_event(connection_.get()), &std::free}) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
                auto* key = reinterpret_cast<xcb_key_press_event_t*>(event.get());
                events_.push_back({type == XCB_KEY_PRESS, key->detail, key->state});
            }
        }
        return events_;
    }

private:
    Connection connection_;
    xcb_window_t window_ = 0;
    std::vector<KeyEvent> events_;
};

// What the program saw wrong when xdotool was handed "shift+F10" on a newer
// keymap: Alt held as well. Now two keys go down and up, and F10 comes with
// Shift alone.
TEST(XdotoolKeys, ShiftF10ArrivesWithShiftAndNothingElse)
{
    KeyListener listener;
    Xdotool().key(QStringLiteral("shift+F10"));
    waitFor([&] { return listener.events().size() >= 4; }, std::chrono::seconds(5));

    const std::vector<KeyEvent>& events = listener.events();
    ASSERT_EQ(events.size(), 4u);
    const xcb_keycode_t shift = events[0].keycode;
    const xcb_keycode_t f10 = events[1].keycode;
    EXPECT_TRUE(events[0].press && events[1].press);
    EXPECT_EQ(events[0].state, 0) << "nothing held before Shift";
    EXPECT_EQ(events[1].state, XCB_MOD_MASK_SHIFT) << "F10 comes with Shift alone";
    EXPECT_FALSE(events[2].press || events[3].press);
    EXPECT_EQ(events[2].keycode, f10);
    EXPECT_EQ(events[3].keycode, shift);
}

}  // namespace
