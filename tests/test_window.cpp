// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The main window as the pupil finds it at start.
#include "quiz_rules.h"
#include "test_data.h"
#include "window.h"

#include <QScrollBar>
#include <map>
#include <string_view>
#include <QTest>

namespace {

// What layout.json says of the window, and of one of its controls.
QJsonObject windowLayout()
{
    // A missing key gives an empty object, whose numbers then read as 0 and whose texts are empty.
    return testdata::file(QStringLiteral("layout.json"))["window"].toObject();
}

// Finds a control's entry by its name, the same name that findChild() uses on the built window.
QJsonObject controlLayout(const QString &name)
{
    return testdata::row(QStringLiteral("layout.json"), QStringLiteral("controls"), QStringLiteral("name"), name);
}

// The four numbers are a corner and a size, not two corners, which matches what
// QWidget::geometry() returns.
QRect placeOf(const QJsonObject &control)
{
    return QRect(control["left"].toInt(), control["top"].toInt(), control["width"].toInt(), control["height"].toInt());
}

} // namespace

// Compares the window with layout.json and with the rules' expressions. No test here starts a
// series, so the controls are seen as they are at start and no random seed is needed.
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

// A fresh window for each test and each data row; if it fails to open, the test itself is not run.
void TestWindow::init()
{
    QVERIFY(openMainWindow());
}

// Also gets rid of a window that a test has resized or maximized, so that the next one starts from
// the laid-out size.
void TestWindow::cleanup()
{
    closeMainWindow();
}

void TestWindow::windowProperties()
{
    const QJsonObject expected = windowLayout();
    QCOMPARE(window()->windowTitle(), expected["caption"].toString());
    // pos() counts the window's frame, while size() below leaves it out; hence the outer corner is
    // compared here and the client size there.
    QCOMPARE(window()->pos(), QPoint(expected["left"].toInt(), expected["top"].toInt()));
    // 610 x 408 outside, with a 4-pixel frame and a 30-pixel title bar.
    QCOMPARE(window()->size(), QSize(expected["clientWidth"].toInt(), expected["clientHeight"].toInt()));
    QVERIFY(!window()->windowIcon().isNull());
    // Comparing with the whole mask demands both buttons; a plain test for non-zero would pass
    // with just one of them.
    QCOMPARE(window()->windowFlags() & Qt::WindowMinMaxButtonsHint, Qt::WindowMinMaxButtonsHint);
}

// One row for each control, tagged with its name. A class that is not in the map gives an empty
// class name, which then fails the comparison.
void TestWindow::controlsAsLaidOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("className");

    // The layout's order, which is the order of creation.
    const QMap<QString, QString> classes{{"TLabel", "platform::qt::Label"},
                                         {"TComboBox", "platform::qt::ComboBox"},
                                         {"TButton", "platform::qt::Button"}};
    for (const QJsonValue &row : testdata::rows(QStringLiteral("layout.json"), QStringLiteral("controls"))) {
        const QJsonObject control = row.toObject();
        QTest::newRow(control["name"].toString().toUtf8().constData())
            << control["name"].toString() << placeOf(control) << control["text"].toString()
            << control["visible"].toBool() << classes.value(control["class"].toString());
    }
}

// Reads everything through QWidget and the meta-object, so the same checks serve labels, boxes and
// buttons without a cast.
void TestWindow::controlsAsLaidOut()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QFETCH(QString, className);

    QWidget *control = window()->findChild<QWidget *>(name);
    QVERIFY(control);
    // The exact class is wanted: a plain Qt widget in its place would fail here even if it looked
    // the same.
    QCOMPARE(control->metaObject()->className(), className);
    QCOMPARE(control->geometry(), geometry);
    // isHidden() tells the control's own state, while isVisible() also needs its parents to be
    // shown. Together they prove that a visible control is really on a shown window.
    QCOMPARE(!control->isHidden(), visible);
    QCOMPARE(control->isVisible(), visible);
    QCOMPARE(control->property("text").toString(), text);
    // Holds for the hidden controls too: they are kept from the pupil by hiding, not by disabling.
    QVERIFY(control->isEnabled());
}

// family() only repeats the name that was asked for; QFontInfo tells which face was found. Both
// are checked, because a substitute with other metrics would change how the texts fit.
void TestWindow::fonts()
{
    const QFont windowFont = window()->font();
    const QJsonObject expected = windowLayout()["font"].toObject();
    QCOMPARE(windowFont.family(), expected["family"].toString());
    QCOMPARE(windowFont.pixelSize(), expected["pixels"].toInt());
    QCOMPARE(windowFont.italic(), expected["italic"].toBool());
    QCOMPARE(windowFont.bold(), expected["bold"].toBool());
    // Times New Roman itself, or a face with its metrics (Liberation Serif):
    // a line of the window's font is 23 pixels high at 96 pixels per inch.
    QVERIFY2(QStringList({"Times New Roman", "Liberation Serif"}).contains(QFontInfo(windowFont).family()),
             qPrintable(QFontInfo(windowFont).family()));
    // The height is a fraction in general, so it is rounded before it is compared with the whole
    // number in the layout.
    QCOMPARE(qRound(QFontMetricsF(windowFont).height()), windowLayout()["textHeight"].toInt());

    // A few controls stand for those that take the window's font. The casts give the list a single
    // element type.
    for (QWidget *control : {static_cast<QWidget *>(qt(Form1->nombre1)), static_cast<QWidget *>(qt(Form1->rep1)),
                             static_cast<QWidget *>(qt(Form1->rep3)), static_cast<QWidget *>(qt(Form1->valid))})
        QCOMPARE(control->font(), windowFont);

    // Label1 has a font of its own in the layout, so it is compared with that entry and not with
    // the window's.
    const QFont label1 = qt(Form1->Label1)->font();
    const QJsonObject own = controlLayout(QStringLiteral("Label1"))["font"].toObject();
    QCOMPARE(label1.family(), own["family"].toString());
    QCOMPARE(label1.pixelSize(), own["pixels"].toInt());
    QCOMPARE(label1.italic(), own["italic"].toBool());
    QCOMPARE(label1.bold(), own["bold"].toBool());
}

void TestWindow::seriesLineWrapsOnTwoLines()
{
    const QJsonObject label1 = controlLayout(QStringLiteral("Label1"));
    const int width = label1["width"].toInt();
    const QFontMetrics metrics(qt(Form1->Label1)->font());
    // The height of 1000 only leaves plenty of room; the width is what makes the text wrap.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, qt(Form1->Label1)->text());
    // Turns the height into a number of lines. Rounding absorbs a small difference between line
    // height and spacing: 47 pixels at a spacing of 24 give 1.96, which counts as 2.
    QCOMPARE(qRound(double(wrapped.height()) / metrics.lineSpacing()), label1["lines"].toInt());
    // Wrapping breaks only between words, so one word too long for the label would still stick
    // out.
    QVERIFY(wrapped.width() <= width);
    QVERIFY(qt(Form1->Label1)->wordWrap());
    QVERIFY(wrapped.height() <= qt(Form1->Label1)->height());
}

void TestWindow::choiceBoxesListTheirExpressions()
{
    const platform::qt::ComboBox *boxes[] = {qt(Form1->rep1), qt(Form1->rep2), qt(Form1->rep3)};
    // The three boxes share out the twelve kinds in order, four to each: group 1 and entry 2 give
    // 4 * 1 + 2 + 1 = kind 7.
    for (int group = 0; group < 3; ++group) {
        const platform::qt::ComboBox *box = boxes[group];
        QCOMPARE(box->count(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(box->itemText(i), rules::expression(4 * group + i + 1));
        // No entry is chosen at start, even where the field holds a space, since the space is not
        // in the list.
        QCOMPARE(box->currentIndex(), -1);
        QVERIFY(box->isEditable());
        QCOMPARE(box->maxVisibleItems(), 8);
    }
    // The first two boxes start with a single space and the third with nothing, so the texts are
    // compared exactly, without trimming.
    QCOMPARE(qt(Form1->rep1)->currentText(), QStringLiteral(" "));
    QCOMPARE(qt(Form1->rep2)->currentText(), QStringLiteral(" "));
    QCOMPARE(qt(Form1->rep3)->currentText(), QString());
}

void TestWindow::handlersAreBoundByName()
{
    // The layout binds each event to its handler by the handler's name: a
    // misspelt name would leave the button without its handler.
    std::map<std::string_view, std::string_view> clicks;
    // Reads the layout table itself, not the built window. Controls without a click handler are
    // left out.
    for (const platform::ControlLayout &control : TForm1::layout.controls)
        if (!control.onClick.empty())
            clicks[control.name] = control.onClick;
    const std::map<std::string_view, std::string_view> expected{
        {"Nouveau", "NouveauClick"}, {"valid", "validClick"}, {"aide", "aideClick"}};
    // Equality of the maps catches a handler too many as well as a missing or misspelt one.
    QVERIFY(clicks == expected);
    QVERIFY(TForm1::layout.onCreate == "FormCreate");
    // Each name was found when the window was built (a name the window does
    // not publish stops the program there): a click on each button runs its
    // handler, as the series and help tests show.
}

void TestWindow::focusStartsOnNouvelleSerie()
{
    const QJsonObject layout = testdata::file(QStringLiteral("layout.json"));
    const QStringList round = testdata::strings(layout["tabAtStart"]);
    const auto control = [](const QString &name) { return window()->findChild<QWidget *>(name); };
    // Without this, a wrong name in the data would give a null control, which could match a
    // missing focus below.
    QVERIFY(control(layout["focusAtStart"].toString()));
    window()->activateWindow();
    // The application has a focus widget only while one of its windows is active, so the focus
    // can't be read before this.
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QCOMPARE(QApplication::focusWidget(), control(layout["focusAtStart"].toString()));
    // Tab goes round the controls shown, and Shift+Tab back.
    for (int i = 1; i <= round.size(); ++i) {
        // The list begins with the control that has the focus at start. With three names the Tabs
        // lead to entries 1, 2 and then 3 % 3 = 0, back at the beginning; Shift+Tab from there
        // must give the last.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(round[i % round.size()]));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), control(round.last()));
}

// The controls keep the place and size they were laid out with, whether the window grows, shrinks
// or is maximized; only the scroll bars come and go.
void TestWindow::resizingKeepsControlsInPlace()
{
    const QRect nouveau = qt(Form1->Nouveau)->geometry();
    window()->resize(900, 700);
    QCOMPARE(qt(Form1->Nouveau)->geometry(), nouveau);
    QVERIFY(!window()->horizontalScrollBar()->isVisible());

    // Smaller than the controls need: scroll bars, the controls unchanged.
    window()->resize(300, 200);
    // The scroll bars may appear only after further events have been handled, so these checks are
    // repeated until they hold or time runs out.
    QTRY_VERIFY(window()->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(window()->verticalScrollBar()->isVisible());
    QCOMPARE(qt(Form1->Nouveau)->geometry(), nouveau);
    QCOMPARE(qt(Form1->valid)->geometry(), placeOf(controlLayout(QStringLiteral("valid"))));

    window()->showMaximized();
    QCOMPARE(qt(Form1->Nouveau)->geometry(), nouveau);
}

// Builds a full QApplication, which widgets need, and runs each private slot as a test.
QTEST_MAIN(TestWindow)
#include "test_window.moc"
