#pragma once

#include "runtime/data/data_store.h"
#include "runtime/data/export.h"
#include "runtime/paint/printing.h"
#include "runtime/ui/control.h"
#include "runtime/ui/data_window_object.h"

#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class QPainter;
class QPoint;

namespace vx {

class data_window_view;

/// The data-window control: every list and form of the desk. It owns one data store and shows its
/// rows through the band painter: a form's one row, or a list whose header stays at the top, whose
/// detail rows scroll and whose summary follows the last row, with the footer at the bottom. Only the
/// rows in view are painted.
///
/// One row is current, and in it one column; the cell being edited is a real Qt editor laid over the
/// cell (see data_window_editor.h). Tab goes through the column objects with a tab order above 0 by
/// ascending order, skipping protected cells, and on to the next row after the last; before the first
/// column of the first row and after the last of the last, Tab leaves the data window. Enter moves to
/// the next row in the same column, unless a `keydown` handler takes it; where the window has a default
/// button, Enter takes the edited text and leaves the key to the window, which presses the button.
/// Access keys work alike: the focus leaving the cell takes its text before the button acts.
///
/// The item-changed protocol: when the text of the edited cell was changed and the cell is left (Tab,
/// Enter, a click elsewhere, set_row, set_column, accept_text, update), a text that the column's type
/// takes raises `itemchanged`: 0 stores it, 1 refuses it and raises `itemerror`, 2 refuses it and shows
/// the cell's value again. A text that the type does not take raises `itemerror` at once: 0 refuses it
/// with the runtime's message, 1 refuses it silently, 2 takes it where it converts, 3 refuses it and
/// shows the cell's value again. A refused text stays in the cell and keeps the focus there. What the
/// handlers store into the rows stays; where they change the rows, the edited text is dropped. A
/// handler may open a modal window or move the focus: the text is not taken a second time, and the key
/// that left the cell does not take the focus back.
///
/// Events are the virtual functions below (and keydown, getfocus, losefocus, resize and constructor
/// of control); an override calls its base first. Rows count from 1 and columns from 1 in the order
/// of the definition. A row or column outside them answers -1, except where the store throws for a
/// mistake of the program (get_item, set_item).
class datawindow : public control, private data_store_observer {
public:
    datawindow(control_host& host, QString name);
    ~datawindow() override;

    // The data object and its rows.
    /// Shows the registered data object of that name; false, changing nothing, for an unknown one.
    [[nodiscard]] bool set_dataobject(QStringView name);
    /// The same for a data object that the window cannot do without: one that is not registered is a
    /// mistake of the program, vx::runtime_fault (null_object).
    void require_dataobject(QStringView name);
    QString dataobject() const;
    /// Where retrieve and update go; the control does not own it.
    void set_transaction(transaction& database);
    data_store& store();
    const data_store& store() const;

    /// Drops the text being edited, reads the rows, raises `rowfocuschanged` for the first row where
    /// there is one, also where the row before was the first, and `retrieveend`. The row count, or -1.
    int retrieve(const parameters& arguments = {});
    /// A new row before `before`, or after the last for 0; answers its number. The current row stays,
    /// unless there was none.
    int insert_row(int before);
    /// Deletes a row, or the current one for 0. 1, or -1 for no such row.
    int delete_row(int row);
    /// Drops every row.
    void reset();
    /// Takes the edited text (accept_text), then writes the changes (data_store::update). 1 or -1.
    int update();
    /// Runs the item-changed protocol on the edited text, as leaving the cell does. 1 where nothing is
    /// pending or the text was taken or set aside, -1 where it was refused.
    int accept_text();
    int row_count() const;

    value get_item(int row, QStringView column) const;
    [[nodiscard]] bool set_item(int row, QStringView column, const value& given);
    /// The text in the edited cell; empty where no cell is edited.
    QString get_text() const;
    QString text() const override { return get_text(); }
    /// Replaces the text in the edited cell, as if typed.
    void set_text(const QString& text) override;

    // The current row and column.
    int get_row() const;
    /// Makes a row current (after accept_text and `rowfocuschanging`) and brings it into view. 1 or -1.
    int set_row(int row);
    int get_column() const;
    QString get_column_name() const;
    /// Makes a column current in the current row: one with a column object in the detail band whose tab
    /// order is above 0. 1 or -1.
    int set_column(int column);
    int set_column(QStringView column);
    /// Whether the cell takes typing: a column that Tab reaches, visible and not protected in that row.
    bool editable(int row, int column) const;
    void select_row(int row, bool selected);
    bool is_selected(int row) const;

    // Forwarded to the store; a change of rows or attributes is shown at once.
    [[nodiscard]] bool set_filter(QStringView expression);
    int filter();
    [[nodiscard]] bool set_sort(QStringView columns);
    void sort();
    int find(QStringView expression, int start, int end) const;
    /// As data_store::describe, and "DataWindow.FirstRowOnPage" and "DataWindow.LastRowOnPage" alone.
    QString describe(QStringView attributes) const;
    QString modify(QStringView assignments);
    QString get_sql_select() const;
    [[nodiscard]] bool set_sql_select(const QString& select);
    /// The drop-down data window of a column, read on first use; null where it has none.
    data_store* get_child(QStringView column);

    /// false stops repainting until true, which shows everything that changed meanwhile.
    void set_redraw(bool on);
    void set_vertical_scroll_bar(bool shown);
    /// The pixels that the vertical scroll bar takes where it is switched on, whether or not the rows
    /// need it at the moment; 0 where it is off.
    int vertical_scroll_bar_width() const;
    void set_horizontal_scroll_bar(bool shown);
    /// Whether dragging the scroll bar's slider scrolls the rows at once.
    void set_live_scroll(bool live);

    // Scrolling. Each makes a row current as set_row does and answers it, or -1.
    int scroll_to_row(int row);
    int scroll_next_row();
    int scroll_prior_row();
    /// The row that then stands at the top is current.
    int scroll_next_page();
    int scroll_prior_page();
    /// The first and the last row wholly in view; 0 for none.
    int first_row_on_page() const;
    int last_row_on_page() const;

    /// Prints the rows on the paper of the definition, raising `printstart` and `printend` around it.
    print_result print(const print_options& options = {},
                       const print_destination& to = default_destination());
    /// Saves the rows, under a heading row of the column names.
    save_result save_as(const QString& path, export_format format) const;

    // Events.
    /// A click, with the pointer's place in units of the control and the row clicked (0 outside the
    /// detail rows). Not 0: the click moves neither row nor column.
    virtual long clicked(int xpos, int ypos, int row, const dwobject& dwo);
    virtual long doubleclicked(int xpos, int ypos, int row, const dwobject& dwo);
    /// A click on a button object of a band.
    virtual void buttonclicked(int row, long actionreturncode, const dwobject& dwo);
    /// Not 0 keeps the current row.
    virtual long rowfocuschanging(int currentrow, int newrow);
    virtual void rowfocuschanged(int currentrow);
    virtual void itemfocuschanged(int row, const dwobject& dwo);
    /// See the item-changed protocol above.
    virtual long itemchanged(int row, const dwobject& dwo, const QString& data);
    virtual long itemerror(int row, const dwobject& dwo, const QString& data);
    /// Each change that the user makes to the edited text.
    virtual void editchanged(int row, const dwobject& dwo, const QString& data);
    virtual void retrieveend(int rowcount);
    /// A statement of retrieve or update failed: the database's code and text, and the row whose write
    /// failed (its number among the shown rows; 0 for a retrieve, a deleted or filtered row, or no one
    /// row). Not 0 keeps the runtime's message away.
    virtual long dberror(int code, const QString& text, int row);
    /// For a window that says itself what failed: a text that the column's type does not take, or that
    /// `itemchanged` refuses, is then refused without the runtime's message (`itemerror` answers 1), and
    /// a failed statement shows none (`dberror` answers 1). Off by default.
    void set_quiet_errors(bool quiet);
    /// The row now at the top.
    virtual void scrollvertical(int scrollpos);
    virtual void printstart(int pagesmax);
    virtual void printend(int pagesprinted);

private:
    friend class data_window_view;
    friend class data_window_keys;
    struct state;

    // data_store_observer
    void rows_changed() override;
    void item_changed(int row, int column) override;
    void definition_changed() override;

    // Seen by the view and the key filter.
    void paint(QPainter& painter, QRect area);
    void mouse_pressed(QPoint at, bool twice);
    void view_resized();
    void scrolled_to(int first_row);
    /// Tab, Enter, the arrows, Page Up and Down, Home and End, once `keydown` has not taken them.
    bool take_key(vx::key pressed, unsigned flags) override;
    void focus_entered();
    void focus_left(Qt::FocusReason reason);

    // Rows, columns and the editor.
    /// Leaves the edited cell for (row, column), running the protocol and the row events. 1 or -1.
    int go_to(int row, int column);
    /// The columns that Tab reaches, in its order.
    std::vector<int> tab_columns() const;
    /// The first of them, current until another is chosen; 0 for none.
    int first_column() const;
    /// The next cell that Tab reaches, or nothing where Tab leaves the data window.
    std::optional<std::pair<int, int>> next_cell(bool forward) const;
    const object_definition* column_object(int column) const;
    /// Lays the editor over the current cell where it can be edited, making one for it as needed, and
    /// drops it where it cannot; it takes the focus where the data window holds it.
    void place_editor();
    /// Drops the editor and what was typed in it, keeping the focus in the data window.
    void drop_editor();
    /// Scrolls as little as brings the row wholly into view.
    void show_row(int row);
    /// Goes to row `top` and puts it at the top, as a page scroll does: `top`, or -1 where the row
    /// cannot be left.
    int scroll_page_to(int top);
    void refresh();
    /// Raises `rowfocuschanged` where the current row is another than the one last told.
    void report_row();
    /// The widget of the data window that has the focus, or gets it back when its window is active
    /// again; null where the focus is elsewhere.
    QWidget* focus_holder() const;

    std::unique_ptr<state> state_;
    data_window_view* view_;
};

} // namespace vx
