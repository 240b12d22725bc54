// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What a screen reader finds in the window, through Qt's accessibility
// interfaces: every control with a name, a role and, where the role does not
// say it, a description of what to do; the number labels as they show; the
// sentence of a question told with its choice box; the entries and the
// pupil's text of the box; the text of every message.
#include "pupil.h"
#include "quiz_rules.h"
#include "test_data.h"
#include "window.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <utility>

namespace {

// What accessibility.json says of a control.
QJsonObject reading(const QString &control)
{
    return testdata::row(QStringLiteral("accessibility.json"), QStringLiteral("controls"), QStringLiteral("control"),
                         control);
}

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// What a screen reader is told of a field: each event of Qt's accessibility
// layer about it, as text (« inserted 1 pour double », « selection 1 13 »).
class FieldEvents
{
public:
    explicit FieldEvents(QObject *field)
    {
        s_field = field;
        s_told.clear();
        QAccessible::setActive(true);
        s_before = QAccessible::installUpdateHandler(&record);
    }
    ~FieldEvents()
    {
        QAccessible::installUpdateHandler(s_before);
        s_field = nullptr;
    }
    // What was told since the last call.
    QStringList take() { return std::exchange(s_told, {}); }

private:
    static void record(QAccessibleEvent *event)
    {
        if (event->object() != s_field)
            return;
        switch (event->type()) {
        case QAccessible::TextInserted: {
            const auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
            s_told << QStringLiteral("inserted %1 %2").arg(inserted->changePosition()).arg(inserted->textInserted());
            break;
        }
        case QAccessible::TextRemoved: {
            const auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
            s_told << QStringLiteral("removed %1 %2").arg(removed->changePosition()).arg(removed->textRemoved());
            break;
        }
        case QAccessible::TextUpdated: {
            const auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
            s_told << QStringLiteral("updated %1 %2 > %3")
                          .arg(updated->changePosition())
                          .arg(updated->textRemoved(), updated->textInserted());
            break;
        }
        case QAccessible::TextSelectionChanged: {
            const auto *selection = static_cast<QAccessibleTextSelectionEvent *>(event);
            s_told << QStringLiteral("selection %1 %2").arg(selection->selectionStart()).arg(selection->selectionEnd());
            break;
        }
        case QAccessible::TextCaretMoved:
            s_told << QStringLiteral("caret %1").arg(static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition());
            break;
        default:
            break;
        }
    }

    static inline QObject *s_field = nullptr;
    static inline QStringList s_told;
    static inline QAccessible::UpdateHandler s_before = nullptr;
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsHaveNamesAndRoles_data();
    void controlsHaveNamesAndRoles();
    void everyControlIsInTheWindowsTree();
    void numberLabelsReadAsTheyShow_data();
    void numberLabelsReadAsTheyShow();
    void choiceBoxTellsItsSentence_data();
    void choiceBoxTellsItsSentence();
    void choiceBoxReadsEntriesAndText_data();
    void choiceBoxReadsEntriesAndText();
    void messagesAreReadable_data();
    void messagesAreReadable();
    void completionIsToldAsText_data();
    void completionIsToldAsText();
};

void TestAccessibility::init()
{
    QVERIFY(openMainWindow());
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

void TestAccessibility::cleanup()
{
    closeMainWindow();
}

void TestAccessibility::controlsHaveNamesAndRoles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const QMap<QString, QAccessible::Role> roles{
        {"combobox", QAccessible::ComboBox}, {"button", QAccessible::Button}, {"text", QAccessible::StaticText}};
    // A label's text is its name: it must never be replaced by a fixed one.
    for (const QJsonValue &row : testdata::rows(QStringLiteral("accessibility.json"), QStringLiteral("controls"))) {
        const QString control = row["control"].toString();
        QTest::newRow(control.toUtf8().constData())
            << control << roles.value(row["role"].toString(), QAccessible::NoRole) << row["name"].toString()
            << row["description"].toString();
    }
}

void TestAccessibility::controlsHaveNamesAndRoles()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    // The boxes are read with their field empty, as every question shows them.
    qt(Form1->Nouveau)->click();
    QWidget *widget = window()->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *iface = accessible(widget);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // A shown box adds its sentence to what the description says.
    const QString read = iface->text(QAccessible::Description);
    if (description.isEmpty())
        QVERIFY2(read.isEmpty(), qPrintable(read));
    else
        QVERIFY2(read.startsWith(description), qPrintable(read));
    QCOMPARE(iface->state().focusable, role != QAccessible::StaticText);
    QCOMPARE(iface->state().invisible, !widget->isVisible());
}

void TestAccessibility::everyControlIsInTheWindowsTree()
{
    QAccessibleInterface *windowIface = accessible(window());
    const QJsonObject layout = testdata::file(QStringLiteral("layout.json"));
    QCOMPARE(windowIface->text(QAccessible::Name), layout["window"]["caption"].toString());

    // The controls stand side by side in the window's client area, in the
    // order of their creation, which is not the order of a sentence: that is
    // why a shown box tells its sentence itself.
    QAccessibleInterface *client = accessible(window()->widget());
    QVERIFY(client);
    QAccessibleInterface *up = client;
    while (up && up->object() != window())
        up = up->parent();
    QVERIFY2(up, "the client area is not below the window");

    QStringList children;
    for (int i = 0; i < client->childCount(); ++i) {
        QAccessibleInterface *child = client->child(i);
        QVERIFY(child);
        QCOMPARE(child->parent()->object(), window()->widget());
        QCOMPARE(client->indexOfChild(child), i);
        children << child->object()->objectName();
    }
    QStringList layoutOrder;
    for (const QJsonValue &control : layout["controls"].toArray())
        layoutOrder << control["name"].toString();
    QCOMPARE(children, layoutOrder);
}

void TestAccessibility::numberLabelsReadAsTheyShow_data()
{
    QTest::addColumn<int>("previousKind");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<bool>("estShown");

    QTest::newRow("group 1 after group 3") << 12 << 1 << -7 << QStringList{"-14", "-7", "", ""} << false;
    QTest::newRow("group 2 after group 2") << 6 << 8 << -3 << QStringList{"-3", "9", "", ""} << false;
    QTest::newRow("group 3 after group 1") << 4 << 12 << -20 << QStringList{"", "", "-20", "400"} << true;
    QTest::newRow("group 3 after group 3") << 10 << 11 << 20 << QStringList{"", "", "400", "20"} << true;
}

void TestAccessibility::numberLabelsReadAsTheyShow()
{
    QFETCH(int, previousKind);
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(QStringList, captions);
    QFETCH(bool, estShown);

    // The previous question's numbers must not linger where the labels are
    // now empty: the name is exactly the caption, the empty one included.
    putQuestion(previousKind, 13);
    putQuestion(kind, n);
    const platform::qt::Label *labels[] = {qt(Form1->nombre1), qt(Form1->nombre2), qt(Form1->nombre3), qt(Form1->nombre4)};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(labels[i]->text(), captions[i]);
        QAccessibleInterface *iface = accessible(const_cast<platform::qt::Label *>(labels[i]));
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->text(QAccessible::Name), captions[i]);
        QCOMPARE(iface->state().invisible, false);
    }
    QAccessibleInterface *est = accessible(qt(Form1->est));
    QCOMPARE(est->text(QAccessible::Name), QStringLiteral("est"));
    QCOMPARE(est->state().invisible, !estShown);
}

void TestAccessibility::choiceBoxTellsItsSentence_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("sentence");

    // The sentence in reading order, the box's place left blank.
    for (const QJsonValue &row : testdata::rows(QStringLiteral("accessibility.json"), QStringLiteral("sentences")))
        testdata::newRow(row) << row["kind"].toInt() << row["n"].toInt() << row["box"].toString()
                              << row["sentence"].toString();
}

void TestAccessibility::choiceBoxTellsItsSentence()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(QString, box);
    QFETCH(QString, sentence);

    // Another group's question first, so that no sentence is left over.
    putQuestion(kind < 9 ? 10 : 2, 6);
    putQuestion(kind, n);
    platform::qt::ComboBox *shown = shownBox();
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), box);
    const QString description = reading(box)["description"].toString() + QStringLiteral(" : ") + sentence;
    QCOMPARE(accessible(shown)->text(QAccessible::Description), description);

    // Still so when the focus comes to the box, whatever the pupil chose.
    shown->setCurrentIndex(2);
    shown->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), shown);
    QCOMPARE(accessible(shown)->text(QAccessible::Description), description);
}

void TestAccessibility::choiceBoxReadsEntriesAndText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");

    QTest::newRow("group 1, completed") << 2 << "est la m" << "est la moitié de";
    QTest::newRow("group 2, no entry") << 5 << "a pour triple" << "a pour triple";
    QTest::newRow("group 3, capitals kept") << 11 << "LA R" << "LA Racine carrée de";
}

void TestAccessibility::choiceBoxReadsEntriesAndText()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, text);

    putQuestion(kind, 5);
    platform::qt::ComboBox *box = shownBox();
    QVERIFY(box);
    QAccessibleInterface *iface = accessible(box);
    QCOMPARE(iface->text(QAccessible::Value), QString());

    // The list: the four expressions of the group, in order.
    QAccessibleInterface *list = iface->child(0);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QStringList entries;
    for (int i = 0; i < list->childCount(); ++i) {
        QCOMPARE(list->child(i)->role(), QAccessible::ListItem);
        entries << list->child(i)->text(QAccessible::Name);
    }
    const int first = 4 * (rules::groupOf(kind) - 1) + 1;
    QCOMPARE(entries, QStringList({rules::expression(first), rules::expression(first + 1), rules::expression(first + 2),
                                   rules::expression(first + 3)}));

    // The value is what the field holds: what the pupil typed, completed.
    box->setFocus(Qt::TabFocusReason);
    pupil::type(QApplication::focusWidget(), typed);
    QCOMPARE(box->currentText(), text);
    QCOMPARE(iface->text(QAccessible::Value), text);
    // A pick from the list reads the same way.
    box->setCurrentIndex(3);
    QCOMPARE(iface->text(QAccessible::Value), rules::expression(first + 3));
}

void TestAccessibility::messagesAreReadable_data()
{
    QTest::addColumn<bool>("inSeries");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("start");

    QTest::newRow("help while waiting") << false << "aide" << "Cliquez sur Nouvelle Série";
    QTest::newRow("help in a series") << true << "aide" << "Sélectionnez la bonne expression";
    QTest::newRow("judging") << true << "valid" << "Non, la phrase";
}

void TestAccessibility::messagesAreReadable()
{
    QFETCH(bool, inSeries);
    QFETCH(QString, button);
    QFETCH(QString, start);

    if (inSeries)
        qt(Form1->Nouveau)->click();
    QAccessible::Role role = QAccessible::NoRole;
    QString value;
    QString title;
    QStringList labels;
    pupil::MessageReader reader([&](QMessageBox *box) {
        QAccessibleInterface *iface = accessible(box);
        role = iface->role();
        value = iface->text(QAccessible::Value);
        title = iface->text(QAccessible::Name);
        for (int i = 0; i < iface->childCount(); ++i) {
            if (iface->child(i)->role() == QAccessible::StaticText)
                labels << iface->child(i)->text(QAccessible::Name);
        }
        pupil::MessageReader::pressEnter(box);
    });
    window()->findChild<QAbstractButton *>(button)->click();

    QCOMPARE(reader.messages.size(), 1);
    const pupil::Message shown = reader.messages.first();
    QVERIFY2(shown.text.startsWith(start), qPrintable(shown.text));
    // Read as an alert: its text as value and as a label inside, its title
    // as name.
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(value, shown.text);
    QVERIFY2(labels.contains(shown.text), qPrintable(labels.join(u'|')));
    QCOMPARE(title, shown.title);
}

void TestAccessibility::completionIsToldAsText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("told");

    // A screen reader that hears of the completion's selection speaks of it
    // at each letter, at End and at Tab: it is told of the text only.
    QTest::newRow("first completion, its end begins with a space")
        << 5 << "" << "a" << 0 << QStringList{"inserted 0 a", "inserted 1  pour double"};
    QTest::newRow("a letter over the completion") << 5 << "a" << " " << 0
                                                   << QStringList{"inserted 1  ", "inserted 2 pour double"};
    QTest::newRow("another completion") << 1 << "est l" << "a" << 0
                                        << QStringList{"inserted 5 a", "inserted 6  moitié de"};
    QTest::newRow("a letter that completes nothing") << 1 << "est le d" << "x" << 0 << QStringList{"inserted 8 x"};
    QTest::newRow("End takes the completion") << 1 << "est le d" << "" << int(Qt::Key_End) << QStringList{};
    QTest::newRow("Tab leaves it") << 1 << "est le d" << "" << int(Qt::Key_Tab) << QStringList{};
    // Once the completion has gone, the caret is the pupil's again.
    QTest::newRow("the caret moved after") << 5 << "ax" << "" << int(Qt::Key_Left) << QStringList{"caret 1"};
}

void TestAccessibility::completionIsToldAsText()
{
    QFETCH(int, kind);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QStringList, told);

    putQuestion(kind, 4);
    platform::qt::ComboBox *box = shownBox();
    QVERIFY(box);
    box->setFocus(Qt::TabFocusReason);
    FieldEvents events(box->lineEdit());
    if (!QAccessible::isActive())
        QSKIP("no accessibility layer on this platform: see test_accessibility_screen_reader");
    // The keys go where the keyboard's go: to the box, which hands them to
    // its field.
    pupil::type(QApplication::focusWidget(), before);
    events.take();
    if (key)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    else
        pupil::type(QApplication::focusWidget(), typed);
    QCOMPARE(events.take(), told);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
