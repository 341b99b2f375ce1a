// SPDX-License-Identifier: MIT
#pragma once
// The frame's accelerator table. A key of the table pressed anywhere in the frame's window is taken
// by the frame: its command runs when it is enabled, and the key never reaches the focused widget,
// also when the command is disabled or has no handler.
#include "Resources.h"

#include <QObject>

#include <vector>

class CFrameWnd;
class QKeyEvent;
class QWidget;

class AcceleratorFilter : public QObject {
public:
    AcceleratorFilter(CFrameWnd* frame, std::span<const AcceleratorResource> table);
    ~AcceleratorFilter() override;

    // The command of the key, or 0 when the table has none.
    UINT CommandOf(const QKeyEvent* key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Entry {
        int key;
        Qt::KeyboardModifiers modifiers;
        UINT id;
    };
    bool BelongsToFrame(const QWidget* widget) const;
    CFrameWnd* m_frame;
    std::vector<Entry> m_entries;
};
