// What the tests do as a pupil would: type into a field, and read and close
// the message boxes that the program opens.
#pragma once

#include <QApplication>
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
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// A message box as the pupil saw it.
struct Message
{
    QString title;
    QString text;
};

// Answers every message box that opens while it lives: records what it says,
// then lets `answer` close it (Enter by default). A box is modal, so the
// program waits inside it until the answer comes.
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
        if (!box || !box->isVisible() || box == m_answering)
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
