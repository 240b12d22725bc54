// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What the program's message boxes say of the presses they take, read by the
// tests that drive the program from outside: a box takes no press right after
// it has opened, and says on its log (the category ormel.messagebox) once it
// takes one, and each press that came too early.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdint>

namespace boxlog {

// The program started with this environment logs its boxes' presses.
inline void enable(QProcessEnvironment &environment)
{
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("ormel.messagebox.debug=true"));
}

// The program's standard error, as read so far.
class Log
{
public:
    explicit Log(QProcess &program)
        : m_program(program)
    {
    }

    // Whether the box, an X window, takes a press now.
    bool answering(std::uint32_t box) { return says(QByteArray::number(box) + " answering"); }

    // How many presses the box has refused.
    qsizetype refused(std::uint32_t box)
    {
        read();
        return m_text.count("window " + QByteArray::number(box) + " refused a press");
    }

    // A new run of the program, whose windows may have the ids of the last
    // one's.
    void clear()
    {
        read();
        m_text.clear();
    }

private:
    bool says(const QByteArray &line)
    {
        read();
        return m_text.contains("window " + line);
    }

    void read()
    {
        m_program.waitForReadyRead(1);
        m_text += m_program.readAllStandardError();
    }

    QProcess &m_program;
    QByteArray m_text;
};

} // namespace boxlog
