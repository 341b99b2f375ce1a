// SPDX-License-Identifier: MIT
// The file dialog's size, type and date columns in Japanese, whatever the desktop's locale.
#include "FileDetailsModel.h"
#include "TestEnvironment.h"
#include "Translations.h"

#include <QDir>
#include <QFileSystemModel>
#include <QLocale>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Loads a real folder into a QFileSystemModel, puts FileDetailsModel on top as a proxy and
// compares the text of its columns. SetUp must finish loading before a test asks for a cell, and
// Text does the lookup by file name.
class FileDetailsModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfxInstallTranslations();
        env.WriteFile("R4.tel", QByteArray(150, 'x'));
        QDir(env.WorkDir()).mkdir(QStringLiteral("books"));
        // The spy is connected before setRootPath because the model reads the folder in the
        // background and signals when it is done. The file and the folder already exist by then,
        // so that one load includes them.
        QSignalSpy loaded(&files, &QFileSystemModel::directoryLoaded);
        files.setRootPath(env.WorkDir());
        ASSERT_TRUE(loaded.wait(5000));
        details.setSourceModel(&files);
    }

    QString Text(const QString& name, int column) const
    {
        // The source index is mapped to the proxy first, and only its row and parent are used to
        // reach the wanted column.
        const QModelIndex file = details.mapFromSource(files.index(env.WorkDir() + QLatin1Char('/') + name));
        return details.index(file.row(), column, file.parent()).data().toString();
    }

    TestEnvironment env;
    QFileSystemModel files;
    FileDetailsModel details;
};

TEST_F(FileDetailsModelTest, SizeTypeAndDateAreJapaneseAndTheNameAsQtHasIt)
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    const QDateTime modified = QFileInfo(env.WorkDir() + QStringLiteral("/R4.tel")).lastModified();
    EXPECT_EQ(Text("R4.tel", 1), QString::fromUtf8("150 バイト"));
    EXPECT_EQ(Text("R4.tel", 3), japanese.toString(modified, QLocale::ShortFormat));
    EXPECT_EQ(Text("R4.tel", 0), QStringLiteral("R4.tel"));
    EXPECT_EQ(Text("books", 1), QString());
    EXPECT_EQ(Text("books", 2), QString::fromUtf8("フォルダー"));
    const QModelIndex file = files.index(env.WorkDir() + QStringLiteral("/R4.tel"));
    // The type of an ordinary file is expected to pass through unchanged, so it is compared with
    // the source model's own text.
    EXPECT_EQ(Text("R4.tel", 2), file.siblingAtColumn(2).data().toString());
}
} // namespace
