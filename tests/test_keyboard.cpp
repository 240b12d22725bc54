// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The whole exercise with the keyboard alone: Tab from control to control,
// Space or Enter on a button, the list opened with F4 or Alt+Down and an entry
// chosen with the arrows and Enter, or the expression typed, and the messages
// closed with Enter or Esc. Every key goes to the control that has the focus,
// as it does from a real keyboard.
#include "platform/random.h"
#include "pupil.h"
#include "quiz_rules.h"
#include "test_data.h"
#include "window.h"

#include <QAbstractItemView>
#include <QTest>

namespace {

// Sends a key to the control that has the focus; false when no visible
// control of the window has it, which would leave a keyboard user lost.
[[nodiscard]] bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !focus->isVisible())
        return false;
    QTest::keyClick(focus, key, modifiers);
    return true;
}

// Tabs forward until target has the focus, stopping on visible controls
// only; false if it is not reached within one round of the window.
[[nodiscard]] bool tabTo(QWidget *target)
{
    for (int presses = 0; presses <= 6; ++presses) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || !focus->isVisible())
            return false;
        if (focus == target)
            return true;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return false;
}

// The row of the expected expression in the shown box's list.
int expectedRow()
{
    return (sorte - 1) % 4;
}

// Closes each message with a key on its focused button, Enter and Esc in
// turn, once the box has become the active window as the pupil sees it.
class KeyboardReader : public pupil::MessageReader
{
public:
    KeyboardReader()
        : pupil::MessageReader([this](QMessageBox *box) { close(box); })
    {
    }

    bool allClosedByKeys = true;

private:
    void close(QMessageBox *box)
    {
        const bool active = QTest::qWaitForWindowActive(box);
        QWidget *focus = QApplication::focusWidget();
        if (!active || !focus || focus->window() != box) {
            allClosedByKeys = false;
            box->reject();
            return;
        }
        QTest::keyClick(focus, m_closed++ % 2 == 0 ? Qt::Key_Return : Qt::Key_Escape);
    }

    int m_closed = 0;
};

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabGoesThroughTheShownControls_data();
    void tabGoesThroughTheShownControls();
    void listOpensAndChoosesWithKeys_data();
    void listOpensAndChoosesWithKeys();
    void wholeSeriesWithKeysAlone();
};

void TestKeyboard::init()
{
    QVERIFY(openMainWindow());
    platform::setRandomSeed(7);
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QCOMPARE(QApplication::focusWidget(), qt(Form1->Nouveau));
}

void TestKeyboard::cleanup()
{
    closeMainWindow();
}

void TestKeyboard::tabGoesThroughTheShownControls_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("tabOrder");

    // The tab order of the layout among the controls shown: rep1 0, rep2 1,
    // valid 2, Nouveau 3 (hidden during a question), aide 4, rep3 5.
    for (const QJsonValue &row : testdata::rows(QStringLiteral("layout.json"), QStringLiteral("tabDuringAQuestion")))
        testdata::newRow(row) << row["kind"].toInt() << testdata::strings(row["order"]).first()
                              << testdata::strings(row["order"]);
}

void TestKeyboard::tabGoesThroughTheShownControls()
{
    QFETCH(int, kind);
    QFETCH(QString, box);
    QFETCH(QStringList, tabOrder);

    // Space on "Nouvelle série" hides it; the focus goes to the control that
    // the change showed last, the question's choice box, never stays on a
    // hidden one.
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(numero, 1);
    QCOMPARE(QApplication::focusWidget(), shownBox());

    // Put up a question of the wanted group, as the next one would come.
    putQuestion(kind, 5);
    QVERIFY(tabTo(window()->findChild<QWidget *>(box)));

    // Tab goes round the shown controls in order; Shift+Tab goes back.
    QStringList forward;
    for (int i = 0; i < 2 * tabOrder.size(); ++i) {
        forward << QApplication::focusWidget()->objectName();
        QVERIFY(press(Qt::Key_Tab));
    }
    QCOMPARE(forward, tabOrder + tabOrder);
    QStringList backward;
    for (int i = 0; i < tabOrder.size(); ++i) {
        QVERIFY(press(Qt::Key_Backtab));
        backward.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(backward, tabOrder);
}

void TestKeyboard::listOpensAndChoosesWithKeys_data()
{
    QTest::addColumn<int>("openKey");
    QTest::addColumn<int>("openModifiers");
    QTest::addColumn<int>("row");

    QTest::newRow("F4, first entry") << int(Qt::Key_F4) << int(Qt::NoModifier) << 0;
    QTest::newRow("F4, last entry") << int(Qt::Key_F4) << int(Qt::NoModifier) << 3;
    QTest::newRow("Alt+Down, second entry") << int(Qt::Key_Down) << int(Qt::AltModifier) << 1;
    QTest::newRow("Alt+Down, third entry") << int(Qt::Key_Down) << int(Qt::AltModifier) << 2;
}

void TestKeyboard::listOpensAndChoosesWithKeys()
{
    QFETCH(int, openKey);
    QFETCH(int, openModifiers);
    QFETCH(int, row);

    QVERIFY(press(Qt::Key_Space));
    platform::qt::ComboBox *box = shownBox();
    QVERIFY(box);
    QVERIFY(tabTo(box));

    QVERIFY(press(Qt::Key(openKey), Qt::KeyboardModifiers(openModifiers)));
    QVERIFY(box->view()->isVisible());
    // The list opens on its first entry; its own keys go to it.
    QCOMPARE(QApplication::focusWidget(), box->view());
    QCOMPARE(box->view()->currentIndex().row(), 0);
    for (int i = 0; i < row; ++i)
        QVERIFY(press(Qt::Key_Down));
    QVERIFY(press(Qt::Key_Return));

    QVERIFY(!box->view()->isVisible());
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->currentText(), box->itemText(row));

    // Esc closes the list without changing the choice.
    QVERIFY(press(Qt::Key_F4));
    QVERIFY(box->view()->isVisible());
    QVERIFY(press(Qt::Key_Down));
    QVERIFY(press(Qt::Key_Escape));
    QVERIFY(!box->view()->isVisible());
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->currentText(), box->itemText(row));
}

void TestKeyboard::wholeSeriesWithKeysAlone()
{
    enum Answer { PickRight, PickWrong, TypeRight, TypeInCapitals, Nothing };
    // Six right answers, four wrong ones, in every way of answering.
    const Answer answers[10] = {PickRight, TypeRight, PickWrong, PickRight, Nothing,
                                TypeRight, TypeInCapitals, PickRight, PickWrong, TypeRight};

    KeyboardReader reader;
    QVERIFY(press(Qt::Key_Space)); // "Nouvelle série"
    QStringList expected;
    for (int question = 1; question <= 10; ++question) {
        QCOMPARE(numero, question);
        platform::qt::ComboBox *box = shownBox();
        QVERIFY(box);
        QVERIFY(tabTo(box));
        QCOMPARE(box->currentText(), QString());

        const QString right = rules::expression(sorte);
        const Answer answer = answers[question - 1];
        switch (answer) {
        case PickRight:
        case PickWrong: {
            const int row = answer == PickRight ? expectedRow() : (expectedRow() + 1) % 4;
            QVERIFY(press(Qt::Key_F4));
            for (int i = 0; i < row; ++i)
                QVERIFY(press(Qt::Key_Down));
            QVERIFY(press(Qt::Key_Return));
            break;
        }
        case TypeRight:
            pupil::type(QApplication::focusWidget(), right);
            break;
        case TypeInCapitals:
            pupil::type(QApplication::focusWidget(), right.toUpper());
            break;
        case Nothing:
            break;
        }
        const bool isRight = answer == PickRight || answer == TypeRight;
        QCOMPARE(box->currentText() == right, isRight);
        expected << (isRight ? rules::rightAnswer : rules::correctedSentence(sorte, valeur));

        // "Valider" with Space and with Enter in turn. After its message the
        // focus is on a shown control of the window, ready for what comes.
        QVERIFY(tabTo(qt(Form1->valid)));
        QVERIFY(press(question % 2 ? Qt::Key_Space : Qt::Key_Return));
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->window(), window());
        QVERIFY(QApplication::focusWidget()->isVisible());
    }
    expected << rules::endMessage(6);

    QCOMPARE(reader.texts(), expected);
    QVERIFY(reader.allClosedByKeys);
    QCOMPARE(score, 6);
    QCOMPARE(numero, 11);

    // "Valider" hid itself while it had the focus: the focus went on to a
    // shown control, from which Tab reaches "Nouvelle série" for a new series
    // (test_focus says which).
    QVERIFY(qt(Form1->valid)->isHidden());
    QVERIFY(tabTo(qt(Form1->Nouveau)));
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(numero, 1);
    QCOMPARE(score, 0);
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
