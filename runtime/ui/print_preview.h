#pragma once

#include "runtime/data/data_store.h"
#include "runtime/data/export.h"
#include "runtime/paint/printing.h"
#include "runtime/ui/control.h"

#include <memory>
#include <optional>

class QPainter;

namespace vx {

/// A report in print preview: the pages of its data store as they print, drawn by the painter that
/// prints them (runtime/paint/report_pages.h), one below the other on a grey ground at the zoom of
/// the definition ("DataWindow.Print.Preview.Zoom", percent). The scroll bars, the mouse wheel and
/// the keys Page Up, Page Down, Home and End move over them.
///
/// It owns its store; without a data object it shows nothing and prints nothing. Whatever changes the rows or
/// the definition (a retrieve, a modify of the paper, the orientation or the zoom) lays the pages out again;
/// a modify that the definition refuses (a zoom of 0 or less, an unknown orientation) answers its reason and
/// changes nothing. One page is the current one: the page that the page commands moved to, or the one at the
/// top of the view after the user scrolled. The store's PAGE() and PAGECOUNT() count these pages.
///
/// Events are the virtual functions below (and those of control); an override calls its base first.
class print_preview : public control, private data_store_observer {
public:
    print_preview(control_host& host, QString name);
    ~print_preview() override;

    // The report.
    /// Shows the registered data object of that name; false, changing nothing, for an unknown one.
    [[nodiscard]] bool set_dataobject(QStringView name);
    QString dataobject() const;
    /// Where retrieve goes; the control does not own it.
    void set_transaction(transaction& database);
    data_store& store();
    const data_store& store() const;
    /// Reads the rows, shows the first page and raises `retrieveend`. The row count, or -1.
    int retrieve(const parameters& arguments = {});
    int row_count() const;

    /// As data_store::describe, and "DataWindow.FirstRowOnPage" and "DataWindow.LastRowOnPage" (of the
    /// current page) alone.
    QString describe(QStringView attributes) const;
    /// As data_store::modify.
    QString modify(QStringView assignments);

    // Pages. Each move answers the first row of the page it shows, or -1 where there is no row.
    int page_count() const;
    int current_page() const;
    /// Shows the page that holds the row; a row outside the rows changes nothing.
    int scroll_to_row(int row);
    int scroll_next_page();
    int scroll_prior_page();
    /// The first and the last row of the current page; 0 where it shows none.
    int first_row_on_page() const;
    int last_row_on_page() const;

    void set_vertical_scroll_bar(bool shown);
    void set_horizontal_scroll_bar(bool shown);

    // Printing and saving.
    /// Where print() goes; the system's default printer, or printouts/, unless set.
    void set_print_destination(const print_destination& to);
    /// Prints the pages that the definition's page range names ("DataWindow.Print.Page.RangeInclude"
    /// 0 all, 1 the current page, 2 the list of "DataWindow.Print.Page.Range"; a list that names no
    /// page prints every page) once, on its paper. Raises `printstart` before and `printend` once the
    /// whole print has gone out; a print that fails, or one without a data object, raises no
    /// `printend` and answers why.
    print_result print();
    /// Saves the rows under a heading row of the column names (runtime/data/export.h).
    save_result save_as(const QString& path, export_format format) const;

    // Events.
    virtual void retrieveend(int rowcount);
    /// Any vertical scroll, by the user or by a page command; the new position in pixels.
    virtual void scrollvertical(int scrollpos);
    virtual void printstart(int pagesmax);
    virtual void printend(int pagesprinted);

private:
    class view;
    struct state;

    // data_store_observer
    void rows_changed() override;
    void item_changed(int row, int column) override;
    void definition_changed() override;

    // Seen by the view.
    void paint_pages(QPainter& painter, QRect area, QPoint scrolled);
    void view_changed();
    void user_scrolled(int position);
    bool take_page_key(int qt_key);

    void laid_out_again();
    /// Brings the current page to the top of the view.
    void show_current();
    int show_page(int number);

    std::unique_ptr<state> state_;
    view* view_;
};

} // namespace vx
