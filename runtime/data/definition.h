#pragma once

#include "runtime/core/column_type.h"
#include "runtime/core/geometry.h"
#include "runtime/core/look.h"
#include "runtime/core/value.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vx {

// A data object: what a list, a form or a report shows, where its rows come from and where they are
// written back. Definitions are plain data, written once as designated initialisers beside the screen
// that owns them and registered by name. A data store copies its definition, so that attribute changes
// (modify) stay with that store.

enum class band { header, detail, summary, footer };

/// How the detail band repeats: a form shows one row, a grid or tabular list many, a report prints.
enum class presentation { freeform, tabular, grid };

/// How a column object takes input.
enum class edit_style {
    edit,          ///< plain text; `edit_limit`, `password`, `case_conversion`
    mask,          ///< `mask`, as runtime/core/edit_mask.h reads it
    code_table,    ///< a drop-down list of `codes`
    child,         ///< a drop-down data window: `child`
    radio_buttons, ///< `codes`, laid out in `radio_columns`
    check_box,     ///< `codes[0]` is on, `codes[1]` off
};

/// A display value and the data value it stands for.
struct code {
    QString display;
    value data;
};

/// The drop-down data window of a column: another data object whose rows offer the values.
struct child_list {
    QString data_object;    ///< registered name
    QString data_column;    ///< stored in the column
    QString display_column; ///< shown instead
    int width_percent = 100;
    bool allow_edit = false;
};

/// A column of the rows: what a row holds, not how it is shown.
struct column_definition {
    QString name;
    column_type type;
    /// "table.column" that an update writes, or empty where the column is never written.
    QString database_name;
    bool key = false;
    /// Given to inserted rows. `initial_today` stands for the moment of insertion.
    value initial;
    bool initial_today = false;
    /// The values that a column object may offer, by default for every object of the column.
    std::vector<code> codes;
};

enum class object_kind { text, column, compute, line, rectangle, button, picture, report };

/// One object placed in a band. Positions are in the data object's own measure (see `measure`);
/// a line runs from (x, y) to (x2, y2).
struct object_definition {
    object_kind kind = object_kind::text;
    QString name;
    enum band band = band::detail;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int x2 = 0;
    int y2 = 0;

    /// text: the words; column: the column's name; compute: the expression; picture: the file name;
    /// report: the nested data object's name; button: the label, in which the letter after "&" is the
    /// access key ("&&" an ampersand).
    QString text;
    /// An expression whose value a text shows in place of `text` where one is given.
    QString text_expression;
    /// Display format (runtime/core/format.h).
    QString format;
    /// button: a picture of the desk's (runtime/paint/picture_library.h) before the label, at its own size.
    QString picture;

    struct font font;
    alignment align = alignment::left;
    border_style border = border_style::none;
    colour text_colour = colours::window_text;
    colour background = colours::transparent;
    /// Expressions evaluated per row; empty for the fixed colours above.
    QString text_colour_expression;
    QString background_expression;
    bool visible = true;
    QString visible_expression;
    /// Lines and rectangles: pen width in the data object's measure.
    int pen_width = 1;

    // Column objects.
    /// 0 is not editable; others give the order of the Tab key.
    int tab_order = 0;
    /// Where it holds, the cell cannot be edited.
    QString protect_expression;
    enum edit_style edit = edit_style::edit;
    int edit_limit = 0;
    bool password = false;
    letter_case case_conversion = letter_case::any;
    QString mask;
    /// Overrides the column's codes where not empty.
    std::vector<code> codes;
    std::optional<child_list> child;
    int radio_columns = 1;
    /// Grows the object and its row downwards until the whole text shows.
    bool grows = false;

    // Nested reports.
    /// Expressions for the nested report's retrieval arguments, evaluated on the outer row.
    std::vector<QString> arguments;
};

struct argument_definition {
    QString name;
    value_kind kind = value_kind::text;
};

/// Paper as the printing layer takes it; a custom size is in millimetres.
struct print_definition {
    enum class orientation { printer_default = 0, landscape = 1, portrait = 2 };
    orientation orientation = orientation::printer_default;
    int paper = 0; ///< 0 the printer's default, 256 custom
    int custom_width_mm = 0;
    int custom_length_mm = 0;
    // Margins in the data object's measure.
    int margin_left = 0;
    int margin_right = 0;
    int margin_top = 0;
    int margin_bottom = 0;
    QString document_name;
    /// 0 every page, 1 the current one, 2 those of `page_range`.
    int page_range_include = 0;
    /// Pages as typed, such as "1,3-5".
    QString page_range;
    /// Percent of the preview's size.
    int preview_zoom = 100;
};

struct data_object {
    QString name;
    enum presentation presentation = presentation::freeform;
    enum measure measure = measure::units;

    /// SQLite's dialect. Arguments stand as "?1", "?2", ... in the order of `arguments`. Empty for an
    /// external data object, whose rows only the program fills.
    QString select;
    std::vector<argument_definition> arguments;
    std::vector<column_definition> columns;
    /// The table that an update writes; empty for a data object that is never written.
    QString update_table;
    /// Whether an update that changes a key column updates the row in place; otherwise it deletes the
    /// row and inserts it anew.
    bool key_in_place = true;

    int header_height = 0;
    int detail_height = 0;
    int summary_height = 0;
    int footer_height = 0;
    /// Each detail row grows to hold what its objects show.
    bool detail_autosize = false;
    std::vector<object_definition> objects;

    colour background = colours::white;
    /// The detail band's background per row, as in striped lists; empty for `background`.
    QString detail_background_expression;
    /// "name a, other d": applied after each retrieve where not empty.
    QString sort;
    QString filter;
    bool read_only = false;
    /// Milliseconds between repaints of computed fields that read the clock; 0 for none.
    int timer_interval = 0;
    print_definition print;

    const column_definition* find_column(QStringView column_name) const;
    const object_definition* find_object(QStringView object_name) const;
    /// 1-based, 0 for none.
    int column_number(QStringView column_name) const;
};

/// Makes a data object known by name. Each owner registers its data objects once, at start-up, with a
/// static registrar beside the definition.
void register_data_object(const QString& name, std::function<data_object()> make);
/// The definition registered under `name` (case ignored), or nothing.
std::optional<data_object> find_data_object(QStringView name);

/// `static const data_object_registrar dw_fapiao_registration{"dw_fapiao", make_dw_fapiao};`
struct data_object_registrar {
    data_object_registrar(const QString& name, std::function<data_object()> make)
    {
        register_data_object(name, std::move(make));
    }
};

} // namespace vx
