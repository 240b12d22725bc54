// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The application object: it owns every window it creates, and closing the
// main window ends the program even while another window is open.
#include "platform/application.h"
#include "quiz/jeu.h"
#include "window.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

constexpr platform::ControlLayout otherControls[] = {
    {.kind = platform::ControlClass::Label, .name = "texte", .left = 8, .top = 8, .width = 80, .height = 23,
     .text = "Une autre fenêtre"},
};

// A second window, as a program might create after its main one.
class Other : public platform::TForm
{
public:
    static constexpr platform::FormLayout layout{
        .name = "Other", .caption = "Autre", .left = 40, .top = 40, .clientWidth = 200, .clientHeight = 100,
        .font = {.family = "Times New Roman", .pixelHeight = 21}, .controls = otherControls};

    Other() : TForm(layout, {}) {}
};

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void closingTheMainWindowEndsTheProgram();
};

void TestApplication::closingTheMainWindowEndsTheProgram()
{
    char program[] = "ormel";
    QPointer<QWidget> main;
    QPointer<QWidget> other;
    {
        platform::TApplication application(program);
        application.initialize();
        application.createForm(Form1);
        Other *second = nullptr;
        application.createForm(second);
        second->show();
        main = window();
        other = dynamic_cast<QWidget *>(&second->window());
        QVERIFY(main && other);

        // Once the program runs, the pupil closes the main window alone.
        QTimer::singleShot(0, main, [&] {
            QVERIFY(QTest::qWaitForWindowExposed(main));
            main->close();
        });
        QCOMPARE(application.run(), 0);
        QVERIFY(other); // still there until the application goes
    }
    // Every window the application created went with it.
    QVERIFY(!main);
    QVERIFY(!other);
    Form1 = nullptr;
}

QTEST_APPLESS_MAIN(TestApplication)
#include "test_application.moc"
