#pragma once
// The validator of a single-line edit whose text a window writes as a value of a file (the filter
// tab's edits, 批量过滤's group and counts): each line break becomes a blank as it enters
// (SingleLineText.h), and what the user enters (typed, pasted, dropped) stops at the edit's length
// limit. Text set while `fromModel` reads true (a window setting its edits from its own state: a
// loaded file, an undo stage) keeps its length.
#include <QValidator>

class SingleLineValidator : public QValidator {
public:
    // maxLength 0 sets no limit; fromModel, when given, outlives the validator.
    SingleLineValidator(int maxLength, const bool* fromModel, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    int maxLength_;
    const bool* fromModel_;
    mutable QString last_;   // the text last taken: what a change starts from
};
