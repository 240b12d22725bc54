// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Presses that come too early to answer a message box, made as a pupil's
// hands make them, through the X server (XTEST) under a window manager:
// Enter tapped twice on « Valider », and a double click on the last verdict's
// OK, whose second half lands on the score's box. The box stays open until a
// press the pupil makes once it is up.
#include "pupil.h"
#include "window.h"
#include "x11_desktop.h"

#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

constexpr std::uint32_t returnKey = 0xff0d;

QMessageBox *openBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

int refusedPresses(const QMessageBox *box)
{
    return box->property("refusedPresses").toInt();
}

bool answering(const QMessageBox *box)
{
    return box->property("answering").toBool();
}

// Runs `step` with the open box on each turn of the event loop, that of the
// box included, while it lives. A box still open when the test gives up on a
// hung program is closed, so that the test ends with its failure.
class EveryTurn
{
public:
    explicit EveryTurn(std::function<void(QMessageBox *)> step)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, step = std::move(step)] {
            QMessageBox *box = openBox();
            if (box && m_hang.hasExpired())
                box->button(QMessageBox::Ok)->click();
            else if (box)
                step(box);
        });
        m_timer.start(1);
    }

    bool gaveUp() const { return m_hang.hasExpired(); }

private:
    QTimer m_timer;
    QDeadlineTimer m_hang{x11::hangMs};
};

// A box takes presses only once the system's double-click time has passed
// since it opened: a slow hand's, so that a loaded machine's delays in
// showing the box stay well within it.
void setSlowDoubleClick()
{
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(1500);
}

QPoint centreOnScreen(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

} // namespace

class TestBoxPresses : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void enterTappedTwiceLeavesTheVerdictOpen_data();
    void enterTappedTwiceLeavesTheVerdictOpen();
    void doubleClickOnTheLastVerdictLeavesTheScoreOpen();

private:
    std::unique_ptr<x11::Desktop> m_desktop;
    int m_doubleClickTime = 0;
};

void TestBoxPresses::init()
{
    m_desktop = std::make_unique<x11::Desktop>();
    QVERIFY2(m_desktop->ok(), "no X server");
    m_doubleClickTime = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QVERIFY(openMainWindow());
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    qt(Form1->Nouveau)->click();
    QTRY_VERIFY(qt(Form1->valid)->isVisible());
}

void TestBoxPresses::cleanup()
{
    closeMainWindow();
    m_desktop.reset();
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_doubleClickTime);
}

void TestBoxPresses::enterTappedTwiceLeavesTheVerdictOpen_data()
{
    QTest::addColumn<int>("gap");
    QTest::newRow("30 ms apart") << 30;
    QTest::newRow("150 ms apart") << 150;
    QTest::newRow("300 ms apart") << 300;
}

void TestBoxPresses::enterTappedTwiceLeavesTheVerdictOpen()
{
    QFETCH(int, gap);
    putQuestion(1, 5);
    qt(Form1->valid)->setFocus();
    QTRY_VERIFY(qt(Form1->valid)->hasFocus());

    QStringList opened;
    bool stayedOpen = false;
    bool answered = false;
    setSlowDoubleClick();
    const EveryTurn watch([&](QMessageBox *box) {
        if (opened.isEmpty() || opened.last() != box->text())
            opened << box->text();
        // The second press has come to the box, which refused it.
        if (!stayedOpen && refusedPresses(box) >= 1)
            stayedOpen = true;
        if (stayedOpen && !answered && answering(box)) {
            answered = true;
            m_desktop->key(returnKey);
        }
    });
    m_desktop->key(returnKey);
    // The time between the two presses is the pupil's, not a wait for the
    // program.
    QTimer::singleShot(gap, [&] { m_desktop->key(returnKey); });
    QTRY_VERIFY_WITH_TIMEOUT((answered || watch.gaveUp()) && !openBox(), 2 * x11::hangMs);
    QVERIFY2(stayedOpen, "the second press closed the verdict, or never reached it");
    QCOMPARE(opened.size(), 1);
    // Nothing else took the second press: the next question waits.
    QVERIFY(qt(Form1->valid)->isVisible());
}

void TestBoxPresses::doubleClickOnTheLastVerdictLeavesTheScoreOpen()
{
    {
        pupil::MessageReader reader;
        for (int question = 1; question < 10; ++question)
            qt(Form1->valid)->click();
        QCOMPARE(reader.messages.size(), 9);
    }
    QStringList opened;
    bool clickedTwice = false;
    bool scoreStayed = false;
    bool answered = false;
    setSlowDoubleClick();
    const EveryTurn watch([&](QMessageBox *box) {
        if (opened.isEmpty() || opened.last() != box->text())
            opened << box->text();
        // The score's box has opened under the first click: the second comes
        // as soon as the box stands on the screen, on its OK.
        if (opened.size() == 2 && !clickedTwice && box->isActiveWindow()) {
            clickedTwice = true;
            m_desktop->click(centreOnScreen(box->button(QMessageBox::Ok)));
        }
        if (opened.size() == 1 && answering(box) && !box->property("clicked").toBool()) {
            box->setProperty("clicked", true);
            m_desktop->click(centreOnScreen(box->button(QMessageBox::Ok)));
        }
        if (clickedTwice && !scoreStayed && refusedPresses(box) >= 1)
            scoreStayed = true;
        if (scoreStayed && !answered && answering(box)) {
            answered = true;
            m_desktop->click(centreOnScreen(box->button(QMessageBox::Ok)));
        }
    });
    qt(Form1->valid)->click();
    QVERIFY(!watch.gaveUp());
    QVERIFY2(scoreStayed, "the second click closed the score, or never reached it");
    QVERIFY(answered);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.last(), rules::endMessage(0));
}

QTEST_MAIN(TestBoxPresses)
#include "test_box_presses.moc"
