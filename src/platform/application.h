// The application: creates the main window and runs until it is closed.
#pragma once

#include "form.h"

#include <QApplication>
#include <memory>

namespace platform {

class TApplication
{
public:
    // The program reads no arguments: only the program's path reaches Qt.
    explicit TApplication(char *programPath);
    ~TApplication();

    // Gives the program its desktop identity.
    void initialize();

    // The first window created becomes the main window; closing it ends run().
    template <class Form>
    void createForm(Form *&reference)
    {
        platform::createForm(reference);
        if (!m_mainForm)
            m_mainForm.reset(reference);
    }

    // Shows the main window, gives the program its icon, and runs until the
    // main window is closed.
    int run();

private:
    int m_argc = 1;
    char *m_argv[2];
    QApplication m_qt;
    std::unique_ptr<TForm> m_mainForm;
};

} // namespace platform
