// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The main window as the tests open it, the Qt widgets behind its controls,
// and a way to put a chosen question on it.
#pragma once

#include "platform/qt/button.h"
#include "platform/qt/combobox.h"
#include "platform/qt/label.h"
#include "platform/qt/window.h"
#include "quiz/jeu.h"
#include "quiz_rules.h"

#include <QCoreApplication>
#include <QTest>

// The Qt widgets behind the window and its controls, as the pupil sees them.
inline platform::qt::Window *window()
{
    return static_cast<platform::qt::Window *>(&Form1->window());
}

inline platform::qt::Label *qt(const platform::TLabel *label)
{
    return static_cast<platform::qt::Label *>(platform::qt::widget(label->view()));
}

inline platform::qt::ComboBox *qt(const platform::TComboBox *box)
{
    return static_cast<platform::qt::ComboBox *>(platform::qt::widget(box->view()));
}

inline platform::qt::Button *qt(const platform::TButton *button)
{
    return static_cast<platform::qt::Button *>(platform::qt::widget(button->view()));
}

// Creates the window as the program does (FormCreate runs) and shows it.
[[nodiscard]] inline bool openMainWindow()
{
    platform::buildForm(Form1);
    Form1->show();
    return QTest::qWaitForWindowExposed(window());
}

inline void closeMainWindow()
{
    delete Form1;
    Form1 = nullptr;
}

// Puts the question (kind, n) on the window, as a series does after its draw,
// and lets the window settle as it does between two clicks.
inline void putQuestion(int kind, int n)
{
    effacer();
    setQuestion(kind, n);
    afficher();
    QCoreApplication::processEvents();
}

inline platform::qt::ComboBox *boxOfGroup(int group)
{
    return qt(group == 1 ? Form1->rep1 : group == 2 ? Form1->rep2 : Form1->rep3);
}

// The choice box shown, or none.
inline platform::qt::ComboBox *shownBox()
{
    for (int group = 1; group <= 3; ++group)
        if (boxOfGroup(group)->isVisible())
            return boxOfGroup(group);
    return nullptr;
}

// A click through the window system, the way a real one arrives: a click sent
// straight to a widget would pass by a modal box.
inline void clickThroughWindow(QWidget *control)
{
    QWidget *top = control->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, control->mapTo(top, control->rect().center()));
}
