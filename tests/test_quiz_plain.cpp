// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The quiz on a platform with no toolkit at all: every question that can be
// drawn, each read back from the labels as the pupil would read its sentence,
// and series judged message by message. What the window tests show on a few
// chosen questions, this shows on all of them.
#include "platform/plain/plain.h"
#include "platform/random.h"
#include "quiz/jeu.h"
#include "quiz_rules.h"

#include <QTest>

namespace {

// Drives the quiz through Form1 without a window, calling its click handlers directly and reading
// captions, boxes and plain::messages. Each test or data row starts with a form built by init and
// ends with cleanup deleting it. One test sets kind and number by hand, then calls afficher; the
// other seeds the random numbers, lets NouveauClick and validClick choose the questions, and
// follows them through the globals sorte and valeur.
QString text(const platform::String &string)
{
    return QString::fromStdString(string);
}

platform::TComboBox *boxOfGroup(int group)
{
    return group == 1 ? Form1->rep1 : group == 2 ? Form1->rep2 : Form1->rep3;
}

} // namespace

class TestQuizPlain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyQuestionReadsAsItsSentence();
    void seriesAreJudgedMessageByMessage_data();
    void seriesAreJudgedMessageByMessage();
};

void TestQuizPlain::init()
{
    platform::buildForm(Form1);
    // The message list is global and outlives the form, so it has to be emptied separately.
    plain::messages.clear();
}

void TestQuizPlain::cleanup()
{
    delete Form1;
    // Form1 is global too; null keeps it from pointing at the deleted form.
    Form1 = nullptr;
}

void TestQuizPlain::everyQuestionReadsAsItsSentence()
{
    int questions = 0;
    for (int kind = 1; kind <= 12; ++kind) {
        for (int n = -20; n <= 20; ++n) {
            if (!rules::allowedNumber(kind, n))
                continue;
            ++questions;
            // What the pupil left in the box must go with the next question.
            boxOfGroup(rules::groupOf(kind))->setText("reste");
            effacer();
            rules::setQuestion(kind, n);
            afficher();

            const QByteArray where = QStringLiteral("kind %1, n %2").arg(kind).arg(n).toUtf8();
            const int group = rules::groupOf(kind);
            for (int g = 1; g <= 3; ++g)
                QVERIFY2(boxOfGroup(g)->visible() == (g == group), where);
            QVERIFY2(boxOfGroup(group)->text().empty(), where);
            QVERIFY2(Form1->est->visible() == (group == 3), where);
            QVERIFY2(Form1->valid->visible() && !Form1->Nouveau->visible(), where);

            const QString shown[] = {text(Form1->nombre1->caption()), text(Form1->nombre2->caption()),
                                     text(Form1->nombre3->caption()), text(Form1->nombre4->caption())};
            const QStringList &wanted = rules::question(kind, n).captions;
            for (int i = 0; i < 4; ++i)
                QVERIFY2(shown[i] == wanted[i], where + " nombre" + QByteArray::number(i + 1) + ": "
                                                   + shown[i].toUtf8());
        }
    }
    QCOMPARE(questions, 3 * 18 + 3 * 37 + 6 * 38);
}

void TestQuizPlain::seriesAreJudgedMessageByMessage_data()
{
    QTest::addColumn<QString>("pattern"); // R: right, W: a wrong text
    QTest::addColumn<int>("score");
    QTest::newRow("all right") << "RRRRRRRRRR" << 10;
    QTest::newRow("all wrong") << "WWWWWWWWWW" << 0;
    // Right at places 1, 4, 5, 7, 9 and 10, hence 6. Each pattern has ten letters, one for each
    // question of a series.
    QTest::newRow("mixed") << "RWWRRWRWRR" << 6;
}

void TestQuizPlain::seriesAreJudgedMessageByMessage()
{
    QFETCH(QString, pattern);
    QFETCH(int, score);

    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        platform::setRandomSeed(seed);
        plain::messages.clear();
        QStringList expected;
        Form1->NouveauClick();
        for (const QChar answer : pattern) {
            QVERIFY(rules::allowedNumber(sorte, valeur));
            platform::TComboBox *box = boxOfGroup(rules::groupOf(sorte));
            QVERIFY(box->visible());
            const QString right = rules::expression(sorte);
            box->setText((answer == u'R' ? right : right.toUpper()).toStdString());
            expected << (answer == u'R' ? rules::rightAnswer : rules::correctedSentence(sorte, valeur));
            Form1->validClick();
        }
        expected << rules::endMessage(score);

        QStringList seen;
        for (const platform::String &message : plain::messages)
            seen << text(message);
        QCOMPARE(seen, expected);
        QVERIFY(Form1->Nouveau->visible() && !Form1->valid->visible());
    }
}

// Creates no application object, as nothing here needs an event loop or widgets.
QTEST_APPLESS_MAIN(TestQuizPlain)
#include "test_quiz_plain.moc"
