#pragma once
// The one error type of the project, and the catcher every GUI handler runs inside.
#include <QString>
#include <functional>
#include <stdexcept>

class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Runs a handler; any exception restores the cursor and is shown in an error box
// captioned "Corvane". Returns false when the handler threw.
bool guarded(const std::function<void()>& handler);
