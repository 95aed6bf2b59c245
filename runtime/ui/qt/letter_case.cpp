#include "runtime/ui/qt/letter_case.h"

namespace vx::qt {

namespace {

class case_converter : public QValidator {
public:
    case_converter(letter_case converted, QObject* parent) : QValidator(parent), case_(converted) {}

    State validate(QString& input, int& /*position*/) const override
    {
        input = in_case(input, case_);
        return Acceptable;
    }

private:
    letter_case case_;
};

} // namespace

QString in_case(const QString& text, letter_case converted)
{
    switch (converted) {
    case letter_case::upper:
        return text.toUpper();
    case letter_case::lower:
        return text.toLower();
    default:
        return text;
    }
}

QValidator* case_validator(letter_case converted, QObject* parent)
{
    return converted == letter_case::any ? nullptr : new case_converter(converted, parent);
}

} // namespace vx::qt
