#pragma once
// The filter tab as the reading for a run sees it (ReadFilterSettings and the readers of the
// scheme conditions, GUI thread): the model, with the changes the reading has asked for so far
// already in place. The reading never changes the model: it records each change - a default
// written into an empty bound edit, a condition unticked with or without its message - in
// reading order, and the tab makes them afterwards (ApplyFilterSettingsReading).
//
// The numbers of the controls are read as the tab reads them; a number that cannot be read
// throws FilterSettingsError with a message naming the condition.
#include "filter/FilterModel.h"
#include "platform/AppError.h"
#include "platform/Notice.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class FilterSettingsError : public AppError {
public:
    using AppError::AppError;
};

// The message of an unreadable number in condition `section`.
QString UnreadableConditionText(const QString& section);

// The integer of a text as the tab reads it: leading blanks, an optional sign, decimal digits,
// nothing after them; nullopt when it is not such a text or does not fit 32 bits.
std::optional<int32_t> ParseFilterInt(const QString& text);

// One change that reading the tab asks of it.
struct FilterTabChange {
    enum Kind {
        Fill,     // write `text` into the control (a default into an empty edit)
        Untick,   // untick the box `control` (its click handler runs), after `notice` is shown
    };
    Kind kind = Fill;
    QString control;
    QString text;
    std::optional<Notice> notice;
    friend bool operator==(const FilterTabChange&, const FilterTabChange&) = default;
};

class FilterTabView {
public:
    explicit FilterTabView(const FilterModel& model) : model_(model) {}

    // The state as it will be once the recorded changes are made: an unticked box (and the
    // sub-boxes its click handler unticks with it) reads unticked, a filled edit its new text.
    bool checked(const QString& box) const;
    QString text(const QString& control) const;
    int index(const QString& control) const { return model_.index(control); }

    // Records a change.
    void fill(const QString& control, const QString& text);
    void untick(const QString& box, std::optional<Notice> notice = std::nullopt);
    std::vector<FilterTabChange> takeChanges() { return std::move(changes_); }

    // The integer of a control; a divisor (at least 2); a pair of bound edits, the default
    // written into each that is exactly empty (both before either is read).
    int32_t intOf(const QString& section, const QString& control) const;
    int32_t divisorOf(const QString& section, const QString& control) const;
    void range(const QString& section, const QString& lowEdit, const QString& lowDefault, const QString& highEdit,
               const QString& highDefault, int32_t& lo, int32_t& hi);
    // The numbers of a text within lo..hi (StrToNumbers); a digit run too long for 32 bits stops
    // the reading with the condition's name.
    static std::vector<int32_t> numbersOf(const QString& section, const QString& text, int lo, int hi);

private:
    const FilterModel& model_;
    QHash<QString, QString> filled_;
    QSet<QString> unticked_;
    std::vector<FilterTabChange> changes_;
};
