// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The real program's message box under a window manager (the build runs this
// under openbox and under kwin), used from outside with the mouse and the
// keyboard as the pupil uses it: however the box is opened it stands in the
// middle of the work area; a click anywhere on the blocked window leaves the
// box in front with the keyboard; and a box that the pupil minimises, or
// whose window the pupil minimises, comes back with the keyboard.
//
// It needs an X server with a window manager that keeps the EWMH lists of
// managed and active windows, and the program's path in ORMEL_PROGRAM.
#include "box_log.h"
#include "test_data.h"
#include "x11_desktop.h"

#include <QProcess>
#include <QTest>

namespace {

constexpr std::uint32_t tabKey = 0xff09;
constexpr std::uint32_t returnKey = 0xff0d;
constexpr std::uint32_t escapeKey = 0xff1b;
constexpr std::uint32_t spaceKey = 0x20;

// Centres of the buttons in the window's client area, and a point where the
// window shows nothing.
const QPoint aideCentre = testdata::centreOf(QStringLiteral("aide"));
const QPoint nouveauCentre = testdata::centreOf(QStringLiteral("Nouveau"));
constexpr QPoint emptyPoint(40, 300);

// How far from the middle of the work area a box may stand.
constexpr int fewPixels = 3;

// Enough boxes opened by a click to see one misplaced now and then.
constexpr int boxesOpened = 20;

enum class Spot { Aide, Nouveau, Empty, TitleBar };

QString rect(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestBoxWindowManagers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void boxStandsInTheMiddleEveryTime_data();
    void boxStandsInTheMiddleEveryTime();
    void clickOnTheWindowLeavesTheBoxInFront_data();
    void clickOnTheWindowLeavesTheBoxInFront();
    void minimisedBoxComesBack_data();
    void minimisedBoxComesBack();

private:
    [[nodiscard]] bool start();
    // Opens « Aide »'s box from the keyboard, and waits until it is active.
    [[nodiscard]] xcb_window_t openBoxWithKeys();
    [[nodiscard]] xcb_window_t boxOpened();
    // The box is shown in front of the window and has the keyboard.
    [[nodiscard]] bool inFrontWithTheKeyboard(xcb_window_t box, bool say = true);
    [[nodiscard]] bool answer(xcb_window_t box, std::uint32_t keysym);
    QPoint onWindow(Spot spot);
    // Clicks there, and waits until the program and then the window manager
    // have answered the click (a click on the title bar goes to the window
    // manager alone).
    void clickAndSettle(Spot spot);

    QString output()
    {
        return QString::fromLocal8Bit(m_ormel.readAllStandardOutput() + m_ormel.readAllStandardError());
    }

    std::unique_ptr<x11::Desktop> m_desktop;
    QProcess m_ormel;
    boxlog::Log m_log{m_ormel};
    xcb_window_t m_main = XCB_WINDOW_NONE;
    // The windows that the desktop shows with the program's window alone.
    QList<xcb_window_t> m_shown;
};

bool TestBoxWindowManagers::start()
{
    const QString program = qEnvironmentVariable("ORMEL_PROGRAM");
    if (program.isEmpty()) {
        qWarning("ORMEL_PROGRAM names no program");
        return false;
    }
    if (!m_desktop)
        m_desktop = std::make_unique<x11::Desktop>();
    if (!m_desktop->ok())
        return false;
    const QList<xcb_window_t> before = m_desktop->managed();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    boxlog::enable(environment);
    m_log.clear();
    m_ormel.setProcessEnvironment(environment);
    m_ormel.start(program, {});
    if (!m_ormel.waitForStarted(x11::hangMs))
        return false;
    m_main = m_desktop->waitNewWindow(before);
    if (m_main == XCB_WINDOW_NONE) {
        qWarning("%s", qPrintable(output()));
        return false;
    }
    m_shown = m_desktop->managed();
    return m_desktop->title(m_main) == QStringLiteral("ORMEL") && m_desktop->waitActive(m_main);
}

void TestBoxWindowManagers::cleanup()
{
    if (m_ormel.state() != QProcess::NotRunning) {
        m_ormel.kill();
        m_ormel.waitForFinished(x11::hangMs);
    }
    // The next program's windows may reuse the ids of this one's: the window
    // manager must have let go of them first.
    if (m_desktop && m_main != XCB_WINDOW_NONE)
        m_desktop->waitGone(m_main);
    m_main = XCB_WINDOW_NONE;
    m_desktop.reset(); // and a panel with it
}

xcb_window_t TestBoxWindowManagers::boxOpened()
{
    // The box counts as open once the program is done opening it: a pupil
    // takes longer than that to read it.
    const xcb_window_t box = m_desktop->waitNewWindow(m_shown);
    if (box == XCB_WINDOW_NONE || !m_desktop->waitActive(box) || !m_desktop->settleProgram(box))
        return XCB_WINDOW_NONE;
    return box;
}

xcb_window_t TestBoxWindowManagers::openBoxWithKeys()
{
    // Tab from « Nouvelle série » to « Aide », then Space.
    for (std::uint32_t key : {tabKey, spaceKey}) {
        if (!m_desktop->waitActive(m_main))
            return XCB_WINDOW_NONE;
        m_desktop->key(key);
    }
    return boxOpened();
}

bool TestBoxWindowManagers::inFrontWithTheKeyboard(xcb_window_t box, bool say)
{
    const QList<xcb_window_t> stack = m_desktop->stacking();
    const bool inFront = stack.indexOf(box) > stack.indexOf(m_main) && stack.indexOf(m_main) >= 0;
    const bool shown = m_desktop->viewable(box);
    const bool keyboard = m_desktop->focus() == box;
    if (say && (!inFront || !shown || !keyboard))
        qWarning("box %s, %s, %s", inFront ? "in front" : "not in front", shown ? "shown" : "not shown",
                 keyboard ? "with the keyboard" : "without the keyboard");
    return inFront && shown && keyboard;
}

bool TestBoxWindowManagers::answer(xcb_window_t box, std::uint32_t keysym)
{
    // The box takes no press right after it has opened.
    if (!m_desktop->waitUntil([&] { return m_log.answering(box); }))
        return false;
    m_desktop->key(keysym);
    return m_desktop->waitGone(box) && m_desktop->waitActive(m_main)
        && m_desktop->managed() == m_shown;
}

QPoint TestBoxWindowManagers::onWindow(Spot spot)
{
    const QRect client = m_desktop->clientRect(m_main);
    switch (spot) {
    case Spot::Aide: return client.topLeft() + aideCentre;
    case Spot::Nouveau: return client.topLeft() + nouveauCentre;
    case Spot::Empty: return client.topLeft() + emptyPoint;
    case Spot::TitleBar: {
        const QRect outer = m_desktop->outerRect(m_main);
        return QPoint(outer.center().x(), (outer.top() + client.top()) / 2);
    }
    }
    return {};
}

void TestBoxWindowManagers::clickAndSettle(Spot spot)
{
    const std::uint32_t before = m_desktop->userTime(m_main);
    m_desktop->click(onWindow(spot));
    if (spot != Spot::TitleBar)
        QVERIFY2(m_desktop->waitUntil([&] { return m_desktop->userTime(m_main) != before; }),
                 "the program did not see the click");
    QVERIFY(m_desktop->settle(m_main));
}

void TestBoxWindowManagers::boxStandsInTheMiddleEveryTime_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("the whole screen") << 0;
    QTest::newRow("below a panel") << 48;
}

void TestBoxWindowManagers::boxStandsInTheMiddleEveryTime()
{
    QFETCH(int, panel);
    m_desktop = std::make_unique<x11::Desktop>();
    if (panel > 0)
        QVERIFY2(m_desktop->addPanel(panel), "the window manager leaves the panel no room");
    QVERIFY(start());
    const QPoint middle = m_desktop->workArea().center();

    // The pupil clicks « Aide », reads, and presses Return, again and again.
    for (int i = 1; i <= boxesOpened; ++i) {
        QVERIFY(m_desktop->waitActive(m_main));
        m_desktop->click(onWindow(Spot::Aide));
        const xcb_window_t box = boxOpened();
        QVERIFY2(box != XCB_WINDOW_NONE, qPrintable(QStringLiteral("box %1 did not open").arg(i)));
        const auto offset = [&] { return m_desktop->outerRect(box).center() - middle; };
        const bool centred = m_desktop->waitUntil([&] {
            return m_desktop->framed(box) && offset().manhattanLength() <= fewPixels;
        });
        QVERIFY2(centred, qPrintable(QStringLiteral("box %1 with its frame at %2, %3,%4 from the middle of %5")
                                         .arg(i).arg(rect(m_desktop->outerRect(box)))
                                         .arg(offset().x()).arg(offset().y()).arg(rect(m_desktop->workArea()))));
        QVERIFY(answer(box, returnKey));
    }
}

void TestBoxWindowManagers::clickOnTheWindowLeavesTheBoxInFront_data()
{
    QTest::addColumn<Spot>("spot");
    QTest::addColumn<std::uint32_t>("key");
    QTest::newRow("« Aide », then Return") << Spot::Aide << returnKey;
    QTest::newRow("« Nouvelle série », then Esc") << Spot::Nouveau << escapeKey;
    QTest::newRow("where the window shows nothing, then Return") << Spot::Empty << returnKey;
    QTest::newRow("the title bar, then Esc") << Spot::TitleBar << escapeKey;
}

void TestBoxWindowManagers::clickOnTheWindowLeavesTheBoxInFront()
{
    QFETCH(Spot, spot);
    QFETCH(std::uint32_t, key);
    QVERIFY(start());
    const xcb_window_t box = openBoxWithKeys();
    QVERIFY(box != XCB_WINDOW_NONE);

    clickAndSettle(spot);
    // Once the program and the window manager have both answered the click,
    // the box is still in front with the keyboard, and the key closes it:
    // the click opened nothing.
    QVERIFY(inFrontWithTheKeyboard(box));
    QVERIFY(answer(box, key));
}

void TestBoxWindowManagers::minimisedBoxComesBack_data()
{
    QTest::addColumn<bool>("boxItself");
    QTest::newRow("the box minimised") << true;
    QTest::newRow("the window minimised") << false;
}

void TestBoxWindowManagers::minimisedBoxComesBack()
{
    QFETCH(bool, boxItself);
    QVERIFY(start());
    const xcb_window_t box = openBoxWithKeys();
    QVERIFY(box != XCB_WINDOW_NONE);

    // As a minimise button or a taskbar asks; the window manager may refuse.
    m_desktop->minimise(boxItself ? box : m_main);
    QVERIFY(m_desktop->settle(m_main));
    // The pupil clicks the window if it is still there, or its taskbar entry.
    if (m_desktop->viewable(m_main)) {
        clickAndSettle(Spot::Empty);
    } else {
        m_desktop->activate(m_main);
        QVERIFY(m_desktop->settle(m_main));
    }
    // The box may come back in steps: the window first, then the box, which
    // the program asks the activation for.
    m_desktop->waitUntil([&] { return m_desktop->viewable(m_main) && inFrontWithTheKeyboard(box, false); });
    QVERIFY(m_desktop->viewable(m_main));
    QVERIFY(inFrontWithTheKeyboard(box));
    QVERIFY(answer(box, returnKey));
}

QTEST_GUILESS_MAIN(TestBoxWindowManagers)
#include "test_box_window_managers.moc"
