// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "form.h"

#include "failure.h"
#include "readingorder.h"

#include <algorithm>
#include <map>

namespace platform {

namespace {

// The form whose handler runs now; handlers never overlap, since a message
// box keeps every window from taking input.
TForm *runningForm = nullptr;

// How many message boxes are open: one, or none, since a box keeps the
// program from opening another until it is answered.
int openMessages = 0;

std::unique_ptr<TControl> buildControl(TForm &form, WindowView &window, const ControlLayout &layout)
{
    switch (layout.kind) {
    case ControlClass::Label:
        return std::make_unique<TLabel>(form, window, layout);
    case ControlClass::ComboBox:
        return std::make_unique<TComboBox>(form, window, layout);
    case ControlClass::Button:
        return std::make_unique<TButton>(form, window, layout);
    }
    return nullptr;
}

} // namespace

TForm::TForm(const FormLayout &layout, std::initializer_list<PublishedHandler> handlers)
    : m_layout(layout)
    , m_handlers(handlers)
    , m_window(frontEnd().createWindow(layout, *this))
{
    if (!layout.onCreate.empty())
        m_onCreate = resolve(layout.onCreate, layout.name);
    for (const ControlLayout &controlLayout : layout.controls) {
        if (find(controlLayout.name))
            fail("deux contrôles de la fenêtre " + String(layout.name) + " s'appellent « "
                 + String(controlLayout.name) + " ».");
        m_controls.push_back(buildControl(*this, *m_window, controlLayout));
        if (!controlLayout.onClick.empty()) {
            const auto *button = controlAs<const TButton>(m_controls.back().get());
            if (!button)
                fail("« " + String(controlLayout.name) + " » n'est pas un bouton : un clic n'y a pas de gestionnaire.");
            m_clicks.emplace_back(button, resolve(controlLayout.onClick, controlLayout.name));
        }
        // In tab order, those of one place in the layout's order. (Not
        // std::stable_sort: its code would weigh more in the web page's
        // program than the whole form, for a dozen controls.)
        if (TControl *const control = m_controls.back().get(); control->isTabStop()) {
            const auto place = std::upper_bound(m_tabStops.begin(), m_tabStops.end(), control,
                                                [](const TControl *a, const TControl *b) {
                                                    return a->layout().tabOrder < b->layout().tabOrder;
                                                });
            m_tabStops.insert(place, control);
        }
    }
}

TForm::~TForm()
{
    if (runningForm == this)
        runningForm = nullptr;
    // The controls go before the window that holds their views.
    m_controls.clear();
}

TControl *TForm::find(std::string_view name) const
{
    const auto found = std::find_if(m_controls.begin(), m_controls.end(),
                                    [&](const auto &control) { return control->layout().name == name; });
    return found == m_controls.end() ? nullptr : found->get();
}

TForm::Handler TForm::resolve(std::string_view name, std::string_view control) const
{
    const auto found = std::find_if(m_handlers.begin(), m_handlers.end(),
                                    [&](const PublishedHandler &entry) { return entry.name == name; });
    if (found == m_handlers.end() || !found->handler)
        fail("« " + String(control) + " » demande le gestionnaire « " + String(name)
             + " », que la fenêtre " + String(m_layout.name) + " n'a pas.");
    return found->handler;
}

void TForm::created()
{
    if (m_onCreate)
        run(m_onCreate);
}

void TForm::show()
{
    m_window->show();
    settle();
}

void TForm::clicked(const TButton &button)
{
    // A hidden button takes no click, whatever the front end let through.
    if (!button.visible())
        return;
    for (const auto &[bound, handler] : m_clicks) {
        if (bound == &button)
            run(handler);
    }
}

// Named in the web build's ASYNCIFY_ADD (src/platform/web/CMakeLists.txt):
// it calls the handler through a member pointer, which Asyncify does not
// follow on its own, and a handler may wait for a message box. The build
// fails if no function of this name is found.
void TForm::run(Handler handler)
{
    TForm *const outer = runningForm;
    const bool wasRunning = m_running;
    runningForm = this;
    m_running = true;
    (this->*handler)();
    m_running = wasRunning;
    runningForm = outer;
    if (!m_running)
        settle();
}

void TForm::shown(TControl &control)
{
    if (control.isTabStop())
        m_lastShown = &control;
    changed();
}

void TForm::changed()
{
    // A change that no handler makes is over once the program is done with
    // what it is doing now; a handler's is over when the handler returns.
    if (m_running || m_settlePending)
        return;
    m_settlePending = true;
    m_window->settleSoon();
}

void TForm::rememberFocus()
{
    TForm *form = runningForm;
    if (!form || form->m_focusBeforeMessage)
        return; // the score's box follows the judging one: the place is the first box's
    form->m_focusBeforeMessage = form->focused();
}

TForm::MessageOpen::MessageOpen()
{
    rememberFocus();
    ++openMessages;
}

TForm::MessageOpen::~MessageOpen()
{
    --openMessages;
}

TControl *TForm::focused() const
{
    const auto focused = std::find_if(m_tabStops.begin(), m_tabStops.end(),
                                      [](const TControl *control) { return control->view().hasFocus(); });
    return focused == m_tabStops.end() ? nullptr : *focused;
}

TControl *TForm::focusTarget() const
{
    if (m_lastShown && m_lastShown->visible())
        return m_lastShown;
    if (m_focusBeforeMessage && m_focusBeforeMessage->visible())
        return m_focusBeforeMessage;
    if (TControl *const control = focused(); control && control->visible())
        return control;
    const auto first = std::find_if(m_tabStops.begin(), m_tabStops.end(),
                                    [](const TControl *control) { return control->visible(); });
    return first == m_tabStops.end() ? nullptr : *first;
}

void TForm::settle()
{
    // A handler's change is over when the handler returns, whatever the
    // front end's loop runs meanwhile (a message box's): run() settles then.
    if (m_running)
        return;
    m_settlePending = false;
    describeBoxes();
    TControl *const target = focusTarget();
    // The control that the change names takes the focus; any other one is
    // left alone if it has it already.
    const bool named = target && (target == m_lastShown || target == m_focusBeforeMessage);
    m_lastShown = nullptr;
    m_focusBeforeMessage = nullptr;
    if (target && (named || !target->view().hasFocus()))
        target->view().setFocus();
}

ControlView *TForm::activated()
{
    // A box of the running handler has just closed: what the handler does
    // next decides, once it has returned.
    if (m_running)
        return nullptr;
    TControl *const target = focusTarget();
    return target ? &target->view() : nullptr;
}

ControlView *TForm::tabbed(bool forward)
{
    // From the focused control, even a hidden one that the toolkit has not
    // moved the focus from yet, to the next shown one.
    const auto count = static_cast<std::ptrdiff_t>(m_tabStops.size());
    std::ptrdiff_t at = std::find(m_tabStops.begin(), m_tabStops.end(), focused()) - m_tabStops.begin();
    if (at == count)
        at = forward ? count - 1 : 0;
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        TControl *const next = m_tabStops[static_cast<std::size_t>(((at + (forward ? step : -step)) % count + count) % count)];
        if (next->visible())
            return &next->view();
    }
    return nullptr;
}

bool TForm::closeRequested()
{
    return openMessages == 0;
}

void TForm::describeBoxes()
{
    for (const auto &control : m_controls) {
        auto *box = controlAs<TComboBox>(control.get());
        if (!box || !box->visible())
            continue;
        const String instruction(box->layout().accessibleDescription);
        const String sentence = sentenceAround(*box);
        if (sentence.empty())
            box->describe(instruction);
        else
            box->describe(instruction.empty() ? sentence : instruction + " : " + sentence);
    }
}

String TForm::sentenceAround(const TComboBox &box) const
{
    // The shown labels in the box's line, read from left to right; the box's
    // own place is a blank. The places are the layout's, the same on every
    // screen.
    const ControlLayout &line = box.layout();
    std::multimap<int, String> words;
    for (const auto &control : m_controls) {
        const auto *label = controlAs<const TLabel>(control.get());
        if (!label || !label->visible())
            continue;
        const ControlLayout &place = label->layout();
        String word = label->caption();
        word.erase(0, word.find_first_not_of(' '));
        word.erase(word.find_last_not_of(' ') + 1);
        if (!word.empty() && inOneLine(place, line))
            words.emplace(place.left, word);
    }
    if (words.empty())
        return {};
    words.emplace(line.left, "…");
    String sentence;
    for (const auto &[left, word] : words)
        sentence += (sentence.empty() ? "" : " ") + word;
    return sentence;
}

} // namespace platform
