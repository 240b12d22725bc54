// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The message box through which the program speaks to the pupil.
#include "platform/messagebox.h"
#include "pupil.h"
#include "test_data.h"
#include "window.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <functional>

// Opens real message boxes through platform::showMessage and examines them while that call is
// still running. It returns only once its box is closed, so a test first sets up a
// pupil::MessageReader, whose callback receives the open QMessageBox, looks at it and closes it.
// What the callback sees is copied into locals captured by reference, which the checks after
// showMessage read together with reader.messages. Only the last test needs the main window, and it
// opens and closes that itself.
class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void titleFromProgramFile_data();
    void titleFromProgramFile();
    void showsTextWithOneOkButton();
    void closes_data();
    void closes();
    void isCentredAndWrapsAtHalfTheScreen();
    void windowTakesNoClickWhileOpen();
    void aKeyHeldDownDoesNotCloseTheBox();
    void aBoxRightAfterAnotherKeepsTheWindowInactive();
};

void TestMessageBox::titleFromProgramFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // Values go in by position, so path and title must follow the order of the columns above.
    for (const QJsonValue &row : testdata::rows(QStringLiteral("titles.json")))
        testdata::newRow(row) << row["path"].toString() << row["title"].toString();
}

void TestMessageBox::titleFromProgramFile()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(platform::titleFromProgramFile(path.toStdString())), title);
}

void TestMessageBox::showsTextWithOneOkButton()
{
    bool seen = false;
    QStringList buttons; // the box and its buttons are gone once it is closed
    pupil::MessageReader reader([&](QMessageBox *box) {
        seen = true;
        // Button texts can carry a "&" that marks the shortcut letter; it is taken out so that
        // "&OK" and "OK" compare equal.
        for (const QAbstractButton *button : box->buttons())
            buttons << button->text().remove(u'&');
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        // Enter presses the default button and Esc the escape button, so both keys need OK in
        // these roles to close the box.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
        QCOMPARE(box->escapeButton(), box->button(QMessageBox::Ok));
        // As plain text, a message with "<" or "&" in it shows as written and is not read as
        // markup.
        QCOMPARE(box->textFormat(), Qt::PlainText);
        pupil::MessageReader::pressEnter(box);
    });
    platform::showMessage("Bonne réponse");
    // Checks inside a callback that never ran would pass unnoticed; this flag proves that it ran.
    QVERIFY(seen);
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(reader.messages.size(), 1);
    QCOMPARE(reader.messages.first().text, QStringLiteral("Bonne réponse"));
    QCOMPARE(reader.messages.first().title,
             QString::fromStdString(platform::titleFromProgramFile(QCoreApplication::applicationFilePath().toStdString())));
    // The literal catches a mistake that would bend both sides of the comparison above alike. It
    // ties the test to an executable named test_messagebox.
    QCOMPARE(reader.messages.first().title, QStringLiteral("test_messagebox"));
}

void TestMessageBox::closes_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Enter") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("click on OK") << 2;
    QTest::newRow("close button") << 3;
}

void TestMessageBox::closes()
{
    // The number selects a case in the switch below, so the rows of closes_data and these cases
    // must change together.
    QFETCH(int, way);
    pupil::MessageReader reader([way](QMessageBox *box) {
        switch (way) {
        case 0: QTest::keyClick(box, Qt::Key_Return); break;
        case 1: QTest::keyClick(box, Qt::Key_Escape); break;
        case 2: QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); break;
        // Closes the native window itself, as its title bar would, without going through any
        // button.
        case 3: box->windowHandle()->close(); break;
        }
    });
    platform::showMessage("Aide");
    // showMessage returned: the box was closed.
    QCOMPARE(reader.messages.size(), 1);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMessageBox::isCentredAndWrapsAtHalfTheScreen()
{
    // 12 times 52 characters, 624 without a line break: unwrapped, the label would be far wider
    // than half an ordinary screen.
    const QString longText = QStringLiteral("Cliquez sur Nouvelle Série et complétez les phrases ").repeated(12);
    QRect frame;
    QRect screen;
    int textWidth = 0;
    pupil::MessageReader reader([&](QMessageBox *box) {
        frame = box->frameGeometry();
        // Qt gives the label that holds the box's text this object name; measuring it leaves out
        // margins and buttons.
        textWidth = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->width();
        screen = box->screen()->availableGeometry();
        pupil::MessageReader::pressEnter(box);
    });
    platform::showMessage(longText.toStdString());
    QVERIFY(frame.isValid());
    QVERIFY2(textWidth > 0 && textWidth <= screen.width() / 2, qPrintable(QString::number(textWidth)));
    // Centres are whole pixels, so halving can round either way. On a screen from 0 to 799 the
    // centre is 399, and 397 to 401 pass.
    QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 2);
    QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 2);
}

void TestMessageBox::windowTakesNoClickWhileOpen()
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Nouvelle série"), &window);
    button->setGeometry(10, 10, 150, 33);
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto clickButton = [&] { clickThroughWindow(button); };
    pupil::MessageReader reader([&](QMessageBox *box) {
        clickButton();
        QCOMPARE(clicks, 0);
        QVERIFY(!window.isActiveWindow());
        pupil::MessageReader::pressEnter(box);
    });
    platform::showMessage("Bonne réponse");
    QCOMPARE(reader.messages.size(), 1);
    QCOMPARE(clicks, 0);
    // The same click now counts, which proves that the zero above came from the open box and not
    // from a click that missed the button.
    clickButton();
    QCOMPARE(clicks, 1);
}

void TestMessageBox::aKeyHeldDownDoesNotCloseTheBox()
{
    bool stayedOpen = false;
    pupil::MessageReader reader([&](QMessageBox *box) {
        // Enter held down on « Valider » goes on repeating into the box.
        QVERIFY(QTest::qWaitForWindowActive(box));
        // Set only after the box has become active; if that wait fails, the flag stays false and
        // the check after showMessage fails too.
        stayedOpen = true;
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space}) {
            // A key goes first to the focused widget and may pass on to the box, so each gets the
            // event directly.
            for (QWidget *target : {QApplication::focusWidget(), static_cast<QWidget *>(box)}) {
                // The last argument marks the press as an auto-repeat, which is what tells it from
                // a fresh one.
                QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(target, &repeat);
                stayedOpen = stayedOpen && box->isVisible();
                if (!stayedOpen)
                    return; // closed: the box is gone
            }
        }
        pupil::MessageReader::pressEnter(box);
    });
    platform::showMessage("Bonne réponse");
    QVERIFY(stayedOpen);
    QCOMPARE(reader.messages.size(), 1);
}

void TestMessageBox::aBoxRightAfterAnotherKeepsTheWindowInactive()
{
    // The last verdict, then the score: between the two boxes the main
    // window must not become active, or a screen reader reads it instead
    // of the score.
    QVERIFY(openMainWindow());
    // The window has to be active before the first box, or the test would not start from the state
    // it is about.
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    int activationsBetween = 0;
    pupil::MessageReader reader;
    struct Filter : QObject
    {
        std::function<bool(QEvent *)> seen;
        bool eventFilter(QObject *, QEvent *event) override { return seen(event); }
    } filter;
    filter.seen = [&](QEvent *event) {
        // One recorded message means the first box has been read and the second has not;
        // activations before or after that span do not count.
        if (event->type() == QEvent::WindowActivate && reader.messages.size() == 1)
            ++activationsBetween;
        // False lets the event go on to the window, so watching changes nothing.
        return false;
    };
    window()->installEventFilter(&filter);
    platform::showMessage("Bonne réponse");
    platform::showMessage("C'est terminé. votre score est de 10 sur 10.");
    QCOMPARE(reader.messages.size(), 2);
    QCOMPARE(activationsBetween, 0);
    // Once the boxes are answered, the window has the keyboard again.
    QTRY_VERIFY(window()->isActiveWindow());
    window()->removeEventFilter(&filter);
    closeMainWindow();
}

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
