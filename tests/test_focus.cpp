// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Where the keyboard focus stands after each change of state, the same in
// every run, with and without a screen reader listening: on « Nouvelle série »
// at start, in the question's choice box after « Nouvelle série » and after
// each judging message, on « Nouvelle série » again after the score, and
// where it was after a help text. A screen reader is told the new question
// by the focus coming to the box, whose description holds the sentence.
//
// The build runs this test three times: headless; on an X server under a
// real window manager, where the window becomes active again only when the
// window manager says so; and there again with Qt's accessibility bridge on,
// talking to the desktop's accessibility bus as it does for a screen reader
// (ORMEL_SCREEN_READER=1 says that the bridge must be on).
#include "pupil.h"
#include "test_data.h"
#include "window.h"

#include <QAccessible>
#include <QTest>

namespace {

// The sentence of the question shown, in reading order, the box left blank.
QString shownSentence()
{
    if (shownBox() == qt(Form1->rep3))
        return QStringLiteral("… %1 est %2").arg(qt(Form1->nombre3)->text(), qt(Form1->nombre4)->text());
    return QStringLiteral("%1 … %2").arg(qt(Form1->nombre1)->text(), qt(Form1->nombre2)->text());
}

// The name a screen reader gives the control, as accessibility.json says.
QString accessibleName(const QString &control)
{
    const QJsonObject reading = testdata::row(QStringLiteral("accessibility.json"), QStringLiteral("controls"),
                                              QStringLiteral("control"), control);
    return reading["name"].toString();
}

// The control that has the focus once the window is active again, as the
// desktop gives it back after a message box; none if it never comes back.
QWidget *focusOnceActive()
{
    if (!QTest::qWaitForWindowActive(window()))
        return nullptr;
    return QApplication::focusWidget();
}

// A key on the control that has the focus, as a keyboard sends it.
[[nodiscard]] bool press(Qt::Key key)
{
    QWidget *focus = focusOnceActive();
    if (!focus || !focus->isVisible())
        return false;
    QTest::keyClick(focus, key);
    return true;
}

// Closes each message with Enter on its button, once the box is active.
void closeWithEnter(QMessageBox *box)
{
    if (!QTest::qWaitForWindowActive(box)) {
        box->reject();
        return;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

} // namespace

class TestFocus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void focusFollowsTheSeries();
};

void TestFocus::init()
{
    QVERIFY(openMainWindow());
}

void TestFocus::cleanup()
{
    closeMainWindow();
}

void TestFocus::focusFollowsTheSeries()
{
    // The bridge comes up once it has found the accessibility bus.
    const bool screenReader = qEnvironmentVariableIntValue("ORMEL_SCREEN_READER") == 1;
    if (screenReader)
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 60'000);
    else
        QVERIFY(!QAccessible::isActive());
    // What a screen reader reads when the focus comes to a control.
    const auto readsFocused = [](QWidget *control, const QString &name, const QString &descriptionEnd) {
        QAccessibleInterface *focused = QAccessible::queryAccessibleInterface(control);
        return focused && focused->state().focused && focused->text(QAccessible::Name) == name
            && focused->text(QAccessible::Description).endsWith(descriptionEnd);
    };
    pupil::MessageReader reader(closeWithEnter);

    // Start: the first tab stop shown.
    QCOMPARE(focusOnceActive(), qt(Form1->Nouveau));

    // A help text changes nothing on the window: the focus stays on « Aide ».
    QVERIFY(press(Qt::Key_Tab));
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(reader.messages.size(), 1);
    QCOMPARE(focusOnceActive(), qt(Form1->aide));
    QVERIFY(press(Qt::Key_Backtab));

    // « Nouvelle série », then ten answers, each judged in its message.
    QVERIFY(press(Qt::Key_Space));
    for (int question = 1; question <= 10; ++question) {
        QCOMPARE(numero, question);
        QVERIFY(shownBox());
        QCOMPARE(focusOnceActive(), shownBox());
        QVERIFY(readsFocused(shownBox(), accessibleName(shownBox()->objectName()),
                             QStringLiteral(" : ") + shownSentence()));
        // From any box, Tab reaches « Valider ».
        QVERIFY(press(Qt::Key_Tab));
        QCOMPARE(QApplication::focusWidget(), qt(Form1->valid));
        QVERIFY(press(Qt::Key_Space));
    }
    QCOMPARE(reader.messages.size(), 1 + 10 + 1); // help, judgings, score

    // After the score: « Nouvelle série », for the next series.
    QCOMPARE(focusOnceActive(), qt(Form1->Nouveau));
    QVERIFY(readsFocused(qt(Form1->Nouveau), accessibleName(QStringLiteral("Nouveau")), QString()));
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(numero, 1);
    QCOMPARE(focusOnceActive(), shownBox());
}

QTEST_MAIN(TestFocus)
#include "test_focus.moc"
