// SPDX-License-Identifier: MIT
#include "FileDetailsModel.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QMimeDatabase>

namespace {
// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;
} // namespace

QVariant FileDetailsModel::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || index.column() == 0)
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    // Qt names a file's type by its mime type's comment, in the desktop's language, but a folder's in
    // English: the folder type's own comment reads as the files' do.
    if (index.column() == kTypeColumn) {
        if (!files->isDir(source))
            return QIdentityProxyModel::data(index, role);
        return QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment();
    }
    // Folders and drives show no size, as Qt's own model has it.
    if (index.column() == kSizeColumn)
        return files->isDir(source) ? QVariant(QString()) : QVariant(QLocale().formattedDataSize(files->size(source)));
    return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
}

void AfxLocalizeFileDetails(QFileDialog& dialog)
{
    dialog.setProxyModel(new FileDetailsModel(&dialog));
}
