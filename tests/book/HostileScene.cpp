// SPDX-License-Identifier: MIT
#include "HostileScene.h"

#include "ModalHook.h"
#include "resource.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

// Records how things stand before a case acts and compares them afterwards. The constructor turns
// on the test mode for dialogs, gives the document one modified record and starts capturing
// standard error. Guards and expectations then pile up, and the first command takes the directory
// listing through Act. Check ends the capture and compares files, listing, boxes and error lines;
// it must run once per scene, since the destructor does not end the capture.
HostileScene::HostileScene()
{
    AfxSetModalTestMode(true);
    doc.SetBookChooser(&chooser);
    doc.AddView(&view);
    view.Add("TOKYO", "03-1111");
    doc.SetModifiedFlag(TRUE);
    testing::internal::CaptureStderr();
}

HostileScene::~HostileScene()
{
    // Clicks still queued were given pointers into m_reports, which is destroyed with this scene.
    AfxClearModalActions();
    AfxSetModalTestMode(false);
}

QString HostileScene::Work(const QString& name) const
{
    return QDir(env.WorkDir()).filePath(name);
}

QString HostileScene::Make(const QString& name, const QByteArray& bytes)
{
    const QString path = env.WriteFile(name, bytes);
    Guard(path);
    return path;
}

void HostileScene::Guard(const QString& path)
{
    // Guarding the same path again replaces the state recorded before.
    m_guarded[path] = StateOf(path);
}

void HostileScene::MayCreate(const QString& name)
{
    m_mayCreate << name;
}

void HostileScene::ExpectReport(const QStringList& texts)
{
    // Each SeenMessageBox is allocated on its own, so the pointer handed to the click stays valid
    // when the vector grows.
    m_reports.emplace_back(texts, std::make_unique<SeenMessageBox>());
    ClickNextMessageBoxButton(QMessageBox::Ok, m_reports.back().second.get());
}

void HostileScene::ExpectOverwriteQuestion()
{
    m_reports.emplace_back(QStringList{QString::fromUtf8("既存のﾌｧｲﾙと置き換えますか")}, std::make_unique<SeenMessageBox>());
    ClickNextMessageBoxButton(QMessageBox::Yes, m_reports.back().second.get());
}

void HostileScene::ExpectErrorLine(const QString& text)
{
    m_errorLines << text;
}

BOOL HostileScene::Open(const QString& name)
{
    Act();
    return doc.OnOpenDocument(name.toUtf8().constData());
}

void HostileScene::Save(const QString& openName)
{
    if (!openName.isEmpty())
        doc.SetPathName(openName.toUtf8().constData());
    Act();
    doc.OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr);
}

void HostileScene::SaveAs(const QString& chosenName)
{
    chooser.answer = chosenName.toUtf8().constData();
    Act();
    doc.OnCmdMsg(ID_FILE_SAVE_AS, CN_COMMAND, nullptr, nullptr);
}

void HostileScene::Act()
{
    // The first call wins: a case that calls Act before its own preparations keeps that listing
    // when a command calls it again.
    if (m_acting)
        return;
    m_acting = true;
    m_listingBefore = Listing();
}

void HostileScene::Check()
{
    const QString errors = QString::fromStdString(testing::internal::GetCapturedStderr());
    // Written out again so that the captured text still appears in the test's log.
    std::cerr << errors.toStdString();

    for (const auto& [path, before] : m_guarded)
        EXPECT_TRUE(StateOf(path) == before) << path.toStdString() << " changed";

    // Only names that are both new and allowed are added. With "a" before and "b" allowed, "a b"
    // and "a" pass, while "b" alone fails because "a" is gone.
    QStringList expected = m_listingBefore;
    for (const QString& name : Listing())
        if (!expected.contains(name) && m_mayCreate.contains(name))
            expected << name;
    expected.sort();
    EXPECT_EQ(Listing().join(' ').toStdString(), expected.join(' ').toStdString()) << "the working directory";

    for (const auto& [texts, seen] : m_reports) {
        EXPECT_TRUE(seen->shown) << "no message box for: " << texts.join(", ").toStdString();
        for (const QString& text : texts)
            EXPECT_TRUE(seen->text.contains(text)) << seen->text.toStdString() << "\nlacks " << text.toStdString();
    }
    EXPECT_TRUE(AfxTakeUnansweredModals().isEmpty()) << "a dialog nobody expected";
    EXPECT_FALSE(AfxHasQueuedModalActions()) << "an expected dialog did not come";

    const QStringList lines = errors.split('\n', Qt::SkipEmptyParts);
    for (const QString& text : m_errorLines)
        EXPECT_EQ(lines.filter(text).size(), 1) << "standard error lacks one line with " << text.toStdString();
}

HostileScene::State HostileScene::StateOf(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status;
    // lstat looks at a link itself, not at its target. Any failure counts as nothing being there,
    // kind 0.
    if (::lstat(native.constData(), &status) != 0)
        return {};
    State state{int(status.st_mode & S_IFMT), {}};
    // A pipe matches none of these branches and is compared by kind alone, since opening it could
    // wait for ever.
    if (S_ISREG(status.st_mode)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            state.content = file.readAll();
    } else if (S_ISLNK(status.st_mode)) {
        char target[4096];
        const ssize_t n = ::readlink(native.constData(), target, sizeof target);
        // readlink adds no closing NUL, so the length has to come from its result; a failure gives
        // empty content.
        state.content = QByteArray(target, n < 0 ? 0 : int(n));
    } else if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        state.content = QByteArray::number(qulonglong(status.st_rdev));
    } else if (S_ISDIR(status.st_mode)) {
        // Joined with a slash, which no file name can contain, so different lists cannot give the
        // same text.
        state.content = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                            .join('/')
                            .toUtf8();
    }
    return state;
}

QStringList HostileScene::Listing() const
{
    QStringList names =
        QDir(env.WorkDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Plain string order, the same as Check gives its expected list, so the two joined texts can
    // be compared.
    names.sort();
    return names;
}
