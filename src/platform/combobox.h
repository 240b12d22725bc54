// A drop-down list of entries with a text field the pupil may also type into.
//
// It keeps its entries in the order they were added and has no entry chosen
// until the pupil chooses one. Typing at the end of the field completes it from
// the first entry that begins with what was typed, whatever the letter case,
// while the typed letters keep their own. Enter in the field neither adds an
// entry nor changes the text: the field holds exactly what the pupil chose or
// typed.
//
// For a screen reader, a box that stands in a line of text describes itself
// with that line, its own place left blank ("16 … 4"), after the description
// that says what to do with it.
#pragma once

#include "strings.h"

#include <QComboBox>

namespace platform {

class TComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)

public:
    explicit TComboBox(QWidget *parent = nullptr);

    // The field's content: the entry chosen, or what was typed.
    String text() const { return currentText(); }
    // Replaces the field's content; no entry stays chosen. The list stays.
    void setText(const String &text);

    // Adds an entry at the end of the list, leaving the field as it is.
    void appendItem(const String &item);

    bool visible() const { return !isHidden(); }

    int fontPixelSize() const;
    void setFontPixelSize(int pixels);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void complete(const QString &edited);
    void describeLine();

    // What the pupil has typed, without the completion offered after it.
    QString m_typed;

    // The description given to the box, and the one it shows with its line.
    QString m_instruction;
    QString m_described;
};

} // namespace platform
