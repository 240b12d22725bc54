// A program window laid out in fixed pixel positions.
//
// The window is a scroll area around its client area: the controls keep their
// place and size however the window is resized, and scroll bars appear when
// the window is made smaller than they need. When a message box that blocked
// it closes, the window becomes active again and the keyboard focus returns to
// the control that had it.
#pragma once

#include <QPoint>
#include <QScrollArea>

namespace platform {

class TForm : public QScrollArea
{
    Q_OBJECT
    Q_PROPERTY(QPoint designedPosition READ designedPosition WRITE setDesignedPosition)
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)

public:
    explicit TForm(QWidget *parent = nullptr);

    // Where the window's outer top-left corner opens on the screen.
    QPoint designedPosition() const { return m_designedPosition; }
    void setDesignedPosition(QPoint position);

    int fontPixelSize() const;
    void setFontPixelSize(int pixels);

    // Called once the window and all its controls are built: sizes the
    // scrollable area to the controls, then announces created().
    void create();

signals:
    void created();

protected:
    bool event(QEvent *event) override;

private:
    QPoint m_designedPosition;
};

// Builds a window of class Form into reference, then runs its creation event,
// as the application does for its main window.
template <class Form>
void createForm(Form *&reference)
{
    reference = new Form;
    reference->create();
}

} // namespace platform
