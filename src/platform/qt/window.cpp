// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "window.h"

#include "button.h"
#include "combobox.h"
#include "label.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace platform::qt {

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString toQString(const String &text)
{
    return QString::fromStdString(text);
}

// Fonts are given by the pixel height of their characters, so that the window
// keeps its proportions whatever the screen's resolution: Qt turns logical
// pixels into device pixels on a high-density screen.
QFont toQFont(const Font &font)
{
    QFont result(toQString(font.family));
    result.setPixelSize(font.pixelHeight);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

// A control's widget as the platform sees it. The widget belongs to the
// window's client area; the view only speaks to it while it lives.
class View : public ControlView
{
public:
    explicit View(QWidget *widget)
        : m_widget(widget)
    {
    }

    ~View() override { delete m_widget; }

    QWidget *widget() const { return m_widget; }

    void setVisible(bool visible) override { m_widget->setVisible(visible); }
    // The control that has the keyboard whenever the window is active.
    bool hasFocus() const override { return m_widget->window()->focusWidget() == m_widget; }
    void setFocus() override { m_widget->setFocus(Qt::OtherFocusReason); }

private:
    QPointer<QWidget> m_widget;
};

class LabelView final : public View
{
public:
    explicit LabelView(Label *label)
        : View(label)
    {
    }

    void setCaption(const String &caption) override
    {
        static_cast<Label *>(widget())->setCaption(toQString(caption));
    }
};

class ComboBoxView final : public View
{
public:
    ComboBoxView(ComboBox *box, ControlEvents &events)
        : View(box)
    {
        box->setCompletion([&events](const QString &typed) {
            return toQString(events.completion(typed.toStdString()));
        });
    }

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

class ButtonView final : public View
{
public:
    ButtonView(Button *button, ControlEvents &events)
        : View(button)
    {
        QObject::connect(button, &QAbstractButton::clicked, button, [&events] { events.clicked(); });
    }
};

} // namespace

Window::Window(const FormLayout &layout, WindowEvents &events)
    : m_layout(layout)
    , m_events(events)
    , m_client(new QWidget)
{
    setObjectName(toQString(layout.name));
    setWindowTitle(toQString(layout.caption));
    setWindowIcon(QIcon(QStringLiteral(":/icons/ormel-48.png")));
    setFont(toQFont(layout.font));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The scroll area is only the window's frame: the focus goes to the
    // controls inside it.
    setFocusPolicy(Qt::NoFocus);
    resize(layout.clientWidth, layout.clientHeight);
    m_client->setObjectName(QStringLiteral("clientArea"));
    setWidget(m_client);
}

std::unique_ptr<ControlView> Window::addControl(const ControlLayout &layout, ControlEvents &events)
{
    QWidget *widget = nullptr;
    std::unique_ptr<ControlView> view;
    switch (layout.kind) {
    case ControlClass::Label: {
        auto *label = new Label(m_client);
        // The caption at start is shown in the laid-out size, which a
        // caption set later replaces.
        label->setText(toQString(layout.text));
        label->setWordWrap(layout.wordWrap);
        widget = label;
        view = std::make_unique<LabelView>(label);
        break;
    }
    case ControlClass::ComboBox: {
        auto *box = new ComboBox(m_client);
        box->setFieldText(toQString(layout.text));
        widget = box;
        view = std::make_unique<ComboBoxView>(box, events);
        break;
    }
    case ControlClass::Button: {
        auto *button = new Button(m_client);
        button->setText(toQString(layout.text));
        widget = button;
        view = std::make_unique<ButtonView>(button, events);
        break;
    }
    }
    widget->setObjectName(toQString(layout.name));
    widget->setGeometry(layout.left, layout.top, layout.width, layout.height);
    if (layout.font)
        widget->setFont(toQFont(*layout.font));
    // Shown or hidden explicitly, so that showing the window later does not
    // count as showing its controls one by one.
    widget->setVisible(layout.visible);
    if (!layout.accessibleName.empty())
        widget->setAccessibleName(toQString(layout.accessibleName));
    if (!layout.accessibleDescription.empty())
        widget->setAccessibleDescription(toQString(layout.accessibleDescription));
    if (layout.tabOrder >= 0) {
        const auto place = std::upper_bound(m_tabStops.begin(), m_tabStops.end(), layout.tabOrder,
                                            [](int order, const auto &stop) { return order < stop.first; });
        m_tabStops.emplace(place, layout.tabOrder, widget);
    }
    // Hidden controls count too: the scroll range must not change when a
    // question shows another choice box.
    m_client->setMinimumSize(m_client->minimumSize().expandedTo(
        QSize(widget->geometry().right() + 1, widget->geometry().bottom() + 1)));
    return view;
}

void Window::show()
{
    for (std::size_t i = 1; i < m_tabStops.size(); ++i)
        QWidget::setTabOrder(m_tabStops[i - 1].second, m_tabStops[i].second);
    // The layout's place, unless the window would not fit on the screen there
    // (a dense screen makes it larger).
    // The window manager's frame is not known before it has framed the
    // window: the layout's stands in for it. Qt's headless platform draws none.
    const bool framed = QGuiApplication::platformName() != QLatin1String("offscreen");
    Rect place{m_layout.left, m_layout.top,
               m_layout.clientWidth + (framed ? m_layout.frameLeft + m_layout.frameRight : 0),
               m_layout.clientHeight + (framed ? m_layout.frameTop + m_layout.frameBottom : 0)};
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        place = placeOnScreen(place, {area.x(), area.y(), area.width(), area.height()});
    }
    move(place.left, place.top);
    QScrollArea::show();
}

void Window::settleSoon()
{
    if (m_settlePending)
        return;
    m_settlePending = true;
    QMetaObject::invokeMethod(this, [this] {
        m_settlePending = false;
        m_events.settle();
    }, Qt::QueuedConnection);
}

bool Window::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowUnblocked:
        // Not every desktop hands the activation back to the window that a
        // closed box blocked; without it no control would have the focus, and
        // a pupil on the keyboard could not go on. Asked once the handler has
        // had its turn: when it opens another box at once (the score after
        // the last verdict), that box is the one to be active, and a screen
        // reader must hear it rather than the window flashing by.
        QMetaObject::invokeMethod(this, [this] {
            if (isVisible() && !isMinimized() && !QApplication::activeModalWidget())
                activateWindow();
        }, Qt::QueuedConnection);
        break;
    case QEvent::WindowActivate:
        // A click on the blocked window makes it active under some Wayland
        // compositors, and the keys would then go nowhere: the box asks for
        // the activation back (a compositor may refuse: sway, by default,
        // only marks the box urgent). X11 window managers keep it on the box
        // themselves. Qt asks for the window's own activation meanwhile: the
        // box asks last.
        if (QWidget *box = QApplication::activeModalWidget(); box && box != this)
            QMetaObject::invokeMethod(box, [box] { box->activateWindow(); }, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QScrollArea::event(event);
}

bool Window::focusNextPrevChild(bool next)
{
    // Qt moves the focus on to the next control in the chain as soon as the
    // focused one is hidden, before the change is over and whatever the
    // change then shows: the platform settles it once, afterwards.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused) && !focused->isVisible()) {
        settleSoon();
        return true;
    }
    return QScrollArea::focusNextPrevChild(next);
}

void Window::closeEvent(QCloseEvent *event)
{
    // The pupil answers the open box first: the window stays until then, on
    // every desktop (X11 window managers hold the request back themselves;
    // Wayland compositors pass it on).
    if (QWidget *box = QApplication::activeModalWidget(); box && box != this) {
        event->ignore();
        box->activateWindow();
        return;
    }
    QScrollArea::closeEvent(event);
    if (event->isAccepted() && m_endsApplication)
        QCoreApplication::quit();
}

QWidget *widget(const ControlView &view)
{
    return static_cast<const View &>(view).widget();
}

} // namespace platform::qt
