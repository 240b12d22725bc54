// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "combobox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMultiMap>

namespace platform::qt {

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    // Qt's own completer would give the typed letters the entry's case; the
    // completion below keeps the pupil's.
    setCompleter(nullptr);
    lineEdit()->installEventFilter(this);
    // Whatever puts a text in the field (a choice from the list, the program)
    // makes it the base that further typing extends.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString &text) { m_typed = text; });
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::complete);
}

void ComboBox::setFieldText(const QString &text)
{
    setCurrentIndex(-1);
    setEditText(text);
}

void ComboBox::appendItem(const String &item)
{
    // Qt chooses the first entry of an empty list and shows it in the field.
    const QString text = currentText();
    const int chosen = currentIndex();
    addItem(QString::fromStdString(item));
    setCurrentIndex(chosen);
    setEditText(text);
}

void ComboBox::complete(const QString &edited)
{
    if (m_completing)
        return;
    QLineEdit *field = lineEdit();
    const bool grewAtEnd = edited.size() > m_typed.size()
        && field->cursorPosition() == edited.size() && !field->hasSelectedText();
    if (!grewAtEnd)
        return;
    const int entry = findText(edited, Qt::MatchStartsWith); // ignores letter case
    if (entry < 0)
        return;
    const QString completion = itemText(entry).mid(edited.size());
    if (completion.isEmpty())
        return;
    // Only the proposed end is added, after the pupil's letters, and selected
    // backwards: a screen reader reads the new words once, not the whole line.
    m_completing = true;
    field->insert(completion);
    field->cursorBackward(true, int(completion.size()));
    m_completing = false;
    m_typed = edited;
}

bool ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void ComboBox::showEvent(QShowEvent *event)
{
    QComboBox::showEvent(event);
    // Whoever shows the box may fill in its line just after; read the line
    // once they are done.
    QMetaObject::invokeMethod(this, &ComboBox::describeLine, Qt::QueuedConnection);
}

void ComboBox::focusInEvent(QFocusEvent *event)
{
    describeLine();
    QComboBox::focusInEvent(event);
}

void ComboBox::describeLine()
{
    // A description set from outside says what to do with the box.
    if (accessibleDescription() != m_described)
        m_instruction = accessibleDescription();

    // The line: the shown labels beside the box whose middle lies within its
    // height, read from left to right, with a blank at the box's place.
    QMultiMap<int, QString> line;
    if (QWidget *parent = parentWidget()) {
        for (const QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            const QString text = label->text().trimmed();
            const int middle = label->geometry().center().y();
            if (label->isVisibleTo(parent) && !text.isEmpty() && middle >= y() && middle < y() + height())
                line.insert(label->x(), text);
        }
    }
    m_described = m_instruction;
    if (!line.isEmpty()) {
        line.insert(x(), QStringLiteral("…"));
        const QString sentence = QStringList(line.values()).join(u' ');
        m_described = m_instruction.isEmpty() ? sentence : m_instruction + QStringLiteral(" : ") + sentence;
    }
    setAccessibleDescription(m_described);
}

} // namespace platform::qt
