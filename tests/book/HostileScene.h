// SPDX-License-Identifier: MIT
#pragma once
// A working directory set up against the program: files it must not touch, targets it must refuse.
// The scene remembers the state of every file it guards (its kind, its bytes, where a link points, or
// that it does not exist) and of the working directory's listing before the first command, and
// checks at the end that all of it is as it was, apart from the names the case allows to appear,
// and that the program reported what the case expects, or nothing.
#include "CKolvarDoc.h"
#include "FakeBookChooser.h"
#include "ModalAnswers.h"
#include "StubListView.h"
#include "TestEnvironment.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <string>
#include <vector>

class HostileScene {
public:
    HostileScene();
    ~HostileScene();

    TestEnvironment env;
    StubListView view;
    CKolvarDoc doc;
    FakeBookChooser chooser;

    QString Work(const QString& name) const;
    // Writes a file in the working directory (or at an absolute path) and guards it.
    QString Make(const QString& name, const QByteArray& bytes);
    // Guards what is at the path now, which may be nothing.
    void Guard(const QString& path);
    // A name that may appear in the working directory.
    void MayCreate(const QString& name);
    // The case cannot run here, and why.
    void Skip(const std::string& why) { skipped = why; }

    // The next message box is a report that contains every one of the texts; it is answered OK.
    void ExpectReport(const QStringList& texts);
    // The next message box is the overwrite question; it is answered Yes.
    void ExpectOverwriteQuestion();
    // Standard error, from the start of the scene on, has one line containing the text.
    void ExpectErrorLine(const QString& text);

    // The person's commands on a phone book holding one record, modified. Save gives the document the
    // name first, unless it is empty.
    BOOL Open(const QString& name);
    void Save(const QString& openName);
    void SaveAs(const QString& chosenName);
    // Marks the start of what the case does, for the listing; the commands above mark it themselves.
    void Act();

    // Checks everything the scene guards and expects.
    void Check();

    std::string skipped;

private:
    struct State {
        int kind = 0; // the file type bits of the mode, 0 when nothing is there
        QByteArray content;
        bool operator==(const State&) const = default;
    };
    static State StateOf(const QString& path);
    QStringList Listing() const;

    std::map<QString, State> m_guarded;
    QStringList m_mayCreate;
    bool m_acting = false;
    QStringList m_listingBefore;
    std::vector<std::pair<QStringList, std::unique_ptr<SeenMessageBox>>> m_reports;
    QStringList m_errorLines;
};
