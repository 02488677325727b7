/*
 * Runs a handler and turns whatever it throws into an error box and a false result.
 */
#include "platform/AppError.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <exception>

bool guarded(const std::function<void()>& handler)
{
    try {
        // AppError is caught ahead of its base class so that its QString is shown directly,
        // without a conversion from 8-bit text.
        handler();
        return true;
    } catch (const AppError& e) {
        // Override cursors form a stack, so one restore might leave a busy cursor.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        showMessage(e.message(), QStringLiteral("Corvane"), MsgIcon::Error);
    } catch (const std::exception& e) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        showMessage(QString::fromLocal8Bit(e.what()), QStringLiteral("Corvane"), MsgIcon::Error);
    } catch (...) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        showMessage(QStringLiteral("未知错误"), QStringLiteral("Corvane"), MsgIcon::Error);
    }
    return false;
}
