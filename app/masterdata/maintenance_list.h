#pragma once

#include "layout/datawindow/qor_datawindow.h"

namespace desk {

/// A list or grid of master data as the maintenance windows hold it: read whole through the desk's
/// connection when it is constructed, the current row highlighted, no box of the runtime's for a
/// refused entry or a database error (the saving window says what failed), and, where asked, Enter
/// moving on as Tab does.
class maintenance_list : public qor_datawindow {
public:
    maintenance_list(vx::control_host& host, QString name, QStringView data_object, bool enter_as_tab);

    void constructor() override;
    long keydown(vx::key pressed, unsigned flags) override;

    /// Adds an empty row at the end, brings it into view and puts the keys into its `first_typed`
    /// column, the first one the administrator fills in. Answers the row.
    int add_row(QStringView first_typed);
    /// Where a row is current, asks `question` (yes or no) and, at yes, deletes that row, to be saved
    /// with the rest; nothing where no row is current.
    void delete_current_row(const QString& question);

    /// The row given as a literal value: the first, from the top, whose `column` holds exactly `text`;
    /// 0 for none.
    int find_literal(QStringView column, const QString& text) const;

private:
    bool enter_as_tab_;
};

} // namespace desk
