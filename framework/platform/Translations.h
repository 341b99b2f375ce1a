// SPDX-License-Identifier: MIT
#pragma once
// Qt's own dialog texts in Japanese (standard buttons, the file and font dialogs), from Qt's
// translations.

// Installs them once, before the first dialog, and makes Japanese the locale of every number, date
// and file type Qt shows; false when Qt's translations are not installed on this machine.
bool AfxInstallTranslations();
