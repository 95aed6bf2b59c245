#pragma once

#include "app/settlement/settlement_kind.h"
#include "app/settlement/settlement_sheet.h"

namespace bench {

/// The settlement sheet of one kind open at the desk; closed when it goes. Throws std::runtime_error
/// where it does not do what the operator asks.
class settlement_sheet {
public:
    explicit settlement_sheet(const desk::settlement_kind& kind);
    ~settlement_sheet();
    settlement_sheet(const settlement_sheet&) = delete;
    settlement_sheet& operator=(const settlement_sheet&) = delete;

    /// 结帐 on the conditions that the sheet proposes: the proposed day, month or year confirmed in
    /// the picker, the statistics grid painted, and the report prepared but, asked whether to print
    /// it, not printed. Answers the grid's row count.
    int settle();
    /// The conditions proposed afresh, as after a settlement has been deleted.
    void propose();

private:
    QString class_name_;
    desk::settlement_sheet* window_;
};

} // namespace bench
