/*
 * Turns a seed into a repeatable list of weighted random steps, and names step kinds for printing.
 * One table drives both: its weights and row order decide what is drawn, and its names are what
 * `name_of` returns. Changing a weight or the row order therefore changes the steps that an
 * existing seed gives.
 */
#include "desk_steps.h"

#include <random>

namespace robustness {

namespace {

struct weighted {
    step_kind kind;
    int weight;
    const char* name;
};

// About a morning's charges to a settlement, and now and then everything else that the desk sees.
const weighted kinds[] = {
    {step_kind::pass_time, 14, "pass_time"},
    {step_kind::open_form, 4, "open_form"},
    {step_kind::charge, 34, "charge"},
    {step_kind::change_price, 3, "change_price"},
    {step_kind::void_shown_form, 2, "void_shown_form"},
    {step_kind::void_recalled, 3, "void_recalled"},
    {step_kind::void_unused, 2, "void_unused"},
    {step_kind::receive_book, 2, "receive_book"},
    {step_kind::set_book_back, 1, "set_book_back"},
    {step_kind::put_book_in_use, 1, "put_book_in_use"},
    {step_kind::settle_day, 9, "settle_day"},
    {step_kind::settle_month, 4, "settle_month"},
    {step_kind::settle_year, 2, "settle_year"},
    {step_kind::delete_latest, 3, "delete_latest"},
    {step_kind::strike_disk, 2, "strike_disk"},
};

} // namespace

std::vector<desk_step> steps_of(std::uint64_t seed, long count)
{
    // The standard fixes this engine's output, and plain `%` is used below instead of a library
    // distribution, whose results may differ between implementations.
    std::mt19937_64 random(seed);
    int total = 0;
    for (const weighted& each : kinds)
        total += each.weight;
    std::vector<desk_step> steps;
    steps.reserve(static_cast<std::size_t>(count));
    for (long index = 0; index < count; ++index) {
        int pick = static_cast<int>(random() % static_cast<unsigned>(total));
        const weighted* chosen = kinds;
        // Walks the rows, taking off each weight passed: a pick of 20 loses 14, then 4, and the 2
        // left falls under 34, so `charge`. Since `pick` starts below `total`, the walk stops
        // inside the table.
        while (pick >= chosen->weight)
            pick -= (chosen++)->weight;
        desk_step step{chosen->kind, {}};
        // All draws are filled whatever the kind, so each step uses the same count of random
        // numbers and a longer run begins with the shorter run's steps.
        for (std::uint32_t& draw : step.draws)
            draw = static_cast<std::uint32_t>(random());
        steps.push_back(step);
    }
    return steps;
}

const char* name_of(step_kind kind)
{
    for (const weighted& each : kinds) {
        if (each.kind == kind)
            return each.name;
    }
    // Reached only for a kind without a row, which `steps_of` never draws either.
    return "?";
}

} // namespace robustness
