// The validator of a single-line edit whose text is written into a file.
#include "filter/SingleLineEdit.h"

#include "filter/SingleLineText.h"

SingleLineValidator::SingleLineValidator(int maxLength, const bool* fromModel, QObject* parent)
    : QValidator(parent), maxLength_(maxLength), fromModel_(fromModel)
{
}

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const
{
    input = OneLine(input, &pos);
    if (!fromModel_ || !*fromModel_)
        input = KeepLengthLimit(last_, input, pos, maxLength_);
    last_ = input;
    return Acceptable;
}
