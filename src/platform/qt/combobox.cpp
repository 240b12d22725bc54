// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "combobox.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>

#include <optional>

namespace platform::qt {

namespace {

// The completion is the box's offer, shown selected so that the next letter
// replaces it. A screen reader told of that selection takes it for the
// pupil's own and speaks of it at every turn: Orca notes it as it reads the
// completion, then says « La sélection a été supprimée. » at each letter
// typed over it, and « Texte désélectionné » and « vide » at End or Tab.
// While a hold lives, a screen reader is told neither of the field's caret
// moves and selection changes nor of the completion's removal (when one is
// given): only of the letters and of the completion put in, which it reads.
// Qt hands its accessibility events to no one else: only an update handler
// of its own, installed meanwhile, sees them all.
class ScreenReaderHold
{
public:
    ScreenReaderHold(const QObject *field, const QString &completion)
        : m_field(field)
        , m_completion(completion)
        , m_outer(s_innermost)
    {
        if (!m_outer)
            s_before = QAccessible::installUpdateHandler(&pass);
        s_innermost = this;
    }
    ~ScreenReaderHold()
    {
        s_innermost = m_outer;
        if (!m_outer)
            QAccessible::installUpdateHandler(s_before);
    }
    ScreenReaderHold(const ScreenReaderHold &) = delete;
    ScreenReaderHold &operator=(const ScreenReaderHold &) = delete;

private:
    bool holds(QAccessibleEvent *event) const
    {
        if (event->object() != m_field)
            return false;
        switch (event->type()) {
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
            return true;
        case QAccessible::TextRemoved:
            return !m_completion.isEmpty()
                   && static_cast<QAccessibleTextRemoveEvent *>(event)->textRemoved() == m_completion;
        default:
            return false;
        }
    }

    static void pass(QAccessibleEvent *event)
    {
        for (const ScreenReaderHold *hold = s_innermost; hold; hold = hold->m_outer)
            if (hold->holds(event))
                return;
        if (s_before) {
            s_before(event);
            return;
        }
        // With no handler, Qt hands the event to the platform's
        // accessibility bridge itself.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(&pass);
    }

    const QObject *m_field;
    QString m_completion;
    const ScreenReaderHold *m_outer;
    static inline const ScreenReaderHold *s_innermost = nullptr;
    static inline QAccessible::UpdateHandler s_before = nullptr;
};

// What ends the completion shown: a letter typed over it, End, which takes
// it, or the focus going.
bool endsCompletion(const QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (key->key() == Qt::Key_End)
        return key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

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
    {
        const ScreenReaderHold held(field, QString());
        field->insert(end);
        field->cursorBackward(true, int(end.size()));
    }
    m_completing = false;
    m_completion = end;
    m_completed = field->text();
}

bool ComboBox::showsCompletion() const
{
    const QLineEdit *field = lineEdit();
    return !m_completion.isEmpty() && field->text() == m_completed && field->selectedText() == m_completion
           && field->selectionEnd() == int(m_completed.size());
}

// The box has the keyboard focus and hands its keys and its loss of focus
// to the field: the field handles the one that ends the completion shown
// with the screen reader held off.
bool ComboBox::event(QEvent *event)
{
    std::optional<ScreenReaderHold> held;
    if (endsCompletion(event) && showsCompletion())
        held.emplace(lineEdit(), m_completion);
    return QComboBox::event(event);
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
