// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Putting a question on the window: the shown box, the word "est" and the
// numbers in their labels, for every kind, and what the next question clears.
#include "pupil.h"
#include "quiz_rules.h"
#include "window.h"
#include <QLineEdit>

#include <QTest>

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

    QTest::newRow("1: 2n est le double de n") << 1 << -7 << QStringList{"-14", "-7", "", ""};
    QTest::newRow("1: n = 1") << 1 << 1 << QStringList{"2", "1", "", ""};
    QTest::newRow("2: n est la moitié de 2n") << 2 << 19 << QStringList{"19", "38", "", ""};
    QTest::newRow("3: n est la racine carrée de n²") << 3 << 20 << QStringList{"20", "400", "", ""};
    QTest::newRow("4: n² est le carré de n") << 4 << -3 << QStringList{"9", "-3", "", ""};
    QTest::newRow("4: n = -2") << 4 << -2 << QStringList{"4", "-2", "", ""};
    QTest::newRow("5: n a pour double 2n") << 5 << -20 << QStringList{"-20", "-40", "", ""};
    QTest::newRow("6: 2n a pour moitié n") << 6 << 12 << QStringList{"24", "12", "", ""};
    QTest::newRow("7: n² a pour racine carrée n") << 7 << 3 << QStringList{"9", "3", "", ""};
    QTest::newRow("8: n a pour carré n²") << 8 << -11 << QStringList{"-11", "121", "", ""};
    QTest::newRow("9: La moitié de 2n est n") << 9 << -5 << QStringList{"", "", "-10", "-5"};
    QTest::newRow("10: Le double de n est 2n") << 10 << 5 << QStringList{"", "", "5", "10"};
    QTest::newRow("11: La racine carrée de n² est n") << 11 << 20 << QStringList{"", "", "400", "20"};
    QTest::newRow("12: Le carré de n est n²") << 12 << -20 << QStringList{"", "", "-20", "400"};
    QTest::newRow("12: n = -1") << 12 << -1 << QStringList{"", "", "-1", "1"};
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
    QCOMPARE(boxOfGroup(group)->currentIndex(), -1);
    QCOMPARE(qt(Form1->est)->isVisible(), group == 3);
    QCOMPARE(qt(Form1->est)->text(), QStringLiteral("est"));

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
        QVERIFY(box->isHidden());
        QCOMPARE(box->currentText().size(), 0);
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
    QVERIFY(!first->currentText().isEmpty());

    putQuestion(nextKind, 6);
    const int nextGroup = rules::groupOf(nextKind);
    for (int g = 1; g <= 3; ++g) {
        QCOMPARE(boxOfGroup(g)->isVisible(), g == nextGroup);
        QCOMPARE(boxOfGroup(g)->currentText(), QString());
    }
    QCOMPARE(qt(Form1->est)->isVisible(), nextGroup == 3);
    const bool sentenceOnTheLeft = nextGroup != 3;
    QCOMPARE(qt(Form1->nombre1)->text().isEmpty(), !sentenceOnTheLeft);
    QCOMPARE(qt(Form1->nombre2)->text().isEmpty(), !sentenceOnTheLeft);
    QCOMPARE(qt(Form1->nombre3)->text().isEmpty(), sentenceOnTheLeft);
    QCOMPARE(qt(Form1->nombre4)->text().isEmpty(), sentenceOnTheLeft);
}

void TestQuestion::sameGroupTwiceStartsEmpty()
{
    putQuestion(9, 3);
    QVERIFY(pupil::pick(qt(Form1->rep3), rules::expression(10)));
    putQuestion(11, 4);
    QVERIFY(qt(Form1->rep3)->isVisible());
    QCOMPARE(qt(Form1->rep3)->currentText(), QString());
    QCOMPARE(qt(Form1->rep3)->currentIndex(), -1);
    QCOMPARE(qt(Form1->rep3)->count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(qt(Form1->rep3)->itemText(i), rules::expression(9 + i));
}

QTEST_MAIN(TestQuestion)
#include "test_question.moc"
