// SPDX-License-Identifier: MIT
#pragma once
// Starts the program's application object the way main() does, with a command line of the test's
// choosing, in a fresh working directory and settings home, and ends it the way a person does.
#include "CKolvarApp.h"
#include "TestEnvironment.h"

#include <QRect>
#include <QSettings>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

class CDocument;
class CFrameWnd;
class CView;

class StartedApp : public CKolvarApp {
public:
    explicit StartedApp(const QStringList& arguments) : m_arguments(QStringList{QStringLiteral("kolvar")} + arguments) {}

protected:
    QStringList GetCommandLineArguments() const override { return m_arguments; }

private:
    QStringList m_arguments;
};

// The rectangle that encloses every screen.
QRect AllScreens();

class StartFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // InitInstance with these arguments.
    BOOL Start(const QStringList& arguments = {});
    // The close box, then ExitInstance once the window is gone; FALSE when the window stayed.
    BOOL CloseAndExit();

    CFrameWnd* Frame() const;
    CDocument* Document() const;
    CView* View() const;
    // The records the list holds once the posted ones have arrived.
    int RecordCount() const;
    // Chooses the menu item of the command, as a click on it does.
    void ChooseMenuItem(UINT id) const;

    // The settings file as it is on disk now.
    QVariant Stored(const char* key) const;
    void Store(const char* key, const QVariant& value) const;

    TestEnvironment env;
    std::unique_ptr<StartedApp> app;
};
