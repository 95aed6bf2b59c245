#pragma once

#include "app/charging/receipt.h"
#include "app/settlement/condition_row.h"
#include "app/settlement/settlement_kind.h"
#include "books_oracle.h"
#include "desk_steps.h"
#include "runtime/core/clock.h"
#include "runtime/core/decimal.h"
#include "tests/support/faulty_disk.h"

#include <map>
#include <optional>
#include <string>

namespace robustness {

/// Months at the desk on the books of `database`, step by step, through the rules that the screens
/// call: the charging form's stores and rules, the register of books, the settlement conditions, the
/// settle command and the records list's deletion. After every step the oracle checks the books.
class desk_simulation {
public:
    desk_simulation(const QString& database, vx::manual_clock& clock, vx::test::faulty_disk& disk);

    /// Plays one step; `told` says what came of it. The first rule of the books it breaks.
    std::optional<broken> play(const desk_step& step, std::string& told);

    /// From the steps played so far: every kind of step that the desk was asked to do a score of times
    /// or more was done at least once, and none was done far less often in the last quarter of the run
    /// than before it.
    std::optional<broken> stayed_alive() const;

    /// The oracle runs its full rules after every step too, and compares them with those over changes.
    void run_full_rules_every_step() { oracle_.run_full_rules_every_step(); }

private:
    /// A form that came up and was typed, as the cashier left it on screen.
    struct open_form {
        desk::receipt form;
        confirmed_receipt typed;
        QString due;
        std::string said;
    };

    std::string pass_time(const desk_step& step);
    std::optional<QString> take_number(std::optional<broken>& wrong, std::string& refusal);
    open_form type_form(const desk_step& step, const QString& number);
    /// A new form on the number the desk gives, typed; nothing where there is none, and `refusal` why.
    std::optional<open_form> new_form(const desk_step& step, std::optional<broken>& wrong,
                                      std::string& refusal);
    std::string open_a_form(const desk_step& step, std::optional<broken>& wrong);
    std::string charge(const desk_step& step, std::optional<broken>& wrong);
    std::string charge_form(open_form typed, std::optional<broken>& wrong);
    std::string change_price(const desk_step& step);
    std::string void_shown_form(const desk_step& step, bool offered, std::optional<broken>& wrong);
    std::string void_recalled(const desk_step& step);
    std::string change_books(const desk_step& step);
    std::string book(const desk::settlement_kind& kind, const desk::condition_row& row,
                     const QString& picked);
    std::string settle_day(const desk_step& step);
    std::string settle_rollup(const desk_step& step, int flag_length);
    std::string settle_calendar_rollup(int flag_length);
    std::string delete_latest(const desk_step& step);
    std::string delete_one(int flag_length, bool before_latest);
    std::optional<broken> browse(const desk_step& step);

    /// A receipt of the record, counted back from the latest by time.
    const confirmed_receipt* receipt_back(std::uint32_t draw, std::uint32_t within) const;

    vx::manual_clock& clock_;
    vx::test::faulty_disk& disk_;
    books_oracle oracle_;
    /// The price of each item as the administrator last saved it.
    std::map<QString, vx::decimal> prices_;
    struct strike {
        vx::test::faulty_disk::fault kind;
        int at;
    };
    std::optional<strike> strike_;
    /// Forms on screen at this desk and a second one on the same books, oldest first.
    std::vector<open_form> open_forms_;
    // Each step the desk was asked to do, in order, and whether it did it; a step that asks nothing of
    // the desk (nothing to settle yet, no form on screen) is not counted.
    struct asked {
        step_kind kind;
        bool done;
    };
    std::vector<asked> asked_;
    bool asking_ = false;
    bool done_ = false;
};

} // namespace robustness
