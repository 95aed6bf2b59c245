#include "app/charging/receipt.h"

namespace desk {

decimal amount_due(const std::vector<receipt_line>& lines)
{
    decimal sum;
    for (const receipt_line& line : lines) {
        if (line.counts())
            sum += line.quantity.value_or(0) * line.price.value_or(0);
    }
    return sum;
}

} // namespace desk
