// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The main window as the pupil finds it at start.
#include "quiz_rules.h"
#include "window.h"

#include <QScrollBar>
#include <map>
#include <string_view>
#include <QTest>

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowProperties();
    void controlsAsLaidOut_data();
    void controlsAsLaidOut();
    void fonts();
    void seriesLineWrapsOnTwoLines();
    void choiceBoxesListTheirExpressions();
    void handlersAreBoundByName();
    void focusStartsOnNouvelleSerie();
    void resizingKeepsControlsInPlace();
};

void TestWindow::init()
{
    QVERIFY(openMainWindow());
}

void TestWindow::cleanup()
{
    closeMainWindow();
}

void TestWindow::windowProperties()
{
    QCOMPARE(window()->windowTitle(), QStringLiteral("ORMEL"));
    QCOMPARE(window()->pos(), QPoint(192, 114));
    // 610 x 408 outside, with a 4-pixel frame and a 30-pixel title bar.
    QCOMPARE(window()->size(), QSize(602, 374));
    QVERIFY(!window()->windowIcon().isNull());
    QCOMPARE(window()->windowFlags() & Qt::WindowMinMaxButtonsHint, Qt::WindowMinMaxButtonsHint);
}

void TestWindow::controlsAsLaidOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("className");

    // The layout's order, which is the order of creation.
    QTest::newRow("nombre1") << "nombre1" << QRect(136, 128, 5, 23) << " " << true << "platform::qt::Label";
    QTest::newRow("nombre2") << "nombre2" << QRect(448, 128, 5, 23) << "" << true << "platform::qt::Label";
    QTest::newRow("nombre3") << "nombre3" << QRect(328, 128, 5, 23) << " " << true << "platform::qt::Label";
    QTest::newRow("nombre4") << "nombre4" << QRect(416, 128, 5, 23) << " " << true << "platform::qt::Label";
    QTest::newRow("est") << "est" << QRect(376, 128, 23, 23) << "est" << false << "platform::qt::Label";
    QTest::newRow("Label1") << "Label1" << QRect(136, 64, 167, 40)
                            << "Chaque série comporte 10 questions." << true << "platform::qt::Label";
    QTest::newRow("rep1") << "rep1" << QRect(200, 120, 217, 31) << " " << false << "platform::qt::ComboBox";
    QTest::newRow("rep2") << "rep2" << QRect(200, 120, 217, 31) << " " << false << "platform::qt::ComboBox";
    QTest::newRow("valid") << "valid" << QRect(248, 240, 105, 33) << "Valider" << false << "platform::qt::Button";
    QTest::newRow("Nouveau") << "Nouveau" << QRect(144, 24, 145, 33) << "Nouvelle série" << true << "platform::qt::Button";
    QTest::newRow("aide") << "aide" << QRect(328, 24, 145, 33) << "Aide" << true << "platform::qt::Button";
    QTest::newRow("rep3") << "rep3" << QRect(120, 120, 193, 31) << "" << false << "platform::qt::ComboBox";
}

void TestWindow::controlsAsLaidOut()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QFETCH(QString, className);

    QWidget *control = window()->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->metaObject()->className(), className);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(!control->isHidden(), visible);
    QCOMPARE(control->isVisible(), visible);
    QCOMPARE(control->property("text").toString(), text);
    QVERIFY(control->isEnabled());
}

void TestWindow::fonts()
{
    const QFont windowFont = window()->font();
    QCOMPARE(windowFont.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(windowFont.pixelSize(), 21);
    QVERIFY(windowFont.italic());
    QVERIFY(!windowFont.bold());
    // Times New Roman itself, or a face with its metrics (Liberation Serif):
    // a line of the window's font is 23 pixels high at 96 pixels per inch.
    QVERIFY2(QStringList({"Times New Roman", "Liberation Serif"}).contains(QFontInfo(windowFont).family()),
             qPrintable(QFontInfo(windowFont).family()));
    QCOMPARE(qRound(QFontMetricsF(windowFont).height()), 23);

    for (QWidget *control : {static_cast<QWidget *>(qt(Form1->nombre1)), static_cast<QWidget *>(qt(Form1->rep1)),
                             static_cast<QWidget *>(qt(Form1->rep3)), static_cast<QWidget *>(qt(Form1->valid))})
        QCOMPARE(control->font(), windowFont);

    const QFont label1 = qt(Form1->Label1)->font();
    QCOMPARE(label1.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(label1.pixelSize(), 17);
    QVERIFY(label1.italic());
    QVERIFY(label1.bold());
}

void TestWindow::seriesLineWrapsOnTwoLines()
{
    const QFontMetrics metrics(qt(Form1->Label1)->font());
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, 167, 1000), Qt::TextWordWrap, qt(Form1->Label1)->text());
    QCOMPARE(qRound(double(wrapped.height()) / metrics.lineSpacing()), 2);
    QVERIFY(wrapped.width() <= 167);
    QVERIFY(qt(Form1->Label1)->wordWrap());
    QVERIFY(wrapped.height() <= qt(Form1->Label1)->height());
}

void TestWindow::choiceBoxesListTheirExpressions()
{
    const platform::qt::ComboBox *boxes[] = {qt(Form1->rep1), qt(Form1->rep2), qt(Form1->rep3)};
    for (int group = 0; group < 3; ++group) {
        const platform::qt::ComboBox *box = boxes[group];
        QCOMPARE(box->count(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(box->itemText(i), rules::expression(4 * group + i + 1));
        QCOMPARE(box->currentIndex(), -1);
        QVERIFY(box->isEditable());
        QCOMPARE(box->maxVisibleItems(), 8);
    }
    QCOMPARE(qt(Form1->rep1)->currentText(), QStringLiteral(" "));
    QCOMPARE(qt(Form1->rep2)->currentText(), QStringLiteral(" "));
    QCOMPARE(qt(Form1->rep3)->currentText(), QString());
}

void TestWindow::handlersAreBoundByName()
{
    // The layout binds each event to its handler by the handler's name: a
    // misspelt name would leave the button without its handler.
    std::map<std::string_view, std::string_view> clicks;
    for (const platform::ControlLayout &control : TForm1::layout.controls)
        if (!control.onClick.empty())
            clicks[control.name] = control.onClick;
    const std::map<std::string_view, std::string_view> expected{
        {"Nouveau", "NouveauClick"}, {"valid", "validClick"}, {"aide", "aideClick"}};
    QVERIFY(clicks == expected);
    QVERIFY(TForm1::layout.onCreate == "FormCreate");
    // Each name was found when the window was built (a name the window does
    // not publish stops the program there): a click on each button runs its
    // handler, as the series and help tests show.
}

void TestWindow::focusStartsOnNouvelleSerie()
{
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QCOMPARE(QApplication::focusWidget(), qt(Form1->Nouveau));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), qt(Form1->aide));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), qt(Form1->Nouveau));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), qt(Form1->aide));
}

void TestWindow::resizingKeepsControlsInPlace()
{
    const QRect nouveau = qt(Form1->Nouveau)->geometry();
    window()->resize(900, 700);
    QCOMPARE(qt(Form1->Nouveau)->geometry(), nouveau);
    QVERIFY(!window()->horizontalScrollBar()->isVisible());

    // Smaller than the controls need: scroll bars, the controls unchanged.
    window()->resize(300, 200);
    QTRY_VERIFY(window()->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(window()->verticalScrollBar()->isVisible());
    QCOMPARE(qt(Form1->Nouveau)->geometry(), nouveau);
    QCOMPARE(qt(Form1->valid)->geometry(), QRect(248, 240, 105, 33));

    window()->showMaximized();
    QCOMPARE(qt(Form1->Nouveau)->geometry(), nouveau);
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
