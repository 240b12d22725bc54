// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The real program on an X desktop under a window manager (the build runs it
// under openbox), used from outside with the keyboard and the mouse as the
// pupil uses it: the message box stands in the middle of the screen with its
// frame, it keeps the keyboard even after a click on the main window, a
// whole series goes with the keyboard alone, Enter held down on « Valider »
// leaves the verdict open however long the X server repeats it, and closing
// the main window waits until the open box is answered.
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
constexpr std::uint32_t spaceKey = 0x20;

// Centre of « Aide » in the window's client area.
const QPoint aideCentre = testdata::centreOf(QStringLiteral("aide"));

// How far from the middle of the screen a box may stand.
constexpr int fewPixels = 3;

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void boxStandsInTheMiddleWithItsFrame();
    void boxKeepsTheKeyboardAfterAClickOnTheWindow();
    void wholeSeriesWithTheKeyboard();
    void enterHeldDownLeavesTheVerdictOpen();
    void closingWaitsUntilTheBoxIsAnswered();

private:
    // Presses a key once the main window is active again, as the pupil does
    // after a box.
    [[nodiscard]] bool keyOnWindow(std::uint32_t keysym, bool shift = false);
    // Waits for the box that the last keys open, then for it to be active.
    [[nodiscard]] xcb_window_t boxOpened();
    [[nodiscard]] bool answerWithReturn(xcb_window_t box);

    QString output()
    {
        return QString::fromLocal8Bit(m_ormel.readAllStandardOutput() + m_ormel.readAllStandardError());
    }

    std::unique_ptr<x11::Desktop> m_desktop;
    QProcess m_ormel;
    boxlog::Log m_log{m_ormel};
    xcb_window_t m_main = XCB_WINDOW_NONE;
};

void TestWindowManager::init()
{
    const QString program = qEnvironmentVariable("ORMEL_PROGRAM");
    QVERIFY2(!program.isEmpty(), "ORMEL_PROGRAM names no program");
    m_desktop = std::make_unique<x11::Desktop>();
    QVERIFY2(m_desktop->ok(), "no X server");
    const QList<xcb_window_t> before = m_desktop->managed();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    boxlog::enable(environment);
    m_log.clear();
    m_ormel.setProcessEnvironment(environment);
    m_ormel.start(program, {});
    QVERIFY2(m_ormel.waitForStarted(x11::hangMs), qPrintable(m_ormel.errorString()));

    m_main = m_desktop->waitNewWindow(before);
    QVERIFY2(m_main != XCB_WINDOW_NONE, qPrintable(output()));
    QCOMPARE(m_desktop->title(m_main), QStringLiteral("ORMEL"));
    QVERIFY(m_desktop->waitActive(m_main));
}

void TestWindowManager::cleanup()
{
    if (m_ormel.state() != QProcess::NotRunning) {
        m_ormel.kill();
        m_ormel.waitForFinished(x11::hangMs);
    }
    // The next program's windows may reuse the ids of this one's: the window
    // manager must have let go of them first.
    if (m_desktop && m_main != XCB_WINDOW_NONE)
        m_desktop->waitGone(m_main);
    m_desktop.reset();
}

bool TestWindowManager::keyOnWindow(std::uint32_t keysym, bool shift)
{
    if (!m_desktop->waitActive(m_main))
        return false;
    m_desktop->key(keysym, shift);
    return true;
}

xcb_window_t TestWindowManager::boxOpened()
{
    const xcb_window_t box = m_desktop->waitNewWindow({m_main});
    if (box == XCB_WINDOW_NONE || !m_desktop->waitActive(box))
        return XCB_WINDOW_NONE;
    return box;
}

bool TestWindowManager::answerWithReturn(xcb_window_t box)
{
    // The box takes no press right after it has opened.
    if (!m_desktop->waitUntil([&] { return m_log.answering(box); }))
        return false;
    m_desktop->key(returnKey);
    return m_desktop->waitGone(box);
}

void TestWindowManager::boxStandsInTheMiddleWithItsFrame()
{
    // « Aide » from the keyboard: Tab from « Nouvelle série », then Space.
    QVERIFY(keyOnWindow(tabKey));
    QVERIFY(keyOnWindow(spaceKey));
    const xcb_window_t box = boxOpened();
    QVERIFY(box != XCB_WINDOW_NONE);
    QCOMPARE(m_desktop->title(box), QStringLiteral("ormel")); // the program file's name

    const QPoint middle = m_desktop->screen().center();
    const auto offset = [&] { return m_desktop->outerRect(box).center() - middle; };
    const bool centred = m_desktop->waitUntil([&] {
        return m_desktop->framed(box) && offset().manhattanLength() <= fewPixels;
    });
    const QRect outer = m_desktop->outerRect(box);
    QVERIFY2(centred, qPrintable(QStringLiteral("box with its frame at %1,%2 %3x%4, %5,%6 from the middle")
                                     .arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height())
                                     .arg(offset().x()).arg(offset().y())));
    QVERIFY(answerWithReturn(box));
}

void TestWindowManager::boxKeepsTheKeyboardAfterAClickOnTheWindow()
{
    QVERIFY(keyOnWindow(tabKey));
    QVERIFY(keyOnWindow(spaceKey));
    const xcb_window_t box = boxOpened();
    QVERIFY(box != XCB_WINDOW_NONE);

    // A click on « Aide » in the blocked window opens nothing, and once the
    // program and then the window manager have had their say, the box is
    // still active and Return reaches it.
    const std::uint32_t before = m_desktop->userTime(m_main);
    m_desktop->click(m_desktop->clientRect(m_main).topLeft() + aideCentre);
    QVERIFY(m_desktop->waitUntil([&] { return m_desktop->userTime(m_main) != before; }));
    QVERIFY(m_desktop->settle(m_main));
    QCOMPARE(m_desktop->active(), box);
    QVERIFY(answerWithReturn(box));
    QCOMPARE(m_desktop->managed(), QList<xcb_window_t>{m_main});
}

void TestWindowManager::wholeSeriesWithTheKeyboard()
{
    // The focus starts on « Nouvelle série » and comes to each question's box,
    // from which Tab reaches « Valider »: keys alone take the pupil through.
    QVERIFY(keyOnWindow(spaceKey));
    for (int question = 1; question <= 10; ++question) {
        QVERIFY(keyOnWindow(tabKey));
        QVERIFY(keyOnWindow(spaceKey));
        const xcb_window_t judging = boxOpened();
        QVERIFY2(judging != XCB_WINDOW_NONE, qPrintable(QStringLiteral("no message for question %1").arg(question)));
        QVERIFY(answerWithReturn(judging));
    }
    const xcb_window_t score = boxOpened();
    QVERIFY2(score != XCB_WINDOW_NONE, "no score after ten answers");
    QVERIFY(answerWithReturn(score));

    // After the score the focus is on « Nouvelle série »: Space starts the
    // next series, whose first box then has the focus.
    QVERIFY(keyOnWindow(spaceKey));
    QVERIFY(keyOnWindow(tabKey));
    QVERIFY(keyOnWindow(spaceKey));
    const xcb_window_t judging = boxOpened();
    QVERIFY(judging != XCB_WINDOW_NONE);
    QVERIFY(answerWithReturn(judging));
}

void TestWindowManager::enterHeldDownLeavesTheVerdictOpen()
{
    // Enter on « Valider », and the finger rests on the key: the X server
    // repeats it into the verdict's box that the first press opened. The box
    // stays open until a fresh press, and nothing else opens.
    QVERIFY(keyOnWindow(spaceKey));
    QVERIFY(keyOnWindow(tabKey));
    QVERIFY(m_desktop->waitActive(m_main));
    m_desktop->press(returnKey);
    const xcb_window_t judging = m_desktop->waitNewWindow({m_main});
    QVERIFY2(judging != XCB_WINDOW_NONE, "no message for the answer");
    const bool repeatedIntoTheBox = m_desktop->waitKeyPresses(judging, 25);
    m_desktop->release(returnKey);
    QVERIFY2(repeatedIntoTheBox, "the box closed before the key had repeated 25 times into it");
    // A box of one button does nothing with Tab: once the box has the
    // release and the Tab, all that the held key did has happened.
    QVERIFY2(m_desktop->waitKeyPresses(judging, 1, [&] { m_desktop->key(tabKey); }),
             "the box closed when the key was lifted");
    QVERIFY(m_desktop->waitActive(judging));
    QVERIFY(answerWithReturn(judging));
    QCOMPARE(m_desktop->managed(), QList<xcb_window_t>{m_main});
}

void TestWindowManager::closingWaitsUntilTheBoxIsAnswered()
{
    QVERIFY(keyOnWindow(spaceKey));
    QVERIFY(keyOnWindow(tabKey));
    QVERIFY(keyOnWindow(spaceKey));
    const xcb_window_t judging = boxOpened();
    QVERIFY(judging != XCB_WINDOW_NONE);

    // The request reaches the program before the key: by the time the box
    // has gone, a window that took the request would have gone too.
    m_desktop->requestClose(m_main);
    QVERIFY(answerWithReturn(judging));
    QVERIFY(m_desktop->viewable(m_main));
    QVERIFY(m_desktop->managed().contains(m_main));

    // With no box open, closing ends the program.
    m_desktop->requestClose(m_main);
    QVERIFY2(m_ormel.waitForFinished(x11::hangMs), "the program did not end");
    QVERIFY2(m_ormel.exitStatus() == QProcess::NormalExit && m_ormel.exitCode() == 0, qPrintable(output()));
}

QTEST_GUILESS_MAIN(TestWindowManager)
#include "test_window_manager.moc"
