#pragma once

#include "app/common/desk.h"
#include "runtime/core/decimal.h"

#include <QString>

namespace desk {

/// The amount in capital numerals as it is written on a receipt, rounded to the fen: 1409.50 is
/// 壹仟肆佰零玖元伍角整, 16409.02 壹万陆仟肆佰零玖元零贰分, 0 零元整, and a refund starts with 负.
/// Zeros follow the banks' rule: a run of zeros inside the figure is one 零, and zeros at the end of a
/// group of four are not written. 万 and 亿 are the only group words: 10^12 yuan is 壹万亿.
QString fc_xiaoxietodaxie(decimal amount);

} // namespace desk
