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

private:
    void fake(std::uint8_t type, std::uint8_t detail)
    {
        xcb_test_fake_input(m_connection, type, detail, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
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
};

} // namespace x11
