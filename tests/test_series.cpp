// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A series of ten questions as the pupil plays it: judging, the corrected
// sentence, the score, help, and a second series.
#include "platform/random.h"
#include "pupil.h"
#include "quiz_rules.h"
#include "test_data.h"
#include "window.h"
#include <QLineEdit>

#include <QTest>
#include <QWindow>

namespace {

// Sends the press and release straight to the widget, at its centre. The handler runs inside this
// call, so when it returns the answer has been judged and the message boxes have been read and
// closed.
void click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// Each test drives the real window and then reads the quiz's global state: numero (the question's
// number), score and sorte (the kind of question). A MessageReader must exist before a click that
// opens a message box, since it answers the box while the click is still running.
class TestSeries : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fullSeries_data();
    void fullSeries();
    void judgesTheAnswer_data();
    void judgesTheAnswer();
    void correctedSentence_data();
    void correctedSentence();
    void helpDependsOnTheState();
    void secondSeriesStartsAfresh();
    void windowTakesNoClickWhileAMessageIsOpen();
    void closingDuringASeriesSaysNothing();
};

// Runs before each test and each data row. The seed is set after the window is built, so each one
// draws the same questions from its first series on, whatever ran before.
void TestSeries::init()
{
    QVERIFY(openMainWindow());
    platform::setRandomSeed(1234);
}

// Runs after each data row too, even when the test has failed, so that the next init() can open a
// window of its own.
void TestSeries::cleanup()
{
    closeMainWindow();
}

// One letter for each of the ten questions, and the score is the number of R's: "RWRERRWRER" has
// six. The rows end in both R and E, so the last box is seen both filled and empty.
void TestSeries::fullSeries_data()
{
    QTest::addColumn<QString>("pattern"); // R: right, W: another entry, E: nothing
    QTest::addColumn<int>("score");
    QTest::newRow("all right") << "RRRRRRRRRR" << 10;
    QTest::newRow("none right") << "WWWWWEEEEE" << 0;
    QTest::newRow("mixed") << "RWRERRWRER" << 6;
}

void TestSeries::fullSeries()
{
    QFETCH(QString, pattern);
    QFETCH(int, score);

    // The quiz's state as it stood while one message box was open; there is one entry for each
    // message, in the same order as reader.messages.
    struct Seen
    {
        int numero;
        int score;
        bool validShown;
    };
    QList<Seen> whileOpen;
    // The callback runs inside the click on valid. The leading :: reaches the quiz's globals,
    // because score here is also the name of the expected value.
    pupil::MessageReader reader([&](QMessageBox *box) {
        // The message comes before any change: the question is still up.
        whileOpen.append({::numero, ::score, qt(Form1->valid)->isVisible()});
        pupil::MessageReader::pressEnter(box);
    });

    click(qt(Form1->Nouveau));
    int right = 0;
    for (int q = 0; q < 10; ++q) {
        QCOMPARE(int(numero), q + 1);
        platform::qt::ComboBox *box = shownBox();
        QVERIFY(box);
        // Taken before the click, which puts up the next question and so may change sorte.
        const QString expected = rules::expression(sorte);
        const QChar answer = pattern[q];
        if (answer == u'R') {
            QVERIFY(pupil::pick(box, expected));
            ++right;
        } else if (answer == u'W') {
            // The entry after the right one, wrapping round in a list of four: index 1 gives 2,
            // and index 3 gives 4 % 4 = 0. It can never be the right one.
            const int other = (box->findText(expected) + 1) % 4;
            QVERIFY(pupil::pick(box, box->itemText(other)));
        }
        click(qt(Form1->valid));
        // After the tenth answer the end message follows its judging message.
        QCOMPARE(reader.messages.size(), q < 9 ? q + 1 : 11);
        QCOMPARE(reader.messages[q].text == rules::rightAnswer, answer == u'R');
        QCOMPARE(whileOpen[q].numero, q + 1);
        // right already counts the present answer, but the score must not yet do so while its
        // message is open. For a first R, right is 1 and the score seen is 0.
        QCOMPARE(whileOpen[q].score, right - (answer == u'R' ? 1 : 0));
    }

    QCOMPARE(reader.messages.last().text,
             rules::endMessage(score));
    // The counter has already gone past ten when the end message opens, unlike in the judging
    // messages, where it still names the question just answered.
    QCOMPARE(whileOpen.last().numero, 11);
    QVERIFY(whileOpen.last().validShown); // the buttons swap once the score is read
    QCOMPARE(int(::score), score);
    QCOMPARE(int(numero), 11);

    // Back to waiting, with the last question still in view.
    QVERIFY(!qt(Form1->valid)->isVisible());
    QVERIFY(qt(Form1->Nouveau)->isVisible());
    QVERIFY(shownBox());
    // A picked entry stays in the box after the series, right or wrong; only an unanswered last
    // question leaves it empty.
    QCOMPARE(shownBox()->currentText().isEmpty(), pattern.back() == u'E');
    // Kinds 9 to 12 show their number in nombre3, with est beside it; the other kinds use nombre1
    // and keep est hidden.
    const bool group3 = sorte >= 9;
    QCOMPARE(qt(Form1->est)->isVisible(), group3);
    QVERIFY(!(group3 ? qt(Form1->nombre3) : qt(Form1->nombre1))->text().isEmpty());
}

void TestSeries::judgesTheAnswer_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("picked"); // from the list, or else typed into the field
    QTest::addColumn<QString>("message");

    // Adding a case needs only a row in judging.json. Any "how" other than "picked" counts as
    // typed.
    for (const QJsonValue &row : testdata::rows(QStringLiteral("judging.json"), QStringLiteral("answers")))
        testdata::newRow(row) << row["kind"].toInt() << row["n"].toInt() << row["answer"].toString()
                              << (row["how"].toString() == QStringLiteral("picked")) << row["message"].toString();
}

void TestSeries::judgesTheAnswer()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(QString, answer);
    QFETCH(bool, picked);
    QFETCH(QString, message);
    const bool right = message == rules::rightAnswer;

    pupil::MessageReader reader;
    click(qt(Form1->Nouveau));
    // Must follow the click on Nouveau, which puts up a drawn question of its own. The box is
    // looked up afterwards, since the kind decides which one is shown.
    putQuestion(kind, n);
    platform::qt::ComboBox *box = shownBox();
    if (picked)
        QVERIFY(pupil::pick(box, answer));
    else
        pupil::type(box->lineEdit(), answer);
    // Typing completes from the list; Delete takes away what was offered, so
    // that the field holds exactly what was typed.
    QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    // Makes sure the field holds the intended answer, so that a failure further down concerns the
    // judging and not the way the answer was entered.
    QCOMPARE(box->currentText(), answer);

    click(qt(Form1->valid));
    QCOMPARE(reader.messages.size(), 1);
    QCOMPARE(reader.messages.first().text == rules::rightAnswer, right);
    if (!right)
        QVERIFY(reader.messages.first().text.startsWith(QStringLiteral("Non, la phrase correct")));
    QCOMPARE(reader.messages.first().text, message);
    QCOMPARE(int(score), right ? 1 : 0);
    // A wrong answer moves on to the next question just as a right one does; there is no second
    // try.
    QCOMPARE(int(numero), 2);
    // The next question is up.
    QVERIFY(shownBox());
    QCOMPARE(shownBox()->currentText(), QString());
}

void TestSeries::correctedSentence_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("answer"); // another entry of the same box
    QTest::addColumn<QString>("message");

    for (const QJsonValue &row : testdata::rows(QStringLiteral("judging.json"), QStringLiteral("corrections")))
        testdata::newRow(row) << row["kind"].toInt() << row["n"].toInt() << row["answer"].toString()
                              << row["message"].toString();
}

void TestSeries::correctedSentence()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(QString, answer);
    QFETCH(QString, message);

    pupil::MessageReader reader;
    click(qt(Form1->Nouveau));
    putQuestion(kind, n);
    // Guards the data: a row that gave the right expression would get no corrected sentence at
    // all.
    QVERIFY(answer != rules::expression(kind));
    QVERIFY(pupil::pick(shownBox(), answer));
    click(qt(Form1->valid));
    // Comparing the whole list checks the text and also that no second message came.
    QCOMPARE(reader.texts(), QStringList{message});
}

void TestSeries::helpDependsOnTheState()
{
    pupil::MessageReader reader;
    click(qt(Form1->aide));
    click(qt(Form1->Nouveau));
    // Only one of the two labels carries the question's number, depending on the kind; joining
    // both texts catches a change in either.
    const QString question = qt(Form1->nombre1)->text() + qt(Form1->nombre3)->text();
    const int kind = sorte;
    click(qt(Form1->aide));
    // Help changes nothing.
    QCOMPARE(int(numero), 1);
    QCOMPARE(int(sorte), kind);
    QCOMPARE(qt(Form1->nombre1)->text() + qt(Form1->nombre3)->text(), question);
    for (int q = 0; q < 10; ++q)
        click(qt(Form1->valid));
    click(qt(Form1->aide));

    // Two helps, ten judgings, the end message and the last help: 14 in all. The ten unanswered
    // questions are judged like any others.
    QCOMPARE(reader.messages.size(), 2 + 10 + 1 + 1);
    QCOMPARE(reader.messages[0].text, rules::helpWaiting);
    QCOMPARE(reader.messages[1].text, rules::helpDuring);
    QCOMPARE(reader.messages.last().text, rules::helpWaiting);
}

// The first series is all right and the second has three right answers, so a score that was not
// reset would end at 13 instead of 3.
void TestSeries::secondSeriesStartsAfresh()
{
    pupil::MessageReader reader;
    click(qt(Form1->Nouveau));
    for (int q = 0; q < 10; ++q) {
        QVERIFY(pupil::pick(shownBox(), rules::expression(sorte)));
        click(qt(Form1->valid));
    }
    QCOMPARE(reader.messages.last().text, rules::endMessage(10));

    click(qt(Form1->Nouveau));
    QCOMPARE(int(numero), 1);
    QCOMPARE(int(score), 0);
    QVERIFY(qt(Form1->valid)->isVisible());
    QVERIFY(!qt(Form1->Nouveau)->isVisible());
    QCOMPARE(shownBox()->currentText(), QString());
    for (int q = 0; q < 10; ++q) {
        if (q < 3)
            QVERIFY(pupil::pick(shownBox(), rules::expression(sorte)));
        click(qt(Form1->valid));
    }
    QCOMPARE(reader.messages.last().text, rules::endMessage(3));
}

void TestSeries::windowTakesNoClickWhileAMessageIsOpen()
{
    int opened = 0;
    pupil::MessageReader reader([&](QMessageBox *box) {
        ++opened;
        // Only the first box tries the clicks; the later one is simply closed.
        if (opened == 1) {
            // Goes by way of the window, where an open box can stop it. click() would hand the
            // event to the button itself and prove nothing about blocking.
            clickThroughWindow(qt(Form1->valid));
            clickThroughWindow(qt(Form1->valid));
            QCOMPARE(int(numero), 1);
        }
        pupil::MessageReader::pressEnter(box);
    });
    click(qt(Form1->Nouveau));
    click(qt(Form1->valid));
    // A click that got through would have judged the question again and opened another box.
    QCOMPARE(opened, 1);
    QCOMPARE(int(numero), 2);

    // The same click reaches the button once the box is closed.
    clickThroughWindow(qt(Form1->valid));
    QCOMPARE(opened, 2);
    QCOMPARE(int(numero), 3);
}

void TestSeries::closingDuringASeriesSaysNothing()
{
    pupil::MessageReader reader;
    click(qt(Form1->Nouveau));
    click(qt(Form1->valid));
    QCOMPARE(reader.messages.size(), 1);
    // Closes the native window, as its close button would, rather than only hiding the widget. The
    // result is false if the window refuses to close.
    QVERIFY(window()->windowHandle()->close());
    QVERIFY(!window()->isVisible());
    // Lets pending events run, so that a message opened late would still be counted.
    QTest::qWait(20);
    QCOMPARE(reader.messages.size(), 1);
}

QTEST_MAIN(TestSeries)
#include "test_series.moc"
