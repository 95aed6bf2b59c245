/*
 * Works each period out from the last day of the books: if that is 15 March, the month begins on 1
 * March and the year on 1 January.
 */
#include "bench/periods.h"

#include "bench/ten_years.h"

using namespace std::chrono;

namespace bench {

period last_day_period()
{
    return {vx::datetime{last_day()}, closing_time()};
}

period last_month_period()
{
    const year_month_day day{last_day()};
    return {vx::datetime{local_days{day.year() / day.month() / 1}}, closing_time()};
}

period last_year_period()
{
    const year_month_day day{last_day()};
    return {vx::datetime{local_days{day.year() / January / 1}}, closing_time()};
}

} // namespace bench
