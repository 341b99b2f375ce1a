// SPDX-License-Identifier: MIT
// A save of a phone book that takes several writes, failing at each step in turn: whichever write,
// the sync or the rename fails, the old file stays byte for byte, no temporary file is left, the
// failure is reported naming the file and the phone book stays modified.
#include "CKolvarDoc.h"
#include "FaultyFileLayer.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "StubListView.h"
#include "TestEnvironment.h"
#include "resource.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

const QByteArray kOldBytes("OLD        03-1111-1111\r\nKEPT       03-2222-2222\r\n");

enum class Step { Write, Sync, Rename };

struct SaveFault {
    const char* name;
    Step step;
    int error;
    const char* reason;
};

void PrintTo(const SaveFault& fault, std::ostream* os)
{
    *os << fault.name;
}

const SaveFault kFaults[] = {
    {"WriteDiskFull", Step::Write, ENOSPC, "ディスクの空き領域が不足しています。"},
    {"WriteIoError", Step::Write, EIO, "ディスクの読み書き中にエラーが発生しました。"},
    {"SyncDiskFull", Step::Sync, ENOSPC, "ディスクの空き領域が不足しています。"},
    {"SyncIoError", Step::Sync, EIO, "ディスクの読み書き中にエラーが発生しました。"},
    {"RenameDiskFull", Step::Rename, ENOSPC, "ディスクの空き領域が不足しています。"},
    {"RenameIoError", Step::Rename, EIO, "ディスクの読み書き中にエラーが発生しました。"},
};

class SaveFaultTest : public ::testing::TestWithParam<std::tuple<SaveFault, bool>> {
protected:
    void SetUp() override
    {
        AfxSetModalTestMode(true);
        doc.AddView(&view);
        // Enough records for several blocks of lines.
        for (int i = 0; i < 40000; ++i)
            view.Add(("AP" + std::to_string(i)).c_str(), ("03-" + std::to_string(1000000 + i)).c_str());
        env.WriteFile("R4.tel", kOldBytes);
        doc.SetPathName("R4.tel");
        doc.SetModifiedFlag(TRUE);
    }
    void TearDown() override
    {
        EXPECT_TRUE(AfxTakeUnansweredModals().isEmpty()) << "a dialog nobody expected";
        EXPECT_FALSE(AfxHasQueuedModalActions()) << "an expected dialog did not come";
        AfxClearModalActions();
        AfxSetModalTestMode(false);
    }

    // The number of writes a save of the phone book takes, counted on another file.
    int WritesOfASave()
    {
        FaultyFileLayer layer;
        int writes = 0;
        layer.beforeWrite = [&] { ++writes; };
        EXPECT_TRUE(doc.OnSaveDocument("R5.tel"));
        EXPECT_TRUE(QFile::remove(env.WorkDir() + "/R5.tel"));
        doc.SetModifiedFlag(TRUE);
        return writes;
    }

    // Saves with the command, as the person would, with the layer armed; checks what must hold.
    void SaveFailsAndLosesNothing(FaultyFileLayer& layer, const std::string& when)
    {
        const SaveFault& fault = std::get<0>(GetParam());
        layer.noUnnamedFiles = std::get<1>(GetParam());
        SeenMessageBox seen;
        ClickNextMessageBoxButton(QMessageBox::Ok, &seen);

        doc.OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr);

        ASSERT_TRUE(seen.shown) << when;
        EXPECT_TRUE(seen.text.contains(QString::fromUtf8("R4.tel を保存できませんでした。"))) << when;
        EXPECT_TRUE(seen.text.contains(QString::fromUtf8(fault.reason))) << when << ": " << seen.text.toStdString();
        EXPECT_EQ(env.ReadFile("R4.tel"), kOldBytes) << when;
        EXPECT_EQ(QDir(env.WorkDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{"R4.tel"})
            << when;
        EXPECT_TRUE(doc.IsModified()) << when;
    }

    TestEnvironment env;
    StubListView view;
    CKolvarDoc doc;
};

TEST_P(SaveFaultTest, TheOldFileStaysAsItWas)
{
    const SaveFault& fault = std::get<0>(GetParam());
    if (fault.step != Step::Write) {
        FaultyFileLayer layer;
        (fault.step == Step::Sync ? layer.fsyncError : layer.renameError) = fault.error;
        SaveFailsAndLosesNothing(layer, fault.name);
        return;
    }
    const int writes = WritesOfASave();
    ASSERT_GE(writes, 3);
    for (int k = 1; k <= writes; ++k) {
        FaultyFileLayer layer;
        layer.writeError = fault.error;
        layer.writeFailsAt = k;
        SaveFailsAndLosesNothing(layer, "write " + std::to_string(k) + " of " + std::to_string(writes));
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveFaultTest, ::testing::Combine(::testing::ValuesIn(kFaults), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "NamedTemporary" : "UnnamedTemporary");
                         });

} // namespace
