/*
 * Checks that the next invoice number is one higher and padded to the old width, so 0099 gives
 * 0100 and 999 grows to 1000, while empty text or anything but plain digits gives none.
 */
#include "app/charging/invoice_number.h"
#include "app/common/desk.h"

#include <gtest/gtest.h>

namespace desk {
namespace {

TEST(invoice_number, keeps_its_width_and_grows_only_where_the_value_needs_it)
{
    const struct {
        const char* number;
        std::optional<QString> next;
    } cases[] = {
        {"009", "010"},        {"0099", "0100"},         {"099", "100"},
        {"999", "1000"},       {"00000001", "00000002"}, {"9999999999", "10000000000"},
        {"", std::nullopt},    {"12a4", std::nullopt},   {" 12", std::nullopt},
        {"-12", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(next_invoice_number(QString::fromUtf8(c.number)), c.next) << c.number;
}

} // namespace
} // namespace desk
