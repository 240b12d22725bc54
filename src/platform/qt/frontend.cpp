// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "messagebox.h"
#include "window.h"

#include "platform/frontend.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace platform::qt {

namespace {

// The application's icon, with pictures from 16 to 256 pixels. Qt decodes a
// picture as soon as it is added to a QIcon; this engine adds them only when
// a window first asks for them, so that giving the application its icon costs
// nothing until a window shows it.
class ApplicationIconEngine final : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    // The pictures are built into the program: the icon is never empty.
    bool isNull() override { return false; }

    QIconEngine *clone() const override { return new ApplicationIconEngine(*this); }

private:
    const QIcon &icon()
    {
        if (m_icon.isNull()) {
            for (int size : {16, 32, 48, 256})
                m_icon.addFile(QStringLiteral(":/icons/ormel-%1.png").arg(size), QSize(size, size));
        }
        return m_icon;
    }

    QIcon m_icon;
};

// Qt gives up with an abort when no window system can be reached (no X
// server, no Wayland compositor, or no plugin for the one there is). The
// pupil or the teacher who started the program from a terminal gets a plain
// sentence instead, and the program ends with a failure status.
QtMessageHandler qtHandler = nullptr;

void giveUpWithoutWindowSystem(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (qtHandler)
            qtHandler(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    std::fputs("ormel : impossible d'ouvrir la fenêtre du programme : aucun affichage "
               "graphique utilisable (X11 ou Wayland) n'a été trouvé.\n",
               stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

class FrontEnd final : public platform::FrontEnd
{
public:
    void start(char *programPath) override
    {
        m_argv[0] = programPath;
        qtHandler = qInstallMessageHandler(giveUpWithoutWindowSystem);
        m_qt = std::make_unique<QApplication>(m_argc, m_argv);
        qInstallMessageHandler(qtHandler);
        // ORMEL speaks French whatever the desktop's language: what Qt shows
        // of its own (the field's context menu, names of keys, standard
        // buttons) comes from Qt's French translation. Without that file the
        // program runs all the same, with Qt's English.
        if (m_french.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_french);
        QGuiApplication::setDesktopFileName(QStringLiteral(ORMEL_APP_ID));
    }

    void stop() override { m_qt.reset(); }

    std::unique_ptr<WindowView> createWindow(const FormLayout &layout, WindowEvents &events) override
    {
        return std::make_unique<Window>(layout, events);
    }

    String programFile() const override { return QCoreApplication::applicationFilePath().toStdString(); }

    std::optional<int> run(WindowView &mainWindow) override
    {
        static_cast<Window &>(mainWindow).setEndsApplication(true);
        // The application's icon comes only now. Qt gives every window it
        // creates the application's icon first and its own one after, so an
        // icon given earlier would have its four pictures decoded and sent to
        // the X server before the main window appears. The map request itself
        // leaves only once the event loop runs, hence the deferred pictures:
        // the first window to show them is the first message box.
        QApplication::setWindowIcon(QIcon(new ApplicationIconEngine));
        return QApplication::exec();
    }

private:
    int m_argc = 1;
    char *m_argv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> m_qt;
    QTranslator m_french;
};

} // namespace platform::qt

namespace platform {

FrontEnd &frontEnd()
{
    static qt::FrontEnd frontEnd;
    return frontEnd;
}

void showMessageBox(const String &title, const String &text)
{
    qt::showMessageBox(QString::fromStdString(title), QString::fromStdString(text));
}

} // namespace platform
