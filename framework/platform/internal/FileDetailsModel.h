// SPDX-License-Identifier: MIT
#pragma once
// The size and date columns of Qt's file dialog in the program's own locale. Qt's file system model
// writes them in the desktop's locale ("150 bytes", "20 Dec"), however Japanese the rest of the
// dialog is.
#include <QIdentityProxyModel>

class QFileDialog;

class FileDetailsModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Puts the model between the dialog and its file system model.
void AfxLocalizeFileDetails(QFileDialog& dialog);
