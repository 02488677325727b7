#pragma once
// The one shape of a status report: logic that works for a while tells its window what it is
// doing ("正在导入第…期的开奖数据...") through a StatusFn, and the window shows the text in its
// status line. An empty function shows nothing. Called on the thread that runs the logic.
//
// A handler whose step may fail after its status said it runs holds a StatusClearedOnFailure:
// when the handler ends by an exception the status line is emptied, so no text says the failed
// step is still at work (the catcher's box says what went wrong).
#include <QString>
#include <exception>
#include <functional>

using StatusFn = std::function<void(const QString& text)>;

class [[nodiscard]] StatusClearedOnFailure {
public:
    explicit StatusClearedOnFailure(StatusFn status) : status_(std::move(status)) {}
    ~StatusClearedOnFailure()
    {
        if (std::uncaught_exceptions() > pending_ && status_) {
            try {
                status_(QString());
            } catch (...) {   // the error on its way is the one to show
            }
        }
    }
    StatusClearedOnFailure(const StatusClearedOnFailure&) = delete;
    StatusClearedOnFailure& operator=(const StatusClearedOnFailure&) = delete;

private:
    StatusFn status_;
    int pending_ = std::uncaught_exceptions();   // those already on their way when it was made
};
