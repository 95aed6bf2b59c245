/*
 * Opens a settlement picker by its window name with a proposal record, then reads the answer from
 * the message object after the picker has closed. A message without a record of the asked type
 * becomes an empty optional.
 */
#include "app/settlement/settlement_pickers.h"

#include "app/settlement/settlement_kind.h"
#include "runtime/ui/window_registry.h"

namespace desk {

namespace {

template <class Record>
std::optional<Record> ask(const QString& picker, const Record& proposal)
{
    open_with_parm(picker, proposal);
    if (const Record* answer = the_message().record<Record>())
        return *answer;
    return std::nullopt;
}

} // namespace

std::optional<stru_jiezhangshijian> ask_settlement_date(const stru_jiezhangshijian& proposal)
{
    return ask(QStringLiteral("win_jiezhangshijian"), proposal);
}

std::optional<stru_jiezhangshijianduan> ask_settlement_period(const stru_jiezhangshijianduan& proposal)
{
    return ask(QStringLiteral("win_shijianduan"), proposal);
}

QString picker_mask(const QString& code)
{
    const settlement_kind* kind = kind_of_code(code);
    // A code of no kind falls back to the daily mask, so the field is still masked.
    return kind ? kind->mask : daily_settlement.mask;
}

} // namespace desk
