// SPDX-License-Identifier: MIT
#pragma once
// The Qt main window behind a frame: turns the close box, status tips and dropped files into the
// frame's own handling, and keeps the outer size the frame was created with.
#include <QMainWindow>
#include <QSize>

class CFrameWnd;

class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(CFrameWnd* frame);

    // Forgets the frame once the frame has let go of the window.
    void ReleaseFrame() { m_frame = nullptr; }

    // Sizes the window so that its outer rectangle, window frame included, has this size, also when
    // the window manager adds its frame only after the window is shown.
    void SetOuterSize(const QSize& size);

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    // The frame offers no menu of its bars of its own.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    // Accepts local files offered for copying or linking, with that action; ignores anything else.
    bool AcceptFiles(QDropEvent* e) const;
    void AdjustOuterSize();
    CFrameWnd* m_frame;
    QSize m_outerSize;
};
