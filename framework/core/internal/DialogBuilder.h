// SPDX-License-Identifier: MIT
#pragma once
// Builds a dialog's window from its template: the controls placed absolutely from dialog units
// measured in the dialog's font, in template order, which is also the tab order of the controls
// with WS_TABSTOP; each control wrapped by an object of its class (CStatic, CEdit, CButton,
// CListBox) that carries its control id.
#include "DialogUnits.h"
#include "Resources.h"

#include <memory>
#include <vector>

class CFont;
class CWnd;
class DialogWindow;
class QWidget;

class DialogBuilder {
public:
    DialogBuilder(const DialogTemplate& dialogTemplate, CFont& font);

    // The window, owned by the owner's window when there is one; the control objects go to controls.
    DialogWindow* Build(QWidget* owner, std::vector<std::unique_ptr<CWnd>>& controls) const;

private:
    QWidget* MakeControl(const ControlTemplate& control, int group, QWidget* parent,
                         std::vector<std::unique_ptr<CWnd>>& controls) const;

    const DialogTemplate& m_template;
    CFont& m_font;
    DialogUnits m_units;
};
