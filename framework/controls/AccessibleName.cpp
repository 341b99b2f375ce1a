// SPDX-License-Identifier: MIT
#include "AccessibleName.h"

#include <QRegularExpression>

QString AfxAccessibleName(const QString& text)
{
    QString name = text;
    // A Japanese mnemonic is a letter of its own in brackets after the words: it goes as a whole.
    static const QRegularExpression bracketed(QStringLiteral("\\s*[(（]&[^&][)）]"));
    name.remove(bracketed);
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] == u'&' && i + 1 < name.size())
            ++i;
        out += name[i];
    }
    // The colon of a label only leads to the control.
    while (out.endsWith(u':') || out.endsWith(u'：'))
        out.chop(1);
    return out.trimmed();
}
