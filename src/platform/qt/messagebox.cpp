// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "platform/messagebox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace platform {

String titleFromProgramFile(const String &path)
{
    QString name = QFileInfo(QString::fromStdString(path)).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return (name.left(1) + name.mid(1).toLower()).toStdString();
}

void showMessage(const String &text)
{
    // No parent: the box opens in the middle of the screen, not of the window.
    QMessageBox box(QMessageBox::NoIcon,
                    QString::fromStdString(titleFromProgramFile(
                        QCoreApplication::applicationFilePath().toStdString())),
                    QString::fromStdString(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace platform
