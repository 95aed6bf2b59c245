/*
 * Looks an operator up by code, compares the typed password with the hash in that row, and
 * separately copies a row into the globals of the signed-in operator. check_operator changes
 * nothing, so its answer must be tested before the row goes on to sign_in.
 */
#include "app/shell/sign_in.h"

#include "app/common/globals.h"
#include "app/common/password.h"

namespace desk {

sign_in_check check_operator(const vx::data_store& operators, const vx::value& code, const vx::value& typed)
{
    if (code.is_null())
        return {};
    for (int row = 1; row <= operators.row_count(); ++row) {
        if (operators.item(row, u"编号").text() != code.text())
            continue;
        const vx::value stored = operators.item(row, u"口令");
        // A wrong password carries its row too, so a row above 0 is no proof of acceptance.
        if (typed.is_null() || stored.is_null() || !password_matches(stored.text(), typed.text()))
            return {sign_in_answer::wrong_password, row};
        return {sign_in_answer::accepted, row};
    }
    return {sign_in_answer::unknown_operator, 0};
}

void sign_in(const vx::data_store& operators, int row)
{
    shoufeirenyuan = operators.item(row, u"收费人员").text();
    renyuanbianhao = operators.item(row, u"编号").text();
    quanxian = operators.item(row, u"权限").text();
    kouling = operators.item(row, u"口令").text();
}

} // namespace desk
