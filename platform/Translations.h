#pragma once
// Qt's own texts (file dialogs, standard buttons, context menus of edits) in Chinese, as the
// rest of the interface, and the dates, sizes and kinds of file Qt writes in its dialogs too.
// Both programs call installQtTranslations once, right after the application object exists. GUI
// thread; nothing here throws.
class QTranslator;

// Makes Chinese (China) the default locale (QLocale()), which Qt's widgets and dialogs write
// dates, sizes and numbers in, and installs Qt's Chinese translation (qtbase_zh_CN from Qt's
// translations folder), whatever the system's language. Returns the installed translator, owned
// by the application, or nullptr when the translation file is missing (Qt's texts then stay
// English; the locale is Chinese all the same).
QTranslator* installQtTranslations();
