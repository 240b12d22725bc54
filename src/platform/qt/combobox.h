// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A choice box on Qt: an editable QComboBox that reports to the platform
// each change the pupil makes to its field, an entry chosen from its list,
// and Enter and Esc in its field; it adds, after the pupil's own letters,
// the end that the platform offers (see platform::TComboBox).
#pragma once

#include "control.h"

#include <QComboBox>

namespace platform::qt {

class ComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString text READ currentText WRITE setFieldText)

public:
    ComboBox(QWidget *parent, ControlEvents &events);

    // Replaces the field's content; no entry stays chosen.
    void setFieldText(const QString &text);
    // Adds an entry at the end of the list, leaving the field as it is.
    void appendItem(const QString &item);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void edited(const QString &text);
    // Whether the field still shows the completion as the box put it in.
    bool showsCompletion() const;

    ControlEvents &m_events;
    // While the offered end goes in: the box's own change, not the pupil's.
    bool m_completing = false;
    // The end last added, and the field's text with it.
    QString m_completion;
    QString m_completed;
};

class ComboBoxView final : public View
{
public:
    ComboBoxView(QWidget *client, const ControlLayout &layout, ControlEvents &events);

    String text() const override { return box()->currentText().toStdString(); }
    void setText(const String &text) override { box()->setFieldText(toQString(text)); }
    void appendItem(const String &item) override { box()->appendItem(toQString(item)); }
    void setDescription(const String &description) override
    {
        box()->setAccessibleDescription(toQString(description));
    }

private:
    ComboBox *box() const { return static_cast<ComboBox *>(widget()); }
};

} // namespace platform::qt
