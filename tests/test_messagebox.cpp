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
};

void TestMessageBox::titleFromProgramFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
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
        for (const QAbstractButton *button : box->buttons())
            buttons << button->text().remove(u'&');
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
        QCOMPARE(box->escapeButton(), box->button(QMessageBox::Ok));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        pupil::MessageReader::pressEnter(box);
    });
    platform::showMessage("Bonne réponse");
    QVERIFY(seen);
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(reader.messages.size(), 1);
    QCOMPARE(reader.messages.first().text, QStringLiteral("Bonne réponse"));
    QCOMPARE(reader.messages.first().title,
             QString::fromStdString(platform::titleFromProgramFile(QCoreApplication::applicationFilePath().toStdString())));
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
    QFETCH(int, way);
    pupil::MessageReader reader([way](QMessageBox *box) {
        switch (way) {
        case 0: QTest::keyClick(box, Qt::Key_Return); break;
        case 1: QTest::keyClick(box, Qt::Key_Escape); break;
        case 2: QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); break;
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
    const QString longText = QStringLiteral("Cliquez sur Nouvelle Série et complétez les phrases ").repeated(12);
    QRect frame;
    QRect screen;
    int textWidth = 0;
    pupil::MessageReader reader([&](QMessageBox *box) {
        frame = box->frameGeometry();
        textWidth = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->width();
        screen = box->screen()->availableGeometry();
        pupil::MessageReader::pressEnter(box);
    });
    platform::showMessage(longText.toStdString());
    QVERIFY(frame.isValid());
    QVERIFY2(textWidth > 0 && textWidth <= screen.width() / 2, qPrintable(QString::number(textWidth)));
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
    clickButton();
    QCOMPARE(clicks, 1);
}

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
