#include "application.h"

#include <QIcon>

namespace platform {

TApplication::TApplication(char *programPath)
    : m_argv{programPath, nullptr}
    , m_qt(m_argc, m_argv)
{
}

TApplication::~TApplication() = default;

void TApplication::initialize()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(ORMEL_APP_ID));
    QIcon icon;
    for (int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/ormel-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

int TApplication::run()
{
    if (m_mainForm)
        m_mainForm->show();
    return m_qt.exec();
}

} // namespace platform
