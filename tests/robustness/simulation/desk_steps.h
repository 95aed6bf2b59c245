#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace robustness {

/// What an administrator or a cashier does at the desk in one step of the simulation.
enum class step_kind {
    pass_time,       ///< minutes, hours, the next morning, days or the next month go by; now and then
                     ///< the clock is set back a few minutes, or forward
    open_form,       ///< a form comes up and is typed, to be charged or voided some steps later
    charge,          ///< a receipt of one to five lines, refunds and fractions among them, or a form
                     ///< that came up before
    change_price,    ///< the administrator sets an item's price
    void_shown_form, ///< the form on screen, never charged, is voided (one that came up before, or new)
    void_recalled,   ///< a stored receipt is recalled and voided
    void_unused,     ///< a new form's offer to void the number left unused is taken
    receive_book,    ///< a book of numbers is registered, sometimes overlapping one received before
    set_book_back,   ///< the book in use, half used, is set back to 新票
    put_book_in_use, ///< a new book is put in use by hand, the one in use stopped or not
    settle_day,
    settle_month,
    settle_year,
    delete_latest, ///< the latest settlement of a kind (or one before it) is deleted and saved
    strike_disk,   ///< the next step's write of a chosen number fails
};

/// One step: its kind and the numbers drawn for it, which it reads against the books as they stand
/// when it runs, so that any subsequence of steps can be replayed on fresh books.
struct desk_step {
    step_kind kind;
    std::array<std::uint32_t, 8> draws;
};

/// The steps of a seed: the same seed, the same steps.
std::vector<desk_step> steps_of(std::uint64_t seed, long count);

const char* name_of(step_kind kind);

} // namespace robustness
