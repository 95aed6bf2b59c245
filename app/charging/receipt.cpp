/*
 * Works out receipt amounts, rounding each line before summing: two lines of 1.2 × 0.12 = 0.144
 * give 0.14 + 0.14 = 0.28, not 0.29.
 */
#include "app/charging/receipt.h"

#include "database/line_amount.h"

namespace desk {

decimal line_amount(const receipt_line& line)
{
    return books::line_amount(line.quantity.value_or(0), line.price.value_or(0));
}

decimal amount_due(const std::vector<receipt_line>& lines)
{
    decimal sum;
    for (const receipt_line& line : lines) {
        if (line.counts())
            sum += line_amount(line);
    }
    return sum;
}

} // namespace desk
