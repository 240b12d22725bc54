#include "messagebox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace platform {

String titleFromProgramFile(const String &path)
{
    QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

void showMessage(const String &text)
{
    // No parent: the box opens in the middle of the screen, not of the window.
    QMessageBox box(QMessageBox::NoIcon,
                    titleFromProgramFile(QCoreApplication::applicationFilePath()),
                    text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace platform
