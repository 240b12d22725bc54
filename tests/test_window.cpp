// The main window as the pupil finds it at start.
#include "window.h"

#include <QScrollBar>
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
    QCOMPARE(Form1->windowTitle(), QStringLiteral("ORMEL"));
    QCOMPARE(Form1->pos(), QPoint(192, 114));
    // 610 x 408 outside, with a 4-pixel frame and a 30-pixel title bar.
    QCOMPARE(Form1->size(), QSize(602, 374));
    QVERIFY(!Form1->windowIcon().isNull());
    QCOMPARE(Form1->windowFlags() & Qt::WindowMinMaxButtonsHint, Qt::WindowMinMaxButtonsHint);
}

void TestWindow::controlsAsLaidOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("className");

    // The layout's order, which is the order of creation.
    QTest::newRow("nombre1") << "nombre1" << QRect(136, 128, 5, 23) << " " << true << "platform::TLabel";
    QTest::newRow("nombre2") << "nombre2" << QRect(448, 128, 5, 23) << "" << true << "platform::TLabel";
    QTest::newRow("nombre3") << "nombre3" << QRect(328, 128, 5, 23) << " " << true << "platform::TLabel";
    QTest::newRow("nombre4") << "nombre4" << QRect(416, 128, 5, 23) << " " << true << "platform::TLabel";
    QTest::newRow("est") << "est" << QRect(376, 128, 23, 23) << "est" << false << "platform::TLabel";
    QTest::newRow("Label1") << "Label1" << QRect(136, 64, 167, 40)
                            << "Chaque série comporte 10 questions." << true << "platform::TLabel";
    QTest::newRow("rep1") << "rep1" << QRect(200, 120, 217, 31) << " " << false << "platform::TComboBox";
    QTest::newRow("rep2") << "rep2" << QRect(200, 120, 217, 31) << " " << false << "platform::TComboBox";
    QTest::newRow("valid") << "valid" << QRect(248, 240, 105, 33) << "Valider" << false << "platform::TButton";
    QTest::newRow("Nouveau") << "Nouveau" << QRect(144, 24, 145, 33) << "Nouvelle série" << true << "platform::TButton";
    QTest::newRow("aide") << "aide" << QRect(328, 24, 145, 33) << "Aide" << true << "platform::TButton";
    QTest::newRow("rep3") << "rep3" << QRect(120, 120, 193, 31) << "" << false << "platform::TComboBox";
}

void TestWindow::controlsAsLaidOut()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QFETCH(QString, className);

    QWidget *control = Form1->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->metaObject()->className(), className);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(!control->isHidden(), visible);
    QCOMPARE(control->isVisible(), visible);
    QCOMPARE(control->property(className == "platform::TComboBox" ? "text" : "text").toString(), text);
    QVERIFY(control->isEnabled());
}

void TestWindow::fonts()
{
    const QFont window = Form1->font();
    QCOMPARE(window.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(window.pixelSize(), 21);
    QVERIFY(window.italic());
    QVERIFY(!window.bold());
    // Times New Roman itself, or a face with its metrics (Liberation Serif):
    // a line of the window's font is 23 pixels high at 96 pixels per inch.
    QVERIFY2(QStringList({"Times New Roman", "Liberation Serif"}).contains(QFontInfo(window).family()),
             qPrintable(QFontInfo(window).family()));
    QCOMPARE(qRound(QFontMetricsF(window).height()), 23);

    for (QWidget *control : {static_cast<QWidget *>(Form1->nombre1), static_cast<QWidget *>(Form1->rep1),
                             static_cast<QWidget *>(Form1->rep3), static_cast<QWidget *>(Form1->valid)})
        QCOMPARE(control->font(), window);

    const QFont label1 = Form1->Label1->font();
    QCOMPARE(label1.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(label1.pixelSize(), 17);
    QVERIFY(label1.italic());
    QVERIFY(label1.bold());
}

void TestWindow::seriesLineWrapsOnTwoLines()
{
    const QFontMetrics metrics(Form1->Label1->font());
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, 167, 1000), Qt::TextWordWrap, Form1->Label1->text());
    QCOMPARE(qRound(double(wrapped.height()) / metrics.lineSpacing()), 2);
    QVERIFY(wrapped.width() <= 167);
    QVERIFY(Form1->Label1->wordWrap());
    QVERIFY(wrapped.height() <= Form1->Label1->height());
}

void TestWindow::choiceBoxesListTheirExpressions()
{
    const platform::TComboBox *boxes[] = {Form1->rep1, Form1->rep2, Form1->rep3};
    for (int group = 0; group < 3; ++group) {
        const platform::TComboBox *box = boxes[group];
        QCOMPARE(box->count(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(box->itemText(i), expressions[4 * group + i + 1]);
        QCOMPARE(box->currentIndex(), -1);
        QVERIFY(box->isEditable());
        QCOMPARE(box->maxVisibleItems(), 8);
    }
    QCOMPARE(Form1->rep1->text(), QStringLiteral(" "));
    QCOMPARE(Form1->rep2->text(), QStringLiteral(" "));
    QCOMPARE(Form1->rep3->text(), QString());
}

void TestWindow::handlersAreBoundByName()
{
    // The layout binds each click to its handler by the handler's name: a
    // misspelt name would leave the button without its handler.
    const QMetaObject *form = Form1->metaObject();
    for (const char *handler : {"FormCreate()", "NouveauClick()", "validClick()", "aideClick()"})
        QVERIFY2(form->indexOfSlot(handler) >= 0, handler);
    // Undoing a binding succeeds only where the layout made it.
    QVERIFY(QObject::disconnect(Form1->Nouveau, SIGNAL(clicked()), Form1, SLOT(NouveauClick())));
    QVERIFY(QObject::disconnect(Form1->valid, SIGNAL(clicked()), Form1, SLOT(validClick())));
    QVERIFY(QObject::disconnect(Form1->aide, SIGNAL(clicked()), Form1, SLOT(aideClick())));
    QVERIFY(QObject::disconnect(Form1, SIGNAL(created()), Form1, SLOT(FormCreate())));
}

void TestWindow::focusStartsOnNouvelleSerie()
{
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(QApplication::focusWidget(), Form1->Nouveau);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form1->aide);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form1->Nouveau);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), Form1->aide);
}

void TestWindow::resizingKeepsControlsInPlace()
{
    const QRect nouveau = Form1->Nouveau->geometry();
    Form1->resize(900, 700);
    QCOMPARE(Form1->Nouveau->geometry(), nouveau);
    QVERIFY(!Form1->horizontalScrollBar()->isVisible());

    // Smaller than the controls need: scroll bars, the controls unchanged.
    Form1->resize(300, 200);
    QTRY_VERIFY(Form1->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(Form1->verticalScrollBar()->isVisible());
    QCOMPARE(Form1->Nouveau->geometry(), nouveau);
    QCOMPARE(Form1->valid->geometry(), QRect(248, 240, 105, 33));

    Form1->showMaximized();
    QCOMPARE(Form1->Nouveau->geometry(), nouveau);
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
