#pragma once
// Qt's own dialog texts in Japanese (standard buttons, the file dialog), from Qt's translations.

// Installs them once, before the first dialog; false when they are not installed on this machine.
bool AfxInstallTranslations();
