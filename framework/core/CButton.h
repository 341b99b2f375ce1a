#pragma once
// A button of a dialog: push button, radio button, check box or group box.
#include "CWnd.h"

class CButton : public CWnd {
public:
    // BST_CHECKED or BST_UNCHECKED.
    int GetCheck() const;
    void SetCheck(int nCheck);
};
