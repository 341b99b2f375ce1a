// SPDX-License-Identifier: MIT
#include "FontConfigPreload.h"

#include <QByteArray>
#include <QtGlobal>
#include <fontconfig/fontconfig.h>

#include <system_error>

namespace {
// Qt's platforms without a display server start at once: there is no wait to read the fonts in,
// and a second reader would only compete with Qt's own.
bool WaitsForADisplayServer()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return !platform.startsWith("offscreen") && !platform.startsWith("minimal");
}
} // namespace

FontConfigPreload::FontConfigPreload(bool begin)
{
    if (!begin || !WaitsForADisplayServer())
        return;
    try {
        m_reader = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // Without a thread Qt reads the fonts itself, as it always could.
    }
}

void FontConfigPreload::Wait()
{
    if (m_reader.joinable())
        m_reader.join();
}
