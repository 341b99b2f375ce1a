// SPDX-License-Identifier: MIT
#include "VirtualKey.h"

#include <Qt>

// Turns a Qt key code into a virtual-key code without keeping any state: ranges whose codes run in
// step are computed, and the remaining keys are matched one by one.
WORD AfxVirtualKeyFromQt(int qtKey)
{
    // Letters and digits share their codes with the upper-case characters.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return WORD(qtKey);
    // Qt numbers these keys without gaps, so the distance from F1 carries over: F5 gives 0x70 + 4
    // = 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return WORD(0x70 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return 0x09;
    // Qt tells the keypad's Enter from the main one; the shared code drops that difference.
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Menu: return 0x5D;
    // Key_Backtab, which Qt reports for Shift+Tab, also ends here, not at 0x09.
    default: return 0;
    }
}
