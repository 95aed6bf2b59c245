#pragma once

#include "runtime/core/expression.h"
#include "runtime/data/definition.h"
#include "runtime/sql/transaction.h"

#include <functional>
#include <memory>

namespace vx {

enum class row_status { not_modified, data_modified, new_row, new_modified };

/// What a data store tells the one control that shows it. Every call comes after the change.
class data_store_observer {
public:
    virtual void rows_changed() = 0;                    ///< inserted, deleted, retrieved, sorted, filtered
    virtual void item_changed(int row, int column) = 0; ///< one value, set by the program
    virtual void definition_changed() = 0;              ///< modify, or a new data object

protected:
    ~data_store_observer() = default;
};

/// The rows of one data object, with what changed since they were read; no widgets. Rows count from 1,
/// columns from 1 in the order of the definition. Reports are data stores too.
///
/// Rows live in three buffers: the primary rows that are shown, the rows that a filter hides and the
/// rows deleted since the last retrieve, which an update deletes from the table.
///
/// Failures: a statement that fails answers -1 (or false) and hands the database's code and text to
/// `on_database_error`; without a handler the failure is only in the result. A row or column outside
/// the rows is a mistake of the program and throws runtime_fault (index_out_of_range).
class data_store final : public expression_source {
public:
    data_store();
    /// An unknown name leaves the store without a data object; see `set_dataobject`.
    explicit data_store(QStringView data_object_name);
    ~data_store();
    data_store(const data_store&) = delete;
    data_store& operator=(const data_store&) = delete;

    /// Takes a copy of the registered definition and drops every row. False for an unknown name.
    [[nodiscard]] bool set_dataobject(QStringView name);
    /// Uses a definition that is not registered, such as one built at run time.
    void set_definition(data_object definition);
    QString dataobject() const;
    const data_object& definition() const;
    bool has_definition() const;

    /// The connection that retrieve and update use. The store does not own it.
    void set_transaction(transaction& database);
    transaction* connection() const;

    /// Reads the rows of the select with these arguments, in the definition's order, applies the
    /// definition's filter and sort, and leaves every row not_modified. The row count, or -1.
    int retrieve(const parameters& arguments = {});
    /// The arguments of the last retrieve, for nested reports and reprints.
    const parameters& retrieval_arguments() const;

    int row_count() const override;
    int filtered_count() const;
    int deleted_count() const;
    /// Rows whose status is data_modified or new_modified.
    int modified_count() const;

    /// Inserts a row with the columns' initial values before `before`, or after the last row for 0.
    /// Answers the new row's number.
    int insert_row(int before = 0);
    /// A row that came from the table moves to the deleted rows; a new one is simply dropped.
    void delete_row(int row);
    /// Drops every row of every buffer.
    void reset();
    /// Marks every row not_modified and forgets the deleted rows, as after a committed update.
    void reset_update();

    value item(int row, int column) const;
    value item(int row, QStringView column) const;
    /// Converts to the column's type (runtime/core/column_type.h). False, changing nothing, where the
    /// value is no such thing or too large. A new row becomes new_modified, a read one data_modified.
    [[nodiscard]] bool set_item(int row, int column, const value& given);
    [[nodiscard]] bool set_item(int row, QStringView column, const value& given);
    row_status status(int row) const;
    bool is_modified(int row, int column) const;
    /// As the column was read, or null for a new row.
    value original_item(int row, int column) const;

    /// Writes the changes in one pass, deletes first, then updates of changed columns only (keyed by the
    /// key columns' original values), then inserts of the columns that were given a value (a new row that
    /// was never given one is skipped). An update that changes no row because its row is gone fails. It
    /// does not commit. The rows count as saved at once, so that a second update in the same transaction
    /// writes only what changed since; if the transaction rolls back they are unsaved again and the
    /// deleted rows are back, so that the next update writes them whole. 1, or -1 with the store as it
    /// was; what it wrote before the failure is still in the open transaction, which the caller rolls back.
    int update();

    /// An expression over the columns (runtime/core/expression.h). False for a malformed one; an empty
    /// text removes the filter or the sort.
    [[nodiscard]] bool set_filter(QStringView expression);
    QString filter_text() const;
    /// Moves rows between the primary and filtered buffers; answers the primary row count.
    int filter();
    /// "column a, other d" or "#2 d"; texts in dictionary order, Chinese by pinyin, and stable.
    [[nodiscard]] bool set_sort(QStringView columns);
    QString sort_text() const;
    void sort();
    /// The first row from `start` to `end` (either direction) where the expression holds; 0 for none,
    /// -1 for a malformed expression.
    int find(QStringView expression, int start, int end) const;
    /// The first row whose value in `column` equals `wanted`; 0 for none. Texts are found through an
    /// index of the column that the store keeps until its rows change, so that showing a code by the
    /// name that a drop-down of thousands of rows gives it costs one look-up, not a pass over the list.
    int find_item(int column, const value& wanted) const;
    /// The value of an expression on a row, as a computed field would show it; null where malformed.
    value evaluate(QStringView expression, int row) const;

    void select_row(int row, bool selected); ///< row 0: every row
    bool is_selected(int row) const;
    /// The next selected row after `row`, 0 for none.
    int next_selected(int row) const;

    /// The row that expressions call the current one; the control that shows the store keeps it.
    int current_row() const override;
    void set_current_row(int row);

    /// Attributes of the definition and its objects, as "name.attribute" texts separated by blanks; the
    /// answers are separated by line breaks. "!" for an unknown object or attribute. Also
    /// "Evaluate('expression', row)", "!" where the expression is malformed. The attributes are listed in
    /// data_window_attributes.h and object_attributes.h.
    QString describe(QStringView attributes) const;
    /// "name.attribute='value' ..." ; values may be "text~texpression" as in colours. Answers "" or the
    /// reason it refused; what was set before the refusal stays set.
    QString modify(QStringView assignments);
    QString get_sql_select() const;
    [[nodiscard]] bool set_sql_select(const QString& select);

    /// The text that an object shows for a row: its code's display value, the child's display column,
    /// the display format, or the evaluated expression. A column object shows nothing on a row that does
    /// not exist, and a password "*********" whatever it holds, or nothing while it is empty or null.
    QString display_text(int row, const object_definition& object) const;
    /// The drop-down data window of a column object, retrieved on first use. Null where it has none.
    data_store* child(QStringView object_name);

    /// Copies rows [first, last] before `before` of `target` (0 appends) as new rows.
    void copy_rows(int first, int last, data_store& target, int before) const;

    /// For the control that shows the store; null to detach.
    void set_observer(data_store_observer* observer);
    /// Gets the code and text of a failed statement, and the row whose write failed: its number among
    /// the shown rows, 0 for a retrieve, a deleted or filtered row, or a failure of no one row. Answers
    /// whether it showed the failure itself. A row that an update no longer finds comes with the code
    /// -1, as do a missing update table or key.
    std::function<bool(int code, const QString& text, int row)> on_database_error;
    /// Where the rows are laid out on pages (a preview, a printout), the page of a row and the page
    /// count, for page() and pagecount(); without it every row is on page 1 of 1.
    std::function<position(int row)> page_of;

    // expression_source
    std::optional<int> find_name(QStringView name) const override;
    value read(int handle, int row) const override;

private:
    /// Parsed once per text; nothing where malformed.
    std::optional<expression> parsed(QStringView text) const;
    position position_of(int row) const;
    void sort_rows();
    void report_database_error(int code, const QString& text, int row = 0) const;
    QString describe_one(QStringView request) const;
    data_store* child_store(const object_definition& object) const;

    struct rows;
    std::unique_ptr<rows> rows_;
};

} // namespace vx
