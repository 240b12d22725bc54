// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What Qt shows of its own is French, whatever language the desktop speaks:
// the menu that a right click opens on the field of a choice box.
#include "platform/application.h"
#include "quiz/jeu.h"
#include "window.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

class TestFrench : public QObject
{
    Q_OBJECT

private slots:
    void fieldMenuIsFrench_data();
    void fieldMenuIsFrench();
};

void TestFrench::fieldMenuIsFrench_data()
{
    QTest::addColumn<QByteArray>("language");

    QTest::newRow("none") << QByteArray("C");
    QTest::newRow("English") << QByteArray("en_US.UTF-8");
    QTest::newRow("German") << QByteArray("de_DE.UTF-8");
    QTest::newRow("French") << QByteArray("fr_FR.UTF-8");
}

void TestFrench::fieldMenuIsFrench()
{
    QFETCH(QByteArray, language);

    // The desktop's language, as the program finds it when it starts.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANGUAGE");
    qputenv("LANG", language);

    char program[] = "ormel";
    QStringList entries;
    {
        platform::TApplication application(program);
        application.initialize();
        application.createForm(Form1);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        qt(Form1->Nouveau)->click();
        QLineEdit *field = shownBox()->lineEdit();

        // A right click through the window system, as the pupil's mouse sends it.
        const QPoint at = field->mapTo(window(), field->rect().center());
        QTest::mouseClick(window()->windowHandle(), Qt::RightButton, {}, at);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text().section(u'\t', 0, 0).remove(u'&');
        }
        menu->close();
    }
    Form1 = nullptr;

    QCOMPARE(entries, QStringList({"Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer",
                                   "Tout sélectionner"}));
}

QTEST_APPLESS_MAIN(TestFrench)
#include "test_french.moc"
