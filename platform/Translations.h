#pragma once
// Qt's own texts (file dialogs, standard buttons, context menus of edits) in Chinese, as the
// rest of the interface. Both programs call installQtTranslations once, right after the
// application object exists. GUI thread; nothing here throws.
class QTranslator;

// Installs Qt's Chinese translation (qtbase_zh_CN from Qt's translations folder) whatever the
// system's language. Returns the installed translator, owned by the application, or nullptr
// when the translation file is missing (Qt then speaks English).
QTranslator* installQtTranslations();
