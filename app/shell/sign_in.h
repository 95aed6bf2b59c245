#pragma once

#include "runtime/data/data_store.h"

namespace desk {

/// What the sign-in check says of a chosen operator and a typed password.
enum class sign_in_answer {
    nobody_chosen,    ///< no operator picked: nothing is said
    unknown_operator, ///< "您输入的职员姓名错误,请重新输入!"
    wrong_password,   ///< "您输入的职员口令错误,请重新输入!"
    accepted,
};

/// The sign-in check's answer, with the operator's row where the operator is let in.
struct sign_in_check {
    sign_in_answer answer = sign_in_answer::nobody_chosen;
    int row = 0; ///< the operator's row of the list, where accepted
};

/// Checks a chosen operator code and a typed password against the operators as `operators` holds them
/// (dw_listcaozuoyuan, as loaded when the form was built): the first row whose 编号 is the code, its
/// 口令 hash verified against the typed text exactly. A code is only compared, never read as a
/// condition. A password never typed (null) matches nothing; one typed and emptied is the empty text.
sign_in_check check_operator(const vx::data_store& operators, const vx::value& code, const vx::value& typed);

/// Fills the globals of the signed-in operator from row `row` of `operators`: shoufeirenyuan,
/// renyuanbianhao, quanxian and kouling, which keeps the stored hash.
void sign_in(const vx::data_store& operators, int row);

} // namespace desk
