// SPDX-License-Identifier: MIT
#include "FrameworkStrings.h"

namespace {
// Maps each identifier to its Japanese wording, held as a UTF-8 literal and converted to a QString
// on each request. Some texts carry a %1 for a name: the overload with an argument fills it in,
// while the other returns the text with the marker still in place.
const char* Utf8(FrameworkText id)
{
    // With no default label, a compiler that checks switches over enums can report an identifier
    // added without a text.
    switch (id) {
    case FrameworkText::Untitled: return "無題";
    case FrameworkText::AskToSave: return "%1 の変更内容を保存しますか？";
    case FrameworkText::OpenFailed: return "%1 を開けませんでした。";
    case FrameworkText::ReadFailed: return "%1 の読み込み中にエラーが発生しました。";
    case FrameworkText::SaveFailed: return "%1 を保存できませんでした。";
    case FrameworkText::RefusedFileName:
        return "%1\nこのファイル名には使用できない文字が含まれているため、開くことも保存することもできません。";
    case FrameworkText::FileNotFound: return "ファイルが見つかりません。";
    case FrameworkText::AccessDenied: return "アクセスが拒否されました。";
    case FrameworkText::IsDirectory: return "この名前はファイルではなくフォルダーです。";
    case FrameworkText::DiskFull: return "ディスクの空き領域が不足しています。";
    case FrameworkText::ReadOnlyDisk: return "ディスクは読み取り専用です。";
    case FrameworkText::HardIO: return "ディスクの読み書き中にエラーが発生しました。";
    case FrameworkText::BadPath: return "ファイル名またはフォルダー名が正しくありません。";
    case FrameworkText::BadFileName: return "ファイル名に使用できない文字が含まれています。";
    case FrameworkText::TooManyOpenFiles: return "開いているファイルが多すぎます。";
    case FrameworkText::NotRegularFile: return "この名前は通常のファイルではありません。";
    case FrameworkText::FileTooLarge: return "ファイルのサイズが上限を超えています。";
    case FrameworkText::FolderNotFound: return "フォルダー %1 が見つかりません。";
    case FrameworkText::CurrentFolderNotFound: return "現在のフォルダーが見つかりません。";
    case FrameworkText::CurrentFolderTooLong: return "現在のフォルダーのパスが長すぎます。";
    case FrameworkText::OutOfMemory: return "メモリが不足しています。";
    case FrameworkText::GenericFileError: return "予期しないエラーが発生しました。";
    case FrameworkText::MessagePane: return "ﾒｯｾｰｼﾞ";
    }
    // A value outside the cases gives an empty text, not a null pointer.
    return "";
}
} // namespace

QString AfxFrameworkText(FrameworkText id)
{
    return QString::fromUtf8(Utf8(id));
}

QString AfxFrameworkText(FrameworkText id, const QString& argument)
{
    QString text = AfxFrameworkText(id);
    // The inserted argument is not searched again, so a file name that contains "%1" itself comes
    // through intact. In a text without the marker, the argument has no effect.
    text.replace(QLatin1String("%1"), argument);
    return text;
}
