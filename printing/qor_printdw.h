#pragma once

#include "layout/controls/qor_control.h"
#include "printing/qor_printpanel_stat.h"
#include "runtime/ui/print_preview.h"

/// The framework's look of a data window: 1600 × 700, lowered border.
extern const control_defaults printdw_defaults;

/// The print preview's data window (printdw): the report shown page by page as it prints, whose
/// events keep the status strip of its panel up to date. A caller gives it its report directly:
///
///     printpanel.printdw.set_dataobject("rp_tongjibiao_group");
///     printpanel.printdw.set_transaction(vx::sqlca);
///     printpanel.printdw.retrieve({...});
///
/// The strip belongs to the same panel and outlives it. The texts are written as the data window
/// answers, unchecked: a report without a document name leaves the message empty.
class qor_printdw : public qor_control<vx::print_preview, printdw_defaults> {
public:
    qor_printdw(vx::control_host& host, QString name, qor_printpanel_stat& stat);

    /// "当前页:" and the page of the first row on the page in view.
    void currentpage();

    /// The document name, the current page and "总页数:" with the page count.
    void retrieveend(int rowcount) override;
    /// Every vertical scroll writes the current page again.
    void scrollvertical(int scrollpos) override;
    /// "正在打印……[document name]".
    void printstart(int pagesmax) override;
    /// "打印完毕!", only once a print has gone out whole.
    void printend(int pagesprinted) override;

private:
    QString document_name() const;

    qor_printpanel_stat& stat_;
};
