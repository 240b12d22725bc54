// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The choice box: a list in the order given, nothing chosen at start,
// completion that keeps the pupil's letters, Enter that changes nothing, and
// every entry whole in the field (ctest runs that again at 150 % and 200 %).
#include "pupil.h"
#include "quiz_rules.h"
#include "test_data.h"
#include "window.h"

#include <QLineEdit>
#include <QTest>

class TestComboBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addingEntriesKeepsTheField();
    void completesFromTheFirstMatchingEntry_data();
    void completesFromTheFirstMatchingEntry();
    void deletingDoesNotCompleteAgain();
    void enterChangesNeitherListNorText_data();
    void enterChangesNeitherListNorText();
    void emptyingClearsTheChoice();
    void everyEntryShowsWhole_data();
    void everyEntryShowsWhole();

private:
    // Shows the box of a group, emptied, as a question of that group does.
    void fill(int group);
    QLineEdit *field() const { return m_box->lineEdit(); }
    // Where the field draws its caret, as it tells an input method; it
    // scrolls its text as it paints it.
    int caretX() const
    {
        field()->repaint();
        return field()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    }

    platform::qt::ComboBox *m_box = nullptr;
};

void TestComboBox::init()
{
    QVERIFY(openMainWindow());
    m_box = boxOfGroup(1);
}

void TestComboBox::cleanup()
{
    closeMainWindow();
}

void TestComboBox::fill(int group)
{
    putQuestion(4 * group, 5);
    m_box = boxOfGroup(group);
    QVERIFY(m_box->isVisible());
    QCOMPARE(m_box->currentText(), QString());
}

void TestComboBox::addingEntriesKeepsTheField()
{
    // The window has filled its boxes; the first keeps its blank.
    QCOMPARE(m_box->count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(m_box->itemText(i), rules::expression(i + 1));
    QCOMPARE(m_box->currentIndex(), -1);
    QCOMPARE(m_box->currentText(), QStringLiteral(" "));
}

void TestComboBox::completesFromTheFirstMatchingEntry_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("offered");

    // The pupil types with keys: a text that no key types is for the rule's
    // own tests (tests/core).
    for (const QJsonValue &row : testdata::rows(QStringLiteral("completion.json")))
        if (row["fromTheKeyboard"].toBool(true))
            testdata::newRow(row) << row["group"].toInt() << row["typed"].toString() << row["text"].toString()
                                  << row["offered"].toString();
}

void TestComboBox::completesFromTheFirstMatchingEntry()
{
    QFETCH(int, group);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, offered);

    fill(group);
    pupil::type(field(), typed);
    QCOMPARE(m_box->currentText(), text);
    QCOMPARE(field()->selectedText(), offered);
    QCOMPARE(m_box->currentIndex(), -1);
}

void TestComboBox::deletingDoesNotCompleteAgain()
{
    fill(1);
    pupil::type(field(), QStringLiteral("est le c"));
    QCOMPARE(m_box->currentText(), rules::expression(4));
    QTest::keyClick(field(), Qt::Key_Backspace); // takes the offered part away
    QCOMPARE(m_box->currentText(), QStringLiteral("est le c"));
    QTest::keyClick(field(), Qt::Key_Backspace);
    QCOMPARE(m_box->currentText(), QStringLiteral("est le "));
    pupil::type(field(), QStringLiteral("d"));
    QCOMPARE(m_box->currentText(), rules::expression(1));
}

void TestComboBox::enterChangesNeitherListNorText_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    for (const QJsonValue &row : testdata::rows(QStringLiteral("enter.json")))
        testdata::newRow(row) << row["group"].toInt() << row["typed"].toString() << row["text"].toString();
}

void TestComboBox::enterChangesNeitherListNorText()
{
    QFETCH(int, group);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    fill(group);
    pupil::type(field(), typed);
    QCOMPARE(m_box->currentText(), typed);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(field(), key);
    QCOMPARE(m_box->currentText(), text);
    QCOMPARE(m_box->count(), 4);
    QCOMPARE(m_box->currentIndex(), -1);
}

void TestComboBox::emptyingClearsTheChoice()
{
    fill(1);
    m_box->setCurrentIndex(1); // as a pick from the list does
    QCOMPARE(m_box->currentText(), rules::expression(2));
    Form1->rep1->setText("");
    QCOMPARE(m_box->currentText(), QString());
    QCOMPARE(m_box->currentIndex(), -1);
    QCOMPARE(m_box->count(), 4);
    // Typing afterwards starts afresh.
    pupil::type(field(), QStringLiteral("est la m"));
    QCOMPARE(m_box->currentText(), rules::expression(2));
}

void TestComboBox::everyEntryShowsWhole_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 1; kind <= 12; ++kind)
        QTest::newRow(rules::expression(kind).toUtf8().constData()) << kind;
}

// Picked from the list, the entry shows from its first letter to its last,
// with the focus in the field and once it has left: a field narrower than
// its text would scroll it, and the caret after the last letter would stand
// nearer the first than the text is long.
void TestComboBox::everyEntryShowsWhole()
{
    QFETCH(int, kind);
    const QString entry = rules::expression(kind);
    fill(rules::groupOf(kind));
    // The screen's scale that ctest asks for is the one the field is drawn at.
    QCOMPARE(field()->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
    QVERIFY(pupil::pick(m_box, entry));
    QTRY_VERIFY(field()->hasFocus());
    QCOMPARE(field()->cursorPosition(), entry.size());
    const int end = caretX();
    QVERIFY2(end < field()->width(), qPrintable(QStringLiteral("end at %1 of %2").arg(end).arg(field()->width())));

    QTest::keyClick(field(), Qt::Key_Tab);
    QTRY_VERIFY(qt(Form1->valid)->hasFocus());
    QCOMPARE(caretX(), end);

    field()->home(false);
    const int start = caretX();
    const int length = field()->fontMetrics().horizontalAdvance(entry);
    QVERIFY2(start >= 0 && std::abs(end - start - length) <= 1,
             qPrintable(QStringLiteral("from %1 to %2 in a field %3 wide, for a text %4 long")
                            .arg(start).arg(end).arg(field()->width()).arg(length)));
}

QTEST_MAIN(TestComboBox)
#include "test_combobox.moc"
