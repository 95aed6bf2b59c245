#pragma once

#include "layout/constraint_variables.h"
#include "records/stru_datawindowpanel.h"
#include "records/stru_layout_datawindow.h"
#include "runtime/ui/datawindow.h"

#include <array>
#include <span>
#include <vector>

/// The framework's data window, on which the desk's lists and forms are built. Over the runtime's
/// data window it lays its band objects out on a grid, in up to four panels (panel types 1 to 4),
/// each the objects of one band; it sorts a list by a click on a column's header; and it switches
/// between read-only and editable.
///
/// A descendant's constructor event runs this one first and then, for each panel type from 1, hands
/// over one constraint string per band object and switches the panel on:
///
///     void constructor() override
///     {
///         qor_datawindow::constructor();
///         setconstraint(1, "H", {"编号_t,1,1,1,1,2,2,0,0,0,0,0,0,", ...});
///         setuselayout(1, true);
///     }
///
/// From then on every size change lays each panel out (see `resized`). Sizes, insets and positions
/// are in the data object's own unit, pixels or layout units.
///
/// A panel type outside 1 to 4, a 14th comma in a constraint string or another malformed string,
/// and a panel switched on that no string described, are mistakes of the program: they raise
/// vx::runtime_fault (index_out_of_range, malformed_text, null_object), which goes to the
/// application's handler, with what was done before in place.
class qor_datawindow : public vx::datawindow, public constraint_variables {
public:
    qor_datawindow(vx::control_host& host, QString name);

    /// The data object's SELECT as it was when the window was made; nothing reads it.
    QString sqlselect;

    /// Keeps the SELECT in `sqlselect`.
    void constructor() override;

    /// Reads the constraint strings of one panel: 13 fields each, each followed by a comma: object
    /// name, grid row, grid column, column span, row span, left, right, top and bottom insets,
    /// horizontal and vertical weight, anchor, fill. `panelname` is the band letter, "H", "D", "S"
    /// or "F". Ignored while that panel's layout is on; an empty list changes nothing.
    void setconstraint(int paneltype, const QString& panelname, std::span<const QString> constraint);
    void setconstraint(int paneltype, const QString& panelname, std::initializer_list<QString> constraint)
    {
        setconstraint(paneltype, panelname, std::span<const QString>(constraint.begin(), constraint.size()));
    }
    /// Switches a panel's layout on, measuring each object as it stands now, or off. Switched on again,
    /// the panel's totals start from 0.
    void setuselayout(int paneltype, bool tflayout);
    /// Lays one panel out in a control of the given size, in the data object's unit: the detail band
    /// gets what the header, summary and footer leave; the grid is centred in its band and each
    /// object placed in its cell by anchor and insets, stretched on the axes that it fills. Nothing
    /// for a panel whose layout is off.
    void setlayout(const stru_datawindowpanel& panel, int newwidth, int newheight);
    void setreadonly(bool tf);
    /// A list that marks where the cashier stands: from then on the current row, and it alone, is
    /// highlighted whenever the current row changes. Off by default.
    void set_highlight_current_row(bool on) { highlight_current_row_ = on; }
    /// Highlights the current row alone, or no row where none is current; for a change of rows that
    /// raises no row change, such as a filter that keeps the current row's number.
    void highlight_current_row();
    /// Highlights the new current row where the list marks it (set_highlight_current_row).
    void rowfocuschanged(int currentrow) override;

    /// The layout state of one panel, from 1: empty for a panel that no strings described.
    const stru_layout_datawindow& layout(int paneltype) const;
    /// The same record to change: every layout pass reads the panel's grid from it, so that what is
    /// changed there takes effect at the next size change. A panel that no strings described gets its
    /// empty record here, which no pass reads.
    stru_layout_datawindow& layout(int paneltype);
    bool uselayout(int paneltype) const;

    /// The runtime's size change, in layout units: raises `resized` with the size inside the border, in
    /// the data object's unit, and beside the vertical scroll bar where the window has one.
    void resize(int sizetype, int newwidth, int newheight) final;
    /// Lays the panels out beside the vertical scroll bar whether or not it shows, for a list whose rows
    /// may outgrow it: the bar comes only then, the panels are not laid out again, and the columns at
    /// the right would end under it. Off by default: a window whose rows fit keeps its whole width.
    void set_layout_beside_scroll_bar(bool beside) { beside_scroll_bar_ = beside; }
    /// The new size inside the border in the data object's own unit: lays out every panel that strings
    /// described, in ascending panel type, and then hands each column to fc_setdatawindowchildwidth. A
    /// descendant that extends it runs this one first.
    virtual void resized(int sizetype, int newwidth, int newheight);
    /// A click on a column's header text ("收费人员_t" over 收费人员) sorts the rows by that column,
    /// ascending first and then each way in turn, Chinese by pinyin, equal rows keeping their order;
    /// the header reads its column name with ↑ or ↓, the header sorted before its bare column name.
    /// The row that was current stays current and highlighted where it now stands.
    long clicked(int xpos, int ypos, int row, const vx::dwobject& dwo) override;
    /// Declared for the descendants that start afresh on it; raised by code only.
    virtual void zengjia() {}

private:
    void sort_by(const QString& header, const QString& column);

    std::array<bool, 4> uselayout_{};
    std::vector<stru_layout_datawindow> layout_; ///< by panel type, from 1
    QString ordercolumn_;
    QString ordertext_; ///< the sorted header's own text, without its arrow
    QString sorttype_ = "a";
    bool beside_scroll_bar_ = false;
    bool highlight_current_row_ = false;
};
