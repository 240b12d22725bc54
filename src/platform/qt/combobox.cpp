// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "combobox.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace platform::qt {

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    // Qt's own completer would give the typed letters the entry's case; the
    // platform's completion keeps the pupil's.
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

void ComboBox::appendItem(const QString &item)
{
    // Qt chooses the first entry of an empty list and shows it in the field.
    const QString text = currentText();
    const int chosen = currentIndex();
    addItem(item);
    setCurrentIndex(chosen);
    setEditText(text);
}

void ComboBox::complete(const QString &edited)
{
    if (m_completing || !m_completion)
        return;
    QLineEdit *field = lineEdit();
    const bool grewAtEnd = edited.size() > m_typed.size()
        && field->cursorPosition() == edited.size() && !field->hasSelectedText();
    if (!grewAtEnd)
        return;
    const QString completion = m_completion(edited);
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

} // namespace platform::qt
