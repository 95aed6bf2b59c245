#pragma once

#include "layout/datawindow/qor_datawindow.h"

/// uo_stat: the status bar along the foot of the main frame.
///
/// It shows dw_statbar's one row: the message `tishi` at the left, the signed-in operator `xingming`
/// and the clock `shijian` (date, weekday and time, which the data window evaluates again every
/// second), each sunken. Its constructor event inserts the row and lays the three out on one grid
/// row, so that each resize gives the message all the width that the other two leave. The sign-in
/// writes the operator's text object itself; the bar writes only the message.
class uo_stat : public qor_datawindow {
public:
    /// 1637 × 96 units until its holder sizes it, without a border.
    uo_stat(vx::control_host& host, QString name);

    void constructor() override;
    /// The message reads `tishi`; the operator and the clock stay as they are.
    void settishi(const QString& tishi);
};
