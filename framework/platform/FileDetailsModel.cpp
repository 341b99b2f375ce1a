#include "FileDetailsModel.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>

namespace {
// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;
} // namespace

QVariant FileDetailsModel::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != kSizeColumn && index.column() != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    // Folders and drives show no size, as Qt's own model has it.
    if (index.column() == kSizeColumn)
        return files->isDir(source) ? QVariant(QString()) : QVariant(QLocale().formattedDataSize(files->size(source)));
    return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
}

void AfxLocalizeFileDetails(QFileDialog& dialog)
{
    dialog.setProxyModel(new FileDetailsModel(&dialog));
}
