// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "combobox.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace platform::qt {

ComboBox::ComboBox(QWidget *parent, ControlEvents &events)
    : QComboBox(parent)
    , m_events(events)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    // Qt's own completer would give the typed letters the entry's case; the
    // platform's completion keeps the pupil's.
    setCompleter(nullptr);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::edited);
    // A choice from the list, with the mouse, the arrow keys or the wheel.
    connect(this, &QComboBox::activated, this,
            [this] { m_events.edited(currentText().toStdString(), false); });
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

void ComboBox::edited(const QString &text)
{
    if (m_completing)
        return;
    QLineEdit *field = lineEdit();
    const bool atEnd = field->cursorPosition() == text.size() && !field->hasSelectedText();
    const QString end = toQString(m_events.edited(text.toStdString(), atEnd));
    if (end.isEmpty())
        return;
    m_completing = true;
    field->insert(end);
    field->cursorBackward(true, int(end.size()));
    m_completing = false;
}

bool ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    // The list, when open, has the keyboard: these keys are the closed
    // field's.
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_events.fieldKey(Key::Enter))
            return true;
        if (key == Qt::Key_Escape && m_events.fieldKey(Key::Escape))
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

ComboBoxView::ComboBoxView(QWidget *client, const ControlLayout &layout, ControlEvents &events)
    : View(new ComboBox(client, events))
{
    box()->setFieldText(toQString(layout.text));
}

} // namespace platform::qt
