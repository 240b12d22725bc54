// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// An X desktop with a window manager, seen and used from outside as the pupil
// does: the windows that the window manager manages, which one is active,
// where each stands with its frame, and a keyboard and a mouse (XTEST) whose
// keys and clicks go where the X server sends real ones.
#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>

namespace x11 {

// Waits that only a hung program would reach: a test fails on them, and never
// measures how fast anything is.
constexpr int hangMs = 60'000;

class Desktop
{
public:
    Desktop()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        m_screen = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }

    ~Desktop() { xcb_disconnect(m_connection); }

    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    bool ok() const { return !xcb_connection_has_error(m_connection); }
    QRect screen() const { return m_screen; }

    // The windows that the window manager manages, oldest first.
    QList<xcb_window_t> managed() { return windows(m_root, "_NET_CLIENT_LIST"); }

    xcb_window_t active()
    {
        const QList<xcb_window_t> active = windows(m_root, "_NET_ACTIVE_WINDOW");
        return active.isEmpty() ? xcb_window_t(XCB_WINDOW_NONE) : active.first();
    }

    // Waits, as a hang guard only, until the condition holds; false if it
    // never did.
    bool waitUntil(const std::function<bool()> &condition)
    {
        const QDeadlineTimer deadline(hangMs);
        for (;;) {
            if (condition())
                return true;
            if (deadline.hasExpired() || !ok())
                return false;
            // Whatever the window manager changes on the root window wakes us.
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, int(qMin<qint64>(deadline.remainingTime(), 100)));
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
                std::free(event);
        }
    }

    // The next window that the window manager manages besides those known.
    xcb_window_t waitNewWindow(const QList<xcb_window_t> &known)
    {
        xcb_window_t found = XCB_WINDOW_NONE;
        waitUntil([&] {
            for (xcb_window_t window : managed())
                if (!known.contains(window))
                    found = window;
            return found != XCB_WINDOW_NONE;
        });
        return found;
    }

    bool waitGone(xcb_window_t window)
    {
        return waitUntil([&] { return !managed().contains(window); });
    }

    bool waitActive(xcb_window_t window)
    {
        return waitUntil([&] { return active() == window; });
    }

    // Forgets what the window manager said so far, for waitActivated().
    void forgetEvents()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // Waits until the window manager says again which window is active, and
    // it is this one: after a click, the last word of the window manager
    // and of the program on where the keyboard goes.
    bool waitActivated(xcb_window_t window)
    {
        const xcb_atom_t activeAtom = atom("_NET_ACTIVE_WINDOW");
        const QDeadlineTimer deadline(hangMs);
        bool said = false;
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
                    said |= reinterpret_cast<xcb_property_notify_event_t *>(event)->atom == activeAtom;
                std::free(event);
            }
            if (said && active() == window)
                return true;
            if (deadline.hasExpired() || !ok())
                return false;
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, int(qMin<qint64>(deadline.remainingTime(), 100)));
        }
    }

    QString title(xcb_window_t window) { return QString::fromUtf8(property(window, "_NET_WM_NAME", "UTF8_STRING")); }

    // The window's client area and its outer rectangle with the frame, on
    // the screen; the frame is known once the window manager has framed it.
    QRect clientRect(xcb_window_t window)
    {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr), &std::free);
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
            xcb_translate_coordinates_reply(m_connection,
                                            xcb_translate_coordinates(m_connection, window, m_root, 0, 0),
                                            nullptr),
            &std::free);
        if (!geometry || !origin)
            return {};
        return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    }

    bool framed(xcb_window_t window) { return property(window, "_NET_FRAME_EXTENTS", "CARDINAL").size() == 16; }

    QRect outerRect(xcb_window_t window)
    {
        const QByteArray extents = property(window, "_NET_FRAME_EXTENTS", "CARDINAL");
        if (extents.size() != 16)
            return {};
        const auto *sides = reinterpret_cast<const std::uint32_t *>(extents.constData());
        return clientRect(window).adjusted(-int(sides[0]), -int(sides[2]), int(sides[1]), int(sides[3]));
    }

    bool viewable(xcb_window_t window)
    {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr),
            &std::free);
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // What the window manager sends when the pupil clicks a close button.
    void requestClose(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        char wire[32] = {};
        std::memcpy(wire, &message, sizeof message);
        xcb_send_event(m_connection, false, window, XCB_EVENT_MASK_NO_EVENT, wire);
        xcb_flush(m_connection);
    }

    // A key pressed and released on the keyboard, by its X keysym (0xff09
    // Tab, 0xff0d Return, 0x20 space), with Shift held if asked.
    void key(std::uint32_t keysym, bool shift = false)
    {
        const xcb_keycode_t shiftCode = keycode(0xffe1);
        const xcb_keycode_t code = keycode(keysym);
        if (shift)
            fake(XCB_KEY_PRESS, shiftCode);
        fake(XCB_KEY_PRESS, code);
        fake(XCB_KEY_RELEASE, code);
        if (shift)
            fake(XCB_KEY_RELEASE, shiftCode);
        xcb_flush(m_connection);
    }

    // A key pressed down and left down, as a finger resting on it: the X
    // server repeats it until release() lifts it.
    void press(std::uint32_t keysym)
    {
        fake(XCB_KEY_PRESS, keycode(keysym));
        xcb_flush(m_connection);
    }

    void release(std::uint32_t keysym)
    {
        fake(XCB_KEY_RELEASE, keycode(keysym));
        xcb_flush(m_connection);
    }

    // Does `action` (none by default), then waits until the X server has sent
    // `count` presses of keys to the window, as the program that owns it
    // receives them (repeats included); false if the window is unmapped
    // first.
    bool waitKeyPresses(xcb_window_t window, int count, const std::function<void()> &action = {})
    {
        const auto select = [&](std::uint32_t mask) {
            xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(m_connection);
        };
        select(XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        if (action)
            action();
        bool unmapped = !viewable(window);
        const QDeadlineTimer deadline(hangMs);
        while (count > 0 && !unmapped && !deadline.hasExpired() && ok()) {
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, int(qMin<qint64>(deadline.remainingTime(), 100)));
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const int type = event->response_type & 0x7f;
                if (type == XCB_KEY_PRESS && reinterpret_cast<xcb_key_press_event_t *>(event)->event == window)
                    --count;
                else if (type == XCB_UNMAP_NOTIFY && reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window == window)
                    unmapped = true;
                std::free(event);
            }
        }
        if (!unmapped)
            select(XCB_EVENT_MASK_NO_EVENT);
        return count <= 0 && !unmapped;
    }

    // A left click at a point of the screen.
    void click(QPoint at)
    {
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, std::int16_t(at.x()),
                            std::int16_t(at.y()), 0);
        fake(XCB_BUTTON_PRESS, 1);
        fake(XCB_BUTTON_RELEASE, 1);
        xcb_flush(m_connection);
    }

    // The windows that the window manager manages, from the bottom of the
    // stack to the top.
    QList<xcb_window_t> stacking() { return windows(m_root, "_NET_CLIENT_LIST_STACKING"); }

    // The window that has the keyboard, as the X server says.
    xcb_window_t focus()
    {
        std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr), &std::free);
        return reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
    }

    // The part of the screen that the window manager leaves to windows.
    QRect workArea()
    {
        const QByteArray area = property(m_root, "_NET_WORKAREA", "CARDINAL");
        if (area.size() < 16)
            return m_screen;
        const auto *values = reinterpret_cast<const std::uint32_t *>(area.constData());
        return QRect(int(values[0]), int(values[1]), int(values[2]), int(values[3]));
    }

    // What a minimise button or a taskbar asks the window manager.
    void minimise(xcb_window_t window) { toWindowManager(window, "WM_CHANGE_STATE", 3 /* IconicState */); }

    // What a click on a window's taskbar entry asks the window manager.
    void activate(xcb_window_t window) { toWindowManager(window, "_NET_ACTIVE_WINDOW", 2 /* a pager */); }

    // A panel along the top edge of the screen, which takes that much room
    // from the windows, as long as the desktop lasts.
    bool addPanel(int height)
    {
        const xcb_window_t panel = xcb_generate_id(m_connection);
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, panel, m_root, 0, 0, std::uint16_t(m_screen.width()),
                          std::uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                            32, 1, &dock);
        const std::uint32_t strut[12] = {0, 0, std::uint32_t(height), 0, 0, 0, 0, 0,
                                         0, std::uint32_t(m_screen.width() - 1), 0, 0};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_STRUT_PARTIAL"),
                            XCB_ATOM_CARDINAL, 32, 12, strut);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL,
                            32, 4, strut);
        xcb_map_window(m_connection, panel);
        xcb_flush(m_connection);
        return waitUntil([&] { return workArea().top() == height; });
    }

    // The time of the last click or key that the window's program says it
    // had from the pupil (EWMH: on the window, or on the window it names).
    std::uint32_t userTime(xcb_window_t window)
    {
        const QList<xcb_window_t> named = windows(window, "_NET_WM_USER_TIME_WINDOW");
        const QByteArray time = property(named.isEmpty() ? window : named.first(), "_NET_WM_USER_TIME", "CARDINAL");
        std::uint32_t value = 0;
        if (time.size() == 4)
            std::memcpy(&value, time.constData(), 4);
        return value;
    }

    // Waits until the window's program has handled everything that the X
    // server sent it so far, and the window manager whatever the program
    // asked of it meanwhile: the program answers a ping (EWMH) in turn with
    // its other events. Qt, for one, asks again for the activation of a box
    // that is already active, and the window manager may get that request
    // after the next thing that the pupil does.
    bool settleProgram(xcb_window_t window)
    {
        // The answer goes to the root window to those who listen there for
        // its structure (Qt sends it so): this connection does, meanwhile.
        const std::uint32_t listening = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &listening);
        const xcb_atom_t ping = atom("_NET_WM_PING");
        // A serial in place of the ping's time: the program sends it back as it came.
        const std::uint32_t serial = ++m_pings;
        send(window, window, XCB_EVENT_MASK_NO_EVENT, atom("WM_PROTOCOLS"), {ping, serial, window});
        const bool answered = waitEvent([&](const xcb_generic_event_t *event) {
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                return false;
            const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
            return message->data.data32[0] == ping && message->data.data32[1] == serial
                && message->data.data32[2] == window;
        });
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        return answered && settle(window);
    }

    // Waits until the window manager has handled everything that it was
    // sent so far: asked to give a window the size that it has, it must say
    // so to the window (ICCCM), after the rest.
    bool settle(xcb_window_t window)
    {
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
        const QRect client = clientRect(window);
        const std::uint32_t size[] = {std::uint32_t(client.width()), std::uint32_t(client.height())};
        xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        xcb_flush(m_connection);
        return waitEvent([&](const xcb_generic_event_t *event) {
            return (event->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY
                && reinterpret_cast<const xcb_configure_notify_event_t *>(event)->window == window;
        });
    }

private:
    void fake(std::uint8_t type, std::uint8_t detail)
    {
        xcb_test_fake_input(m_connection, type, detail, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    }

    void send(xcb_window_t to, xcb_window_t window, std::uint32_t mask, xcb_atom_t type,
              std::initializer_list<std::uint32_t> data)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = type;
        int i = 0;
        for (std::uint32_t value : data)
            message.data.data32[i++] = value;
        char wire[32] = {};
        std::memcpy(wire, &message, sizeof message);
        xcb_send_event(m_connection, false, to, mask, wire);
        xcb_flush(m_connection);
    }

    // A request to the window manager about a window, as EWMH has it.
    void toWindowManager(xcb_window_t window, const char *type, std::uint32_t first)
    {
        send(m_root, window, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, atom(type),
             {first, XCB_CURRENT_TIME});
    }

    // Waits, as a hang guard only, for an event that passes the test.
    bool waitEvent(const std::function<bool(const xcb_generic_event_t *)> &wanted)
    {
        const QDeadlineTimer deadline(hangMs);
        for (;;) {
            bool found = false;
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                found |= wanted(event);
                std::free(event);
            }
            if (found)
                return true;
            if (deadline.hasExpired() || !ok())
                return false;
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, int(qMin<qint64>(deadline.remainingTime(), 100)));
        }
    }

    xcb_keycode_t keycode(std::uint32_t keysym)
    {
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
            xcb_get_keyboard_mapping_reply(
                m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, std::uint8_t(count)),
                nullptr),
            &std::free);
        if (!mapping)
            return 0;
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int perCode = mapping->keysyms_per_keycode;
        for (int i = 0; i < count * perCode; ++i)
            if (keysyms[i] == keysym)
                return xcb_keycode_t(setup->min_keycode + i / perCode);
        return 0;
    }

    xcb_atom_t atom(const char *name)
    {
        const auto cookie = xcb_intern_atom(m_connection, false, std::uint16_t(std::strlen(name)), name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_connection, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QByteArray property(xcb_window_t window, const char *name, const char *type)
    {
        const auto cookie = xcb_get_property(m_connection, false, window, atom(name), atom(type), 0, 4096);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(m_connection, cookie, nullptr), &std::free);
        if (!reply)
            return {};
        return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }

    QList<xcb_window_t> windows(xcb_window_t window, const char *name)
    {
        const QByteArray value = property(window, name, "WINDOW");
        QList<xcb_window_t> result;
        for (qsizetype i = 0; i + 4 <= value.size(); i += 4) {
            xcb_window_t id;
            std::memcpy(&id, value.constData() + i, 4);
            if (id != XCB_WINDOW_NONE)
                result << id;
        }
        return result;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    QRect m_screen;
    std::uint32_t m_pings = 0;
};

} // namespace x11
