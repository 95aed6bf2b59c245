/*
 * Supplies the entries of a drop-down list from a code table or from the rows of a child store,
 * behind one interface. make_choices() picks the source; the searches are written once over
 * count(), data() and display(), so they work alike for each source. Entries count from 1, which
 * leaves 0 free to mean that nothing was found. A child source keeps a reference to its store, so
 * the store has to outlive it.
 */
#include "runtime/ui/data_window_choices.h"

#include "runtime/paint/band_painter.h"
#include "runtime/paint/desk_fonts.h"
#include "runtime/paint/paint_target.h"
#include "runtime/ui/data_window_column.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

/// The entries of a code table, one line of text each.
class code_choices final : public choice_source {
public:
    code_choices(std::vector<code> codes, const object_definition& object, enum measure measure)
        : codes_(std::move(codes)), font_(desk_font(object.font, paint_target::screen)),
          height_(std::max(dots_y(measure, object.height), 16.0))
    {
    }

    int count() const override { return static_cast<int>(codes_.size()); }
    value data(int entry) const override { return codes_[static_cast<std::size_t>(entry - 1)].data; }
    QString display(int entry) const override { return codes_[static_cast<std::size_t>(entry - 1)].display; }
    double height(int /*entry*/) override { return height_; }
    double width() const override
    {
        const QFontMetricsF metrics(font_);
        double widest = 0;
        for (const code& each : codes_)
            widest = std::max(widest, metrics.horizontalAdvance(each.display));
        // The 4 dots make up for the inset of 2 on either side in paint(); without them the widest
        // text would be cut.
        return widest + 4;
    }

    void paint(QPainter& painter, int entry, const QRectF& box) override
    {
        painter.fillRect(box, Qt::white);
        painter.setPen(Qt::black);
        painter.setFont(font_);
        painter.drawText(box.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         display(entry));
    }

private:
    std::vector<code> codes_;
    QFont font_;
    double height_;
};

/// Widens the detail objects that show `column` to the widest of its texts, in their own type, so that
/// a name longer than the list was drawn for shows whole and is not set narrower to fit.
data_store& widened_to_entries(data_store& rows, const QString& column)
{
    const data_object& definition = rows.definition();
    // A column that the definition does not know gives no positive number, and then nothing is
    // widened.
    const int number = definition.column_number(column);
    QString widths;
    for (const object_definition& object : definition.objects) {
        if (number <= 0 || object.band != band::detail || object.kind != object_kind::column ||
            object.text.compare(column, Qt::CaseInsensitive) != 0)
            continue;
        const QFontMetricsF metrics(desk_font(object.font, paint_target::screen));
        double widest = 0;
        for (int row = 1; row <= rows.row_count(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(rows.item(row, number).text()));
        // A dot keeps the text off the border on either side.
        const double needed = std::ceil(widest) + 2;
        // Objects only grow. The needed dots are turned back into the definition's units and
        // rounded up: a widest text of 100.3 dots needs 101 + 2 = 103, and if a unit were 0.25
        // dots, the width would become 412.
        if (needed > dots_x(definition.measure, object.width))
            widths += QStringLiteral("%1.width=%2 ")
                          .arg(object.name)
                          .arg(std::ceil(needed / dots_x(definition.measure, 1)));
    }
    // The changes are collected and applied after the loop, so the object list is not altered
    // while it is being walked. They stay in the child store itself.
    if (!widths.isEmpty())
        (void)rows.modify(widths);
    return rows;
}

/// The rows of a child data window, drawn as its detail band.
class child_choices final : public choice_source {
public:
    child_choices(data_store& rows, const child_list& list)
        : rows_(widened_to_entries(rows, list.display_column)),
          data_column_(rows.definition().column_number(list.data_column)),
          display_column_(rows.definition().column_number(list.display_column)),
          painter_(rows, paint_target::screen)
    {
    }

    // A missing data or display column makes the list empty, so the searches do not ask for a cell
    // in a column that is not there.
    int count() const override { return data_column_ > 0 && display_column_ > 0 ? rows_.row_count() : 0; }
    value data(int entry) const override { return rows_.item(entry, data_column_); }
    QString display(int entry) const override { return rows_.item(entry, display_column_).text(); }
    double height(int entry) override { return painter_.height(band::detail, entry); }
    double width() const override { return painter_.width(); }

    void paint(QPainter& painter, int entry, const QRectF& box) override
    {
        painter.fillRect(box, Qt::white);
        painter_.paint(painter, band::detail, {entry}, box.topLeft());
    }

private:
    data_store& rows_;
    int data_column_;
    int display_column_;
    band_painter painter_;
};

/// Offers nothing, for a child that is missing.
class no_choices final : public choice_source {
public:
    int count() const override { return 0; }
    value data(int) const override { return {}; }
    QString display(int) const override { return {}; }
    double height(int) override { return 0; }
    double width() const override { return 0; }
    void paint(QPainter&, int, const QRectF&) override {}
};

} // namespace

int choice_source::find_data(const value& held) const
{
    for (int entry = 1; entry <= count(); ++entry) {
        if (data(entry) == held)
            return entry;
    }
    return 0;
}

int choice_source::find_prefix(const QString& typed) const
{
    // Every text starts with the empty string, so without this test empty input would pick the
    // first entry.
    if (typed.isEmpty())
        return 0;
    for (int entry = 1; entry <= count(); ++entry) {
        // Each entry is tested by data and display before the next one, so the earliest entry
        // wins. With data A1 shown as "Pear" followed by B2 shown as "Apple", typing "a" finds
        // entry 1.
        if (data(entry).text().startsWith(typed, Qt::CaseInsensitive) ||
            display(entry).startsWith(typed, Qt::CaseInsensitive))
            return entry;
    }
    return 0;
}

// Matches whole text, case included, and tries the display texts of all entries before any data.
// With data 1 shown as "2" followed by data 2 shown as "1", typing "1" gives 2. No match gives
// nullopt, which differs from finding an entry whose value is empty.
std::optional<value> choice_source::resolve(const QString& typed) const
{
    for (int entry = 1; entry <= count(); ++entry) {
        if (display(entry) == typed)
            return data(entry);
    }
    for (int entry = 1; entry <= count(); ++entry) {
        if (data(entry).text() == typed)
            return data(entry);
    }
    return std::nullopt;
}

std::unique_ptr<choice_source> make_choices(data_store& store, const object_definition& object)
{
    // A child column whose store is missing gets an empty list. One without a child description
    // falls through to the code table.
    if (object.edit == edit_style::child && object.child) {
        if (data_store* rows = store.child(object.name))
            return std::make_unique<child_choices>(*rows, *object.child);
        return std::make_unique<no_choices>();
    }
    return std::make_unique<code_choices>(codes_of(store, object), object, store.definition().measure);
}

} // namespace vx
