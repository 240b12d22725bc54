// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Putting a question on the window: the shown box, the word "est" and the
// numbers in their labels, for every kind, and what the next question clears.
#include "pupil.h"
#include "quiz_rules.h"
#include "test_data.h"
#include "window.h"
#include <QLineEdit>

#include <QTest>

// Puts questions on a real window with putQuestion and reads the widgets back. A question is a
// kind and a number n, and rules::groupOf turns the kind into a group from 1 to 3. The group
// decides which of rep1 to rep3 is shown and where the numbers stand: nombre1 and nombre2 for
// groups 1 and 2, nombre3 and nombre4 with est for group 3. Each test and each data row gets its
// own window from init, and cleanup closes it.
class TestQuestion : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheQuestion_data();
    void showsTheQuestion();
    void clearingEmptiesEverything();
    void nextQuestionClearsTheOtherGroup_data();
    void nextQuestionClearsTheOtherGroup();
    void sameGroupTwiceStartsEmpty();
};

void TestQuestion::init()
{
    QVERIFY(openMainWindow());
}

void TestQuestion::cleanup()
{
    closeMainWindow();
}

void TestQuestion::showsTheQuestion_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("numbers"); // nombre1 to nombre4

    // The test indexes the captions from 0 to 3, so each row must list four, with an empty text
    // for a label that stays blank.
    for (const QJsonValue &row : testdata::rows(QStringLiteral("questions.json")))
        testdata::newRow(row) << row["kind"].toInt() << row["n"].toInt() << testdata::strings(row["captions"]);
}

void TestQuestion::showsTheQuestion()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(QStringList, numbers);

    putQuestion(kind, n);

    const int group = rules::groupOf(kind);
    for (int g = 1; g <= 3; ++g)
        QCOMPARE(boxOfGroup(g)->isVisible(), g == group);
    QCOMPARE(boxOfGroup(group)->currentText(), QString());
    // An empty text alone would not show that no list entry is selected; index -1 does.
    QCOMPARE(boxOfGroup(group)->currentIndex(), -1);
    QCOMPARE(qt(Form1->est)->isVisible(), group == 3);
    QCOMPARE(qt(Form1->est)->text(), QStringLiteral("est"));

    // Same order as the captions in the data, since both are walked with one index.
    const platform::qt::Label *labels[] = {qt(Form1->nombre1), qt(Form1->nombre2), qt(Form1->nombre3), qt(Form1->nombre4)};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(labels[i]->text(), numbers[i]);
        QVERIFY(labels[i]->isVisible());
        // The label is as wide as its number, so that it shows whole.
        if (!numbers[i].isEmpty())
            QVERIFY(labels[i]->width() >= labels[i]->fontMetrics().horizontalAdvance(numbers[i]));
    }
    QVERIFY(qt(Form1->valid)->isVisible());
    QVERIFY(!qt(Form1->Nouveau)->isVisible());
    QVERIFY(qt(Form1->aide)->isVisible());
}

void TestQuestion::clearingEmptiesEverything()
{
    // At start three labels and two boxes hold a single blank: clearing
    // leaves nothing at all, not a blank.
    effacer();
    for (const platform::qt::ComboBox *box : {qt(Form1->rep1), qt(Form1->rep2), qt(Form1->rep3)}) {
        // isHidden asks for the widget's own state, whereas isVisible is also false when only a
        // parent is not shown.
        QVERIFY(box->isHidden());
        QCOMPARE(box->currentText().size(), 0);
        // Clearing takes away the text but must keep the four entries, or the next question would
        // have nothing to pick from.
        QCOMPARE(box->count(), 4);
    }
    for (const platform::qt::Label *label : {qt(Form1->nombre1), qt(Form1->nombre2), qt(Form1->nombre3), qt(Form1->nombre4)})
        QCOMPARE(label->text().size(), 0);
    QVERIFY(qt(Form1->est)->isHidden());
    QVERIFY(!qt(Form1->valid)->isHidden());
    QVERIFY(qt(Form1->Nouveau)->isHidden());
    QCOMPARE(qt(Form1->Label1)->text(), QStringLiteral("Chaque série comporte 10 questions."));
}

void TestQuestion::nextQuestionClearsTheOtherGroup_data()
{
    QTest::addColumn<int>("firstKind");
    QTest::addColumn<int>("nextKind");
    QTest::newRow("group 3 after group 1") << 4 << 10;
    QTest::newRow("group 3 after group 2") << 7 << 12;
    QTest::newRow("group 1 after group 3") << 11 << 2;
    QTest::newRow("group 2 after group 1") << 1 << 8;
}

void TestQuestion::nextQuestionClearsTheOtherGroup()
{
    QFETCH(int, firstKind);
    QFETCH(int, nextKind);

    putQuestion(firstKind, 5);
    platform::qt::ComboBox *first = boxOfGroup(rules::groupOf(firstKind));
    pupil::type(first->lineEdit(), QStringLiteral("réponse"));
    // Makes sure the typing arrived; otherwise the box would be empty later whether or not it was
    // cleared.
    QVERIFY(!first->currentText().isEmpty());

    // Another number as well as another group, with no call to effacer here: putQuestion alone has
    // to bring the window to the new state.
    putQuestion(nextKind, 6);
    const int nextGroup = rules::groupOf(nextKind);
    for (int g = 1; g <= 3; ++g) {
        QCOMPARE(boxOfGroup(g)->isVisible(), g == nextGroup);
        QCOMPARE(boxOfGroup(g)->currentText(), QString());
    }
    QCOMPARE(qt(Form1->est)->isVisible(), nextGroup == 3);
    // For the row 4 then 10 the next group is 3, so this is false: nombre1 and nombre2 must be
    // empty, nombre3 and nombre4 filled.
    const bool sentenceOnTheLeft = nextGroup != 3;
    QCOMPARE(qt(Form1->nombre1)->text().isEmpty(), !sentenceOnTheLeft);
    QCOMPARE(qt(Form1->nombre2)->text().isEmpty(), !sentenceOnTheLeft);
    QCOMPARE(qt(Form1->nombre3)->text().isEmpty(), sentenceOnTheLeft);
    QCOMPARE(qt(Form1->nombre4)->text().isEmpty(), sentenceOnTheLeft);
}

void TestQuestion::sameGroupTwiceStartsEmpty()
{
    putQuestion(9, 3);
    // Leaves a real selection behind, the entry of kind 10 in row 1. Kind 11 uses the same box,
    // which stays in use and so has to be reset, not merely hidden.
    QVERIFY(pupil::pick(qt(Form1->rep3), rules::expression(10)));
    putQuestion(11, 4);
    QVERIFY(qt(Form1->rep3)->isVisible());
    QCOMPARE(qt(Form1->rep3)->currentText(), QString());
    QCOMPARE(qt(Form1->rep3)->currentIndex(), -1);
    QCOMPARE(qt(Form1->rep3)->count(), 4);
    // Row i holds the expression of kind 9 + i, so row 0 is kind 9 and row 3 is kind 12.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(qt(Form1->rep3)->itemText(i), rules::expression(9 + i));
}

QTEST_MAIN(TestQuestion)
#include "test_question.moc"
