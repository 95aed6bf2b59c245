#pragma once

#include "app/common/desk.h"
#include "app/settlement/condition_row.h"
#include "app/settlement/settlement_kind.h"
#include "layout/datawindow/qor_datawindow.h"

#include <QObject>

namespace desk {

/// The one-row condition form (tiaojian) of a settlement condition panel. Made, it proposes the next
/// period of its kind: a day from the first receipt after the latest daily settlement to now, by time
/// or, where the operator switches 按编号结帐, by invoice number; a month or a year as the range of the
/// lower kind's settlements after the latest roll-up. Every value typed is checked against the books at
/// once: a refusal shows its notice, keeps the old value and the focus in the field; an accepted value
/// fills in its counterpart. A check whose statement fails refuses the value with the settlement's
/// failure notice. Enter moves on as Tab does. A way of settling picked is taken at once, as soon as
/// its button is pressed, so that the fields of that way open before the operator moves on.
class condition_form : public qor_datawindow {
public:
    condition_form(control_host& host, QString name, const settlement_kind& kind);

    void constructor() override;
    long itemchanged(int row, const dwobject& dwo, const QString& data) override;
    /// A time or month that is no such thing (half typed) is refused with the notice of its field, as a
    /// value the books refuse is; one that a check refused has said why already.
    long itemerror(int row, const dwobject& dwo, const QString& data) override;
    void editchanged(int row, const dwobject& dwo, const QString& data) override;
    long keydown(key pressed, unsigned flags) override;

    /// The row as it stands.
    condition_row row() const;
    /// Proposes anew, as when it was made, after a settlement of its kind has left the books; the keys
    /// then go into the first field the operator types.
    void propose();
    /// Puts the keys into the field, or where it is protected, into the first field the operator types.
    void focus_field(std::optional<condition_column> column);

private:
    /// The way of settling switched to 1 (by time) or 2 (by invoice number): the fields of that way
    /// open, and the daily proposal anew.
    void switch_way(int way);
    void propose_rollup_range();
    /// Runs the check of a typed value, shows its notice, and writes what the value fills in. 1 refuses.
    long check(condition_column column, const QString& data);
    void show_row(const condition_row& shown);
    void protect(const char* column, bool protected_);

    const settlement_kind& kind_;
    /// The value that `itemchanged` has just refused, whose notice has shown.
    bool refused_by_check_ = false;
    /// Runs what waits for the current event to end; goes with the form.
    QObject later_;
};

} // namespace desk
