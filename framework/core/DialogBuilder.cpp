// SPDX-License-Identifier: MIT
#include "DialogBuilder.h"

#include "ButtonControls.h"
#include "CButton.h"
#include "CEdit.h"
#include "CFont.h"
#include "CListBox.h"
#include "CStatic.h"
#include "Cp932.h"
#include "DialogWindow.h"
#include "EditControl.h"
#include "ListBoxControl.h"
#include "StaticControl.h"

#include <cstdlib>

namespace {
// An icon control takes the size of a standard icon, whatever the template says.
constexpr QSize kIconSize(32, 32);

// Build uses this to choose the control that a label's mnemonic moves to, and MakeControl gives
// the three kinds excluded here the NoFocus policy.
bool TakesFocus(ControlKind kind)
{
    return kind != ControlKind::Static && kind != ControlKind::Icon && kind != ControlKind::GroupBox;
}

// An edit field, a list or a static control showing a value has no text that names it.
bool NeedsLabel(const ControlTemplate& control)
{
    // A static with text is itself a label, so it counts here only when its template text is
    // empty, as for a value filled in later. A button, radio button or check box carries its own
    // text and needs no label.
    return control.kind == ControlKind::Edit || control.kind == ControlKind::ListBox
           || (control.kind == ControlKind::Static && control.text[0] == '\0');
}

// Appends the wrapper last, so right after a call controls.back() wraps the widget just made;
// MakeControl relies on this when it sets the text. The vector owns the wrapper.
template <class Wrapper>
void Wrap(QWidget* widget, int id, CFont& font, std::vector<std::unique_ptr<CWnd>>& controls)
{
    auto wrapper = std::make_unique<Wrapper>();
    wrapper->Attach(widget);
    wrapper->SetDlgCtrlID(id);
    wrapper->SetFont(&font, FALSE);
    controls.push_back(std::move(wrapper));
}
} // namespace

// Template coordinates are converted with the metrics of this font, so the same template gives
// another pixel size with another font. A CFont without a handle is measured as Qt's default font.
DialogBuilder::DialogBuilder(const DialogTemplate& dialogTemplate, CFont& font)
    : m_template(dialogTemplate), m_font(font),
      m_units(DialogUnits::ForFont(font.GetSafeHandle() ? font.GetSafeHandle()->font : QFont()))
{
}

// Works in two passes. The first makes the controls in template order, so that made[i] always
// belongs to m_template.controls[i]; the second ties labels to controls further down the template,
// which must exist by then.
DialogWindow* DialogBuilder::Build(QWidget* owner, std::vector<std::unique_ptr<CWnd>>& controls) const
{
    auto* window = new DialogWindow(owner);
    if (HFONT font = m_font.GetSafeHandle())
        window->setFont(font->font);
    window->setWindowTitle(QString::fromUtf8(m_template.caption));
    window->setFixedSize(m_units.ToPixelsX(m_template.cx), m_units.ToPixelsY(m_template.cy));

    std::vector<QWidget*> made;
    std::vector<QWidget*> tabStops;
    int group = 0;
    for (const ControlTemplate& control : m_template.controls) {
        // A flagged control opens a group that runs up to the next flagged one: radio buttons
        // flagged, unflagged, unflagged and then a flagged button get 1, 1, 1, 2. Only radio
        // buttons use the number.
        if (control.style & WS_GROUP)
            ++group;
        QWidget* widget = MakeControl(control, group, window, controls);
        made.push_back(widget);
        if (control.style & WS_TABSTOP)
            tabStops.push_back(widget);
    }
    // Qt takes the tab order in pairs, so stops A, B, C are chained as A to B, then B to C.
    // Starting at 1 also makes an empty list or a single stop do nothing.
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1], tabStops[i]);

    for (std::size_t i = 0; i < made.size(); ++i) {
        // Icons are made as StaticControl too and pass this cast, which is why the naming step
        // below also tests the template's kind.
        auto* label = qobject_cast<StaticControl*>(made[i]);
        if (!label)
            continue;
        // A static text's mnemonic gives the focus to the next control that can take it.
        if (label->ProcessesPrefix() && QString::fromUtf8(m_template.controls[i].text).contains(u'&')) {
            // For "&Name:" followed by a group box and an edit field, the group box is skipped and
            // the edit field becomes the buddy.
            for (std::size_t k = i + 1; k < made.size(); ++k)
                if (TakesFocus(m_template.controls[k].kind)) {
                    label->SetBuddyControl(made[k]);
                    break;
                }
        }
        // A text names the controls after it that have none of their own, up to the one the
        // focus goes to, as a screen reader would ask for them.
        if (m_template.controls[i].kind == ControlKind::Static && !NeedsLabel(m_template.controls[i])) {
            // With a text followed by an empty static and two edit fields, the text names the
            // static and the first edit field, then stops. A button directly after the text ends
            // the loop at once.
            for (std::size_t k = i + 1; k < made.size() && NeedsLabel(m_template.controls[k]); ++k) {
                label->NameControl(made[k]);
                if (TakesFocus(m_template.controls[k].kind))
                    break;
            }
        }
        // A right-aligned text has its room on the left, up to its own right edge; others have it
        // on the right, up to the window's edge. At x 20 and width 100 in a window 300 wide, the
        // limit is 120 or 280.
        const bool right = label->alignment() & Qt::AlignRight;
        label->FitText(right ? label->x() + label->width() : window->width() - label->x());
        label->FitHeight();
    }
    return window;
}

QWidget* DialogBuilder::MakeControl(const ControlTemplate& control, int group, QWidget* parent,
                                    std::vector<std::unique_ptr<CWnd>>& controls) const
{
    QWidget* widget = nullptr;
    QRect place = m_units.ToPixels(control.x, control.y, control.cx, control.cy);
    switch (control.kind) {
    case ControlKind::Static:
        widget = new StaticControl(parent, control.style);
        Wrap<CStatic>(widget, control.id, m_font, controls);
        break;
    case ControlKind::Icon: {
        auto* icon = new StaticControl(parent, SS_NOPREFIX);
        // For an icon the template's text is the decimal number of its image, not something to
        // display, so the text step at the end leaves icons out.
        icon->ShowImage(AfxFindIcon(UINT(std::atoi(control.text))), kIconSize);
        place.setSize(kIconSize);
        widget = icon;
        Wrap<CStatic>(widget, control.id, m_font, controls);
        break;
    }
    case ControlKind::Edit:
        widget = new EditControl(parent);
        Wrap<CEdit>(widget, control.id, m_font, controls);
        break;
    case ControlKind::Button:
    case ControlKind::DefButton: {
        auto* button = new PushButtonControl(parent);
        // In a QDialog, an auto-default button answers Enter while it has the focus; the DefButton
        // answers when no such button has it.
        button->setAutoDefault(true);
        button->setDefault(control.kind == ControlKind::DefButton);
        widget = button;
        Wrap<CButton>(widget, control.id, m_font, controls);
        break;
    }
    case ControlKind::RadioButton:
        widget = new RadioButtonControl(parent, group);
        Wrap<CButton>(widget, control.id, m_font, controls);
        break;
    case ControlKind::CheckBox:
        widget = new CheckBoxControl(parent);
        Wrap<CButton>(widget, control.id, m_font, controls);
        break;
    case ControlKind::GroupBox:
        widget = new GroupBoxControl(parent);
        Wrap<CButton>(widget, control.id, m_font, controls);
        break;
    case ControlKind::ListBox:
        widget = new ListBoxControl(parent, control.style);
        Wrap<CListBox>(widget, control.id, m_font, controls);
        break;
    }
    // The steps from here on serve every kind, so each case above must set widget and call Wrap
    // exactly once.
    widget->setGeometry(place);
    // Without WS_TABSTOP a control still takes the focus from a mouse click, but the Tab key
    // passes over it.
    if (!TakesFocus(control.kind))
        widget->setFocusPolicy(Qt::NoFocus);
    else
        widget->setFocusPolicy((control.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    widget->setEnabled((control.style & WS_DISABLED) == 0);
    if (control.kind != ControlKind::Icon) {
        CString text;
        cp932::FromUnicode(QString::fromUtf8(control.text), text);
        controls.back()->SetWindowText(text);
    }
    return widget;
}
