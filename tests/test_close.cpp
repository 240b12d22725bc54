// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Closing the window ends the program, whatever the pupil was doing.
//
// This runs the real program on an X server and closes its window the way a
// window manager does: with a WM_DELETE_WINDOW request. Clicks reach the
// window as X events too, and each message box that opens is closed the same
// way, through its own close request. The test then waits for the program to
// end and checks that it ended normally, with status 0, and opened no message
// box on the way out.
//
// It needs an X server (the build runs it on tests/x-server's) and the
// program's path in ORMEL_PROGRAM. The test keeps one connection to the server from the
// first row to the last: an X server that loses its last client resets, and a
// connection made while it does would fail.
#include "test_data.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Waits that only a hung program would reach: the test fails on them, and
// never measures how fast anything is.
constexpr int hangMs = 60'000;

// Centres of the buttons in the window's client area.
const QPoint nouveauCentre = testdata::centreOf(QStringLiteral("Nouveau"));
const QPoint validCentre = testdata::centreOf(QStringLiteral("valid"));

// A connection to the X server that watches the top-level windows appear and
// vanish, and speaks to them as a window manager would.
class Display
{
public:
    Display()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_protocols = atom("WM_PROTOCOLS");
        m_deleteWindow = atom("WM_DELETE_WINDOW");
    }

    ~Display() { xcb_disconnect(m_connection); }

    bool ok() const { return !xcb_connection_has_error(m_connection); }

    // The next top-level window to be mapped, or none if nothing came in time.
    xcb_window_t nextMapped()
    {
        while (auto event = nextEvent(XCB_MAP_NOTIFY)) {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
            if (map->event == m_root && !map->override_redirect)
                return map->window;
        }
        return XCB_WINDOW_NONE;
    }

    // Waits until the window is destroyed; false if it outlived the wait.
    bool waitDestroyed(xcb_window_t window)
    {
        while (auto event = nextEvent(XCB_DESTROY_NOTIFY))
            if (reinterpret_cast<const xcb_destroy_notify_event_t *>(event.get())->window == window)
                return true;
        return false;
    }

    // Windows mapped since the last call, without waiting. The round trip
    // first brings in every event of what the server has done until now.
    int mappedSoFar()
    {
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        int mapped = 0;
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            mapped += (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
        }
        return mapped;
    }

    QString title(xcb_window_t window)
    {
        const auto cookie = xcb_get_property(m_connection, false, window, atom("_NET_WM_NAME"),
                                             atom("UTF8_STRING"), 0, 1024);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(m_connection, cookie, nullptr), &std::free);
        if (!reply)
            return {};
        return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.get())),
                                 xcb_get_property_value_length(reply.get()));
    }

    // What a window manager sends when the pupil clicks the close button.
    void requestClose(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = m_protocols;
        message.data.data32[0] = m_deleteWindow;
        message.data.data32[1] = XCB_CURRENT_TIME;
        send(window, &message);
    }

    // A left click at a point of the window's client area.
    void click(xcb_window_t window, QPoint at)
    {
        // Clicks far apart in time, so that none is taken for a double click.
        m_time += 10'000;
        for (const auto type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
            xcb_button_press_event_t button{};
            button.response_type = type;
            button.detail = 1;
            button.time = m_time;
            button.root = m_root;
            button.event = window;
            button.event_x = button.root_x = std::int16_t(at.x());
            button.event_y = button.root_y = std::int16_t(at.y());
            button.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
            button.same_screen = 1;
            send(window, &button);
        }
    }

private:
    using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

    xcb_atom_t atom(const char *name)
    {
        const auto cookie = xcb_intern_atom(m_connection, false, std::uint16_t(std::strlen(name)), name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_connection, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // An event sent with no mask goes to the client that made the window.
    template <class X>
    void send(xcb_window_t window, const X *event)
    {
        char wire[32] = {};
        static_assert(sizeof(X) <= sizeof wire);
        std::memcpy(wire, event, sizeof(X));
        xcb_send_event(m_connection, false, window, XCB_EVENT_MASK_NO_EVENT, wire);
        xcb_flush(m_connection);
    }

    // The next event of this type; null once the wait is over.
    Event nextEvent(std::uint8_t type)
    {
        const QDeadlineTimer deadline(hangMs);
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                if ((event->response_type & 0x7f) == type)
                    return Event(event, &std::free);
                std::free(event);
            }
            if (deadline.hasExpired() || xcb_connection_has_error(m_connection))
                return Event(nullptr, &std::free);
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, int(qMin<qint64>(deadline.remainingTime(), 1000)));
        }
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_protocols = XCB_ATOM_NONE;
    xcb_atom_t m_deleteWindow = XCB_ATOM_NONE;
    xcb_timestamp_t m_time = 0;
};

} // namespace

class TestClose : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void closingEndsTheProgram_data();
    void closingEndsTheProgram();

private:
    std::unique_ptr<Display> m_display;
};

void TestClose::initTestCase()
{
    m_display = std::make_unique<Display>();
    QVERIFY2(m_display->ok(), "no X server");
}

void TestClose::closingEndsTheProgram_data()
{
    QTest::addColumn<bool>("startSeries");
    QTest::addColumn<int>("answers"); // clicks on "Valider" before closing
    QTest::addColumn<int>("messages"); // message boxes that they open

    QTest::newRow("waiting") << false << 0 << 0;
    QTest::newRow("question shown") << true << 1 << 1;
    QTest::newRow("after a series") << true << 10 << 11;
}

void TestClose::closingEndsTheProgram()
{
    QFETCH(bool, startSeries);
    QFETCH(int, answers);
    QFETCH(int, messages);

    const QString program = qEnvironmentVariable("ORMEL_PROGRAM");
    QVERIFY2(!program.isEmpty(), "ORMEL_PROGRAM names no program");
    Display &display = *m_display;
    display.mappedSoFar(); // forget what earlier rows left behind

    QProcess ormel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ormel.setProcessEnvironment(environment);
    ormel.start(program, {});
    QVERIFY2(ormel.waitForStarted(hangMs), qPrintable(ormel.errorString()));
    const auto output = [&ormel] {
        return QString::fromLocal8Bit(ormel.readAllStandardOutput() + ormel.readAllStandardError());
    };

    const xcb_window_t window = display.nextMapped();
    QVERIFY2(window != XCB_WINDOW_NONE, qPrintable(output()));
    QCOMPARE(display.title(window), QStringLiteral("ORMEL"));

    if (startSeries)
        display.click(window, nouveauCentre);
    // Each answer opens its judging message, the tenth the end message after
    // it; the next click waits until the box is gone, as the pupil would.
    int opened = 0;
    for (int answer = 0; answer < answers; ++answer) {
        display.click(window, validCentre);
        for (int box = 0; box < (answer == 9 ? 2 : 1); ++box) {
            const xcb_window_t message = display.nextMapped();
            QVERIFY2(message != XCB_WINDOW_NONE, "no message after Valider");
            display.requestClose(message);
            QVERIFY(display.waitDestroyed(message));
            ++opened;
        }
    }
    QCOMPARE(opened, messages);
    QCOMPARE(display.mappedSoFar(), 0);

    display.requestClose(window);
    const bool ended = ormel.waitForFinished(hangMs);
    if (!ended)
        ormel.kill();
    QVERIFY2(ended, "the program did not end");
    QCOMPARE(display.mappedSoFar(), 0); // no message on the way out
    QVERIFY2(ormel.exitStatus() == QProcess::NormalExit && ormel.exitCode() == 0,
             qPrintable(QStringLiteral("status %1\n%2").arg(ormel.exitCode()).arg(output())));
}

QTEST_GUILESS_MAIN(TestClose)
#include "test_close.moc"
