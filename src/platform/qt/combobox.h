// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A choice box on Qt: an editable QComboBox whose completion keeps the pupil's
// letters and whose Enter key changes nothing (see TComboBox).
//
// For a screen reader, a box that stands in a line of text describes itself
// with that line, its own place left blank ("16 … 4"), after the description
// that says what to do with it.
#pragma once

#include "platform/controls.h"

#include <QComboBox>

namespace platform::qt {

class ComboBox : public QComboBox, public TComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString text READ currentText WRITE setFieldText)

public:
    explicit ComboBox(QWidget *parent = nullptr);

    bool visible() const override { return !isHidden(); }
    void setVisible(bool visible) override { QComboBox::setVisible(visible); }

    String text() const override { return currentText().toStdString(); }
    void setText(const String &text) override { setFieldText(QString::fromStdString(text)); }
    void appendItem(const String &item) override;

    void setFieldText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void complete(const QString &edited);
    void describeLine();

    // What the pupil has typed, without the completion offered after it.
    QString m_typed;
    bool m_completing = false;

    // The description given to the box, and the one it shows with its line.
    QString m_instruction;
    QString m_described;
};

} // namespace platform::qt
