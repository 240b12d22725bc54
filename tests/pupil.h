// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What the tests do as a pupil would: type into a field, and read and close
// the message boxes that the program opens.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace pupil {

// Types text character by character. QTest::keyClicks cannot send letters
// outside ASCII, so each key event carries its text itself.
inline void type(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the BMP (an emoji) is one key press.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Opens the box's list and clicks the entry that reads `entry`.
inline bool pick(QComboBox *box, const QString &entry)
{
    const int row = box->findText(entry, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (row < 0)
        return false;
    box->showPopup();
    QAbstractItemView *list = box->view();
    if (!QTest::qWaitForWindowExposed(list->window()))
        return false;
    const QPoint centre = list->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    return box->currentText() == entry;
}

// A message box as the pupil saw it.
struct Message
{
    QString title;
    QString text;
};

// Answers every message box that opens while it lives: records what it says,
// then, once the box takes an answer (a press right after it opened does
// not close it), lets `answer` close it (Enter by default). A box is modal,
// so the program waits inside it until the answer comes.
class MessageReader
{
public:
    using Answer = std::function<void(QMessageBox *)>;

    explicit MessageReader(Answer answer = pressEnter)
        : m_answer(std::move(answer))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { answerOpenBox(); });
        m_poll.start(1);
    }

    static void pressEnter(QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); }

    QList<Message> messages;

    QStringList texts() const
    {
        QStringList all;
        for (const Message &m : messages)
            all << m.text;
        return all;
    }

private:
    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_answering || !box->property("answering").toBool())
            return;
        m_answering = box;
        messages.append({box->windowTitle(), box->text()});
        m_answer(box);
        m_answering = nullptr;
    }

    Answer m_answer;
    QTimer m_poll;
    QMessageBox *m_answering = nullptr;
};

} // namespace pupil
