// SPDX-License-Identifier: MIT
// The string table.
#include "KolvarResources.h"
#include "resource.h"

// Maps ids to the program's texts. A command's prompt is stored under the command's own id, so a
// new command needs a row here with the same number. Placeholders are of two kinds, %1 and printf
// forms such as %s, %d and %zu; a translation must keep their kind and order, since
// IDS_FORMAT_NOTICE takes a string first and a count second. The system menu rows follow the Win32
// command values in steps of 16 from SC_SIZE: SC_RESTORE lies 0x120 above it, which gives 61184 +
// 18 = 61202. IDS_COLUMN_WIDTH is a setting's name, not a text to translate.
const StringResource g_strings[] = {
    {IDR_MAINFRAME, "ポルメナ\n\nKolvar\nTEL Files (*.tel)\n.TEL\nKolvar.Document\nKolvar Document"},
    {IDS_APP_TITLE, "ポルメナ"},
    {IDS_IDLEMESSAGE, "ﾚﾃﾞｨ"},

    // Prompts and tooltips of the commands: prompt, line feed, tooltip.
    {ID_FILE_NEW, "新規にﾌｧｲﾙを作成\n新規ﾌｧｲﾙ"},
    {ID_FILE_OPEN, "既存のﾌｧｲﾙを開く\n開く"},
    {ID_FILE_SAVE, "作業中のﾌｧｲﾙを保存\n保存"},
    {ID_FILE_SAVE_AS, "作業中のﾌｧｲﾙに名前を付けて保存\n名前をつけて保存"},
    {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了"},
    {ID_AP_MODIFY, "ｱｸｾｽﾎﾟｲﾝﾄ,電話番号の修正\n修正"},
    {ID_AP_ADD, "ｱｸｾｽﾎﾟｲﾝﾄ,電話番号の追加\n追加"},
    {ID_AP_DELETE, "ｱｸｾｽﾎﾟｲﾝﾄ,電話番号の削除\n削除"},
    {ID_AP_FIND, "ｱｸｾｽﾎﾟｲﾝﾄの検索\n検索"},
    {ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰの表示/非表示\nﾂｰﾙ ﾊﾞｰの表示/非表示"},
    {ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示/非表示"},
    {ID_SET_DIRECTORY, "作業ﾃﾞｨﾚｸﾄﾘｰを設定"},
    {ID_SET_FONT, "表示ﾌｫﾝﾄの設定"},
    {ID_APP_ABOUT, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報"},
    {ID_HELP, "ﾍﾙﾌﾟの表示\nﾍﾙﾌﾟの表示"},

    // Status bar indicators.
    {ID_INDICATOR_KANA, "ｶﾅ"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},

    // Prompts of the system menu.
    {61184, "ｳｨﾝﾄﾞｳのｻｲｽﾞを変更"},
    {61185, "ｳｨﾝﾄﾞｳの位置を変更"},
    {61186, "ｳｨﾝﾄﾞｳをｱｲｺﾝ化する"},
    {61187, "ｳｨﾝﾄﾞｳを最大表示にする"},
    {61188, "次のｳｨﾝﾄﾞｳに切り替える"},
    {61189, "前のｳｨﾝﾄﾞｳに切り替える"},
    {61190, "作業中のｳｨﾝﾄﾞｳを閉じ、変更したﾌｧｲﾙの保存を指示"},
    {61202, "ｳｨﾝﾄﾞｳを通常のｻｲｽﾞに戻す"},
    {61203, "ｱﾌﾟﾘｹｰｼｮﾝの切り替え"},

    // The catalogue: file names, then display names.
    {61220, "R1-12.tel"},
    {61221, "R1-mnp.tel"},
    {61222, "R2.tel"},
    {61223, "R3-c10.tel"},
    {61224, "R3-insc.tel"},
    {61225, "R3-v32.tel"},
    {61226, "R4.tel"},
    {61227, "R5.tel"},
    {61228, "R7.tel"},
    {61231, "Fenics ROAD1 1200bps"},
    {61232, "Fenics ROAD1 2400bpsMNP"},
    {61233, "Fenics ROAD2"},
    {61234, "Fenics ROAD3 MNP-C10"},
    {61235, "Fenics ROAD3 INS-C"},
    {61236, "Fenics ROAD3 V32"},
    {61237, "Fenics ROAD4"},
    {61238, "Fenics ROAD5"},
    {61239, "Fenics ROAD7"},
    {61240, "CompuServe Network"},

    // The list and its commands.
    {IDS_COLUMN_NAME, "ｱｸｾｽﾎﾟｲﾝﾄ"},
    {IDS_COLUMN_TEL, "電話番号"},
    {IDS_OVERWRITE, "%1\nこのﾌｧｲﾙはすでに存在します。\n既存のﾌｧｲﾙと置き換えますか？"},
    {IDS_COLUMN_WIDTH, "ColumnWidth%d"},
    {IDS_DELETE_QUESTION, "ｱｸｾｽﾎﾟｲﾝﾄ %s を\r\n削除しますか"},
    {IDS_NOT_FOUND, "見つかりませんでした"},

    // The phone book file.
    {IDS_FORMAT_NOTICE, "%s\nこのﾌｧｲﾙには電話帳の形式に合わない行が %zu 行あります。\n保存すると、これらの行は電話帳の形式で書き込まれます。"},
    {IDS_CHANGED_ON_DISK, "%1\nこのﾌｧｲﾙは、読み込んだ後にほかで変更されています。\n変更を上書きして保存しますか？"},
};

// Takes its length from the array, so a new row needs no count changed. KolvarLoadResources passes
// this span on to the framework.
const std::span<const StringResource> g_stringTable(g_strings);
