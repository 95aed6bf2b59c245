#include "runtime/ui/qt/typed_text.h"

#include "runtime/core/text.h"
#include "runtime/ui/qt/letter_case.h"

#include <QLineEdit>

namespace vx::qt {

namespace {

/// A line edit hands every change of its text, the program's too, to its validator before it takes
/// it; what the validator changes is what the edit then holds.
class typed_text_validator : public QValidator {
public:
    typed_text_validator(letter_case converted, QObject* parent) : QValidator(parent), case_(converted) {}

    State validate(QString& input, int& position) const override
    {
        input = in_case(typed_text(input, line_breaks::dropped, &position), case_);
        return Acceptable;
    }

private:
    letter_case case_;
};

} // namespace

void take_typed_text(QLineEdit& edit, letter_case converted)
{
    const QValidator* before = edit.validator();
    edit.setValidator(new typed_text_validator(converted, &edit));
    if (before && before->parent() == &edit)
        delete before;
}

} // namespace vx::qt
