// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A choice box on Qt: an editable QComboBox whose Enter key changes nothing,
// and whose completion adds, after the pupil's own letters, the end that the
// platform proposes (see platform::TComboBox).
#pragma once

#include <QComboBox>
#include <functional>

namespace platform::qt {

class ComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString text READ currentText WRITE setFieldText)

public:
    // The end to add after what was typed, or the empty text.
    using Completion = std::function<QString(const QString &typed)>;

    explicit ComboBox(QWidget *parent = nullptr);

    // Replaces the field's content; no entry stays chosen.
    void setFieldText(const QString &text);
    // Adds an entry at the end of the list, leaving the field as it is.
    void appendItem(const QString &item);
    void setCompletion(Completion completion) { m_completion = std::move(completion); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void complete(const QString &edited);

    Completion m_completion;
    // What the pupil has typed, without the completion offered after it.
    QString m_typed;
    bool m_completing = false;
};

} // namespace platform::qt
