// SPDX-License-Identifier: MIT
#pragma once
// The whole program as a person runs it, on the offscreen platform: the application object started
// with no file, its main frame shown with the list view, in a working directory and settings home of
// its own. Every action waits until the list has been painted again.
#include "CKolvarApp.h"

#include <QTemporaryDir>

#include <memory>
#include <string>

class CDocument;
class CKolvarView;
class QTableView;

class ProgramSession {
public:
    ProgramSession();
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    // The working directory, where phone books are opened from and saved to.
    std::string Directory() const;

    CDocument* Document() const;
    CKolvarView* View() const;
    QTableView* Table() const;
    int Count() const;
    // Whether the list holds the records in the order of the file last opened: no header was clicked since.
    bool InFileOrder() const { return m_inFileOrder; }

    // What the Open command does once the phone book is chosen, until the list holds all of its
    // records and has painted them.
    void Open(const std::string& path);
    // The New command: an empty list.
    void New();
    // The Save command, into the working directory under the phone book's file name.
    void Save();
    // A click on the column's header: the list sorted by it and painted.
    void ClickHeader(int column);
    // A click on a row: the item selected and focused.
    void ClickRow(int row);
    // The main window closed as a person closes it, with the unsaved changes given up; the window and
    // every record are gone when it returns.
    void Close();
    // After Close: the program's window again, as New makes it, with an empty list.
    void Restart();
    // The find window's search and the events it leaves; 1 when an item was found.
    long Find(unsigned flags, const char* text);

    // Lets the events waiting run: whatever the program has asked for happens, a paint included.
    void Settle();
    // The same, and paints the list if the program did not.
    void Repaint();

private:
    void ShowWindow();

    class App;
    class PaintWatcher;
    QTemporaryDir m_home;
    QTemporaryDir m_directory;
    std::string m_previousDirectory;
    std::unique_ptr<App> m_app;
    std::unique_ptr<PaintWatcher> m_watcher;
    int m_paintsSeen = 0;
    bool m_inFileOrder = false;
};
