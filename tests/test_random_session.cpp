// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A long random session on the real window: thousands of pupil actions over
// many series, with every message answered and the window's state checked
// after each action against what the pupil should see. Every run with the
// same seed plays the same session, so a failure names its seed and action.
#include "platform/random.h"
#include "pupil.h"
#include "quiz_rules.h"
#include "window.h"

#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

#include <array>
#include <random>

namespace {

// What a pupil can put into the shown box before clicking "Valider".
enum Answer {
    PickedRight,
    PickedWrong,
    TypedEmpty,
    TypedLong,
    TypedNonLatin,
    TypedEmoji,
    TypedControl,
    TypedOneCharChanged,
    TypedExactly,
    TypedOtherCase,
    AnswerKinds
};

const char *const answerNames[AnswerKinds] = {
    "picked the right entry", "picked another entry", "emptied the field", "typed 10,000 characters",
    "typed non-Latin text", "typed emoji", "typed control characters", "typed it with one character changed",
    "typed it exactly", "typed it in another case",
};

// The offscreen platform warns whenever a message box or a list asks for what
// only a real window system does; thousands of those would drown the test's
// own report, so they alone are dropped.
QtMessageHandler passOn = nullptr;

void dropOffscreenWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        passOn(type, context, message);
}

} // namespace

class TestRandomSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        passOn = qInstallMessageHandler(dropOffscreenWarnings);
        // A box takes no answer for a double-click time after it opens
        // (test_box_presses): the pupil here, who answers hundreds of them,
        // has a desktop that sets none.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    }
    void cleanupTestCase() { qInstallMessageHandler(passOn); }
    void init();
    void cleanup();

    void session_data();
    void session();

private:
    int draw(int range) { return int(m_rng() % std::uint32_t(range)); }
    QLineEdit *field() const { return shownBox()->lineEdit(); }

    void answer(Answer kind);
    void click(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Each returns what is wrong, or an empty text.
    QString checkWindow() const;
    QString checkMessages(const QStringList &expectedTexts);

    std::mt19937 m_rng;
    pupil::MessageReader *m_reader = nullptr;
    qsizetype m_read = 0;

    // The series as the pupil counts it.
    bool m_seriesStarted = false; // in this window
    std::int16_t m_numeroBefore = 0; // as the window found them
    std::int16_t m_scoreBefore = 0;
    std::int16_t m_sorteBefore = 0;
    bool m_inSeries = false;
    int m_question = 0;
    int m_right = 0;
};

void TestRandomSession::init()
{
    QVERIFY(openMainWindow());
}

void TestRandomSession::cleanup()
{
    closeMainWindow();
}

void TestRandomSession::answer(Answer kind)
{
    platform::qt::ComboBox *box = shownBox();
    const QString goal = rules::expression(sorte);
    QString text;
    switch (kind) {
    case PickedRight:
        QVERIFY(pupil::pick(box, goal));
        return;
    case PickedWrong: {
        const int row = (box->findText(goal) + 1 + draw(3)) % 4;
        QVERIFY(pupil::pick(box, box->itemText(row)));
        return;
    }
    case TypedEmpty:
        break;
    case TypedLong:
        text = QStringLiteral("est la moitié de ").repeated(10000 / 17 + 1).left(10000);
        break;
    case TypedNonLatin:
        text = QStringLiteral("Le carré de ΔЖ 平方 مربع ñ ß");
        break;
    case TypedEmoji:
        text = QStringLiteral("est le double de 😀👍🏽");
        break;
    case TypedControl:
        text = goal.left(3) + QStringLiteral("\t\x01\x1b\x7f\u200b\n") + goal.mid(3);
        break;
    case TypedOneCharChanged: {
        text = goal;
        const int at = draw(int(text.size()));
        text[at] = text[at] == u'x' ? u'y' : u'x';
        break;
    }
    case TypedExactly:
        text = goal;
        break;
    case TypedOtherCase:
        text = draw(2) ? goal.toUpper() : goal.left(1).toLower() + goal.mid(1);
        if (text == goal)
            text = goal.toUpper();
        break;
    case AnswerKinds:
        break;
    }

    // Select what the field holds, take it away, then type.
    QTest::keyClick(field(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field(), Qt::Key_Backspace);
    QCOMPARE(box->currentText(), QString());
    if (kind == TypedLong) {
        // One input event, as from pasting or an input method: a key event
        // per character would make the test, not the program, slow.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(field(), &press);
        QCOMPARE(box->currentText(), text);
    } else {
        pupil::type(field(), text);
    }
    if (kind == TypedExactly)
        QCOMPARE(box->currentText(), goal);
}

QString TestRandomSession::checkWindow() const
{
    auto *const valid = qt(Form1->valid);
    auto *const nouveau = qt(Form1->Nouveau);
    if (valid->isVisible() == nouveau->isVisible())
        return QStringLiteral("valid and Nouveau both %1").arg(valid->isVisible() ? "shown" : "hidden");
    if (valid->isVisible() != m_inSeries)
        return QStringLiteral("valid is %1 outside a series").arg(valid->isVisible() ? "shown" : "hidden");
    if (!qt(Form1->aide)->isVisible() || !qt(Form1->Label1)->isVisible())
        return QStringLiteral("aide or Label1 hidden");

    if (m_inSeries) {
        if (numero != m_question)
            return QStringLiteral("numero %1 at question %2").arg(numero).arg(m_question);
    } else if (numero != (m_seriesStarted ? 11 : m_numeroBefore)) {
        return QStringLiteral("numero %1 while waiting").arg(numero);
    }
    if (score != (m_seriesStarted ? m_right : m_scoreBefore))
        return QStringLiteral("score %1 after %2 right answers").arg(score).arg(m_right);

    const platform::qt::ComboBox *boxes[] = {qt(Form1->rep1), qt(Form1->rep2), qt(Form1->rep3)};
    int shown = 0;
    for (const platform::qt::ComboBox *box : boxes) {
        shown += box->isVisible();
        if (box->count() != 4)
            return QStringLiteral("%1 lists %2 entries").arg(box->objectName()).arg(box->count());
    }
    if (!m_seriesStarted) {
        // Nothing asked yet: the window as it opened.
        if (shown != 0 || qt(Form1->est)->isVisible() || sorte != m_sorteBefore)
            return QStringLiteral("a question before the first series");
        return {};
    }

    // A question is up, or the last one stays in view after its series.
    if (sorte < 1 || sorte > 12)
        return QStringLiteral("sorte %1").arg(sorte);
    if (!rules::allowedNumber(sorte, valeur) || valeurDouble != 2 * valeur || valeurCarre != valeur * valeur)
        return QStringLiteral("kind %1 with valeur %2, %3, %4").arg(sorte).arg(valeur).arg(valeurDouble).arg(valeurCarre);
    const int group = rules::groupOf(sorte) - 1;
    if (shown != 1 || !boxes[group]->isVisible())
        return QStringLiteral("%1 boxes shown for kind %2").arg(shown).arg(sorte);
    for (int other = 0; other < 3; ++other)
        if (other != group && !boxes[other]->currentText().isEmpty())
            return QStringLiteral("hidden %1 holds \"%2\"").arg(boxes[other]->objectName(), boxes[other]->currentText());
    if (qt(Form1->est)->isVisible() != (group == 2) || qt(Form1->est)->text() != QStringLiteral("est"))
        return QStringLiteral("est wrongly shown for kind %1").arg(sorte);

    const QString labels[] = {qt(Form1->nombre1)->text(), qt(Form1->nombre2)->text(),
                              qt(Form1->nombre3)->text(), qt(Form1->nombre4)->text()};
    const QStringList &wanted = rules::question(sorte, valeur).captions;
    for (int i = 0; i < 4; ++i)
        if (labels[i] != wanted[i])
            return QStringLiteral("kind %1, n %2: nombre%3 shows \"%4\", not \"%5\"")
                .arg(sorte).arg(valeur).arg(i + 1).arg(labels[i], wanted[i]);
    return {};
}

QString TestRandomSession::checkMessages(const QStringList &expectedTexts)
{
    const QStringList seen = m_reader->texts().mid(m_read);
    m_read = m_reader->messages.size();
    if (seen != expectedTexts)
        return QStringLiteral("messages [%1], expected [%2]")
            .arg(seen.join(QStringLiteral(" | ")), expectedTexts.join(QStringLiteral(" | ")));
    return {};
}

void TestRandomSession::session_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("actions");
    QTest::newRow("seed 1") << quint64(1) << 1000;
    QTest::newRow("seed 20250101") << quint64(20250101) << 1000;
}

void TestRandomSession::session()
{
    QFETCH(quint64, seed);
    QFETCH(int, actions);

    platform::setRandomSeed(seed);
    m_rng.seed(std::uint32_t(seed));
    pupil::MessageReader reader;
    m_reader = &reader;
    m_read = 0;
    m_seriesStarted = m_inSeries = false;
    m_question = m_right = 0;
    // The quiz's state outlives a window: a session after another one finds
    // the last series' values until its own first series.
    m_numeroBefore = numero;
    m_scoreBefore = score;
    m_sorteBefore = sorte;

    int series = 0;
    int judged[AnswerKinds] = {};
    int given = -1; // the last kind of answer given to the question shown
    QString failure = checkWindow();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    for (int action = 1; action <= actions; ++action) {
        QString what;
        QStringList messages;
        const int roll = draw(100);

        if (!m_inSeries && roll < 85) {
            what = QStringLiteral("Nouvelle série");
            click(qt(Form1->Nouveau));
            m_seriesStarted = m_inSeries = true;
            m_question = 1;
            m_right = 0;
            given = -1;
            if (!shownBox() || !shownBox()->currentText().isEmpty())
                failure = QStringLiteral("the first question's box is not shown empty");
        } else if (!m_inSeries || roll < 5) {
            what = QStringLiteral("Aide");
            messages << (m_inSeries ? rules::helpDuring : rules::helpWaiting);
            click(qt(Form1->aide));
        } else if (roll < 40) {
            // Judge what the shown box holds at this moment.
            const QString held = shownBox()->currentText();
            const int kind = sorte;
            what = QStringLiteral("Valider with \"%1\" for kind %2").arg(held.left(40)).arg(kind);
            const bool right = held == rules::expression(kind);
            if (right)
                messages << rules::rightAnswer;
            else
                messages << rules::correctedSentence(kind, valeur);
            m_right += right;
            if (given >= 0)
                ++judged[given];
            given = -1;
            if (m_question == 10) {
                messages << rules::endMessage(m_right);
                m_inSeries = false;
                ++series;
            } else {
                ++m_question;
            }
            click(qt(Form1->valid));
            if (m_inSeries && (!shownBox() || !shownBox()->currentText().isEmpty()))
                failure = QStringLiteral("the next question's box is not shown empty");
        } else if (roll < 45) {
            what = QStringLiteral("Enter in the field");
            QTest::keyClick(field(), Qt::Key_Return);
        } else {
            const auto kind = Answer(draw(AnswerKinds));
            what = QString::fromLatin1(answerNames[kind]);
            answer(kind);
            if (QTest::currentTestFailed())
                break;
            given = kind;
        }

        if (failure.isEmpty())
            failure = checkMessages(messages);
        if (failure.isEmpty())
            failure = checkWindow();
        QVERIFY2(failure.isEmpty(),
                 qPrintable(QStringLiteral("action %1 (%2): %3").arg(action).arg(what, failure)));
    }

    // Every kind of answer was judged at least once.
    for (int kind = 0; kind < AnswerKinds; ++kind)
        QVERIFY2(judged[kind] > 0, answerNames[kind]);
    QVERIFY(series > 10);
    qInfo("%d actions, %d series, %lld messages", actions, series, qlonglong(reader.messages.size()));
    m_reader = nullptr;
}

QTEST_MAIN(TestRandomSession)
#include "test_random_session.moc"
