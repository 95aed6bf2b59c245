#pragma once

#include <QString>

// The desk's globals, which live for the whole run. The one connection is vx::sqlca.

/// The organisation's name, from 信息; shown in the title banner.
extern QString danweimingcheng;
/// The signed-in operator's name (操作人员.收费人员), written into receipts and settlements.
extern QString shoufeirenyuan;
/// The signed-in operator's code (操作人员.编号).
extern QString renyuanbianhao;
/// The signed-in operator's right: "01" administrator, "02" cashier.
extern QString quanxian;
/// The stored hash of the signed-in operator's password, against which a change of password checks
/// the old one; the password itself is kept nowhere.
extern QString kouling;

namespace right {
inline const QString administrator = "01";
inline const QString cashier = "02";
} // namespace right
