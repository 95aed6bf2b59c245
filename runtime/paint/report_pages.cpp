/*
 * Lays a store's rows out on paper once, in the constructor, and then paints single pages from
 * that plan. The constructor measures paper, margins and bands in dots and hands the heights to
 * pagination; paint only places bands where the plan says. Rows changed after construction are not
 * laid out again.
 */
#include "runtime/paint/report_pages.h"

#include "runtime/paint/paper_layout.h"

#include <QPaintDevice>
#include <QPainter>

namespace vx {

struct report_pages::state {
    state(const data_store& store, paint_target target)
        : painter(store, target), layout(paper_layout(store.definition().print))
    {
    }

    band_painter painter;
    QPageLayout layout;
    QSizeF paper;
    QMarginsF margins;
    double header = 0;
    double footer = 0;
    // Optional because it needs the heights that the constructor's body measures. It is filled
    // before that body ends, so the accessors dereference it unchecked.
    std::optional<pagination> pages;
};

report_pages::report_pages(const data_store& store, paint_target target)
    : state_(std::make_unique<state>(store, target))
{
    state& laid = *state_;
    const QSizeF millimetres = laid.layout.fullRect(QPageLayout::Millimeter).size();
    // fullRect already has the orientation applied. A width of 210 mm gives 210 × 96 / 25.4, about
    // 793.7 dots.
    laid.paper = QSizeF(dots_of_mm(millimetres.width()), dots_of_mm(millimetres.height()));
    const print_definition& print = store.definition().print;
    const enum measure measure = store.definition().measure;
    laid.margins = QMarginsF(dots_x(measure, print.margin_left), dots_y(measure, print.margin_top),
                             dots_x(measure, print.margin_right), dots_y(measure, print.margin_bottom));
    const int rows = store.row_count();
    // Row 1 stands for all rows when measuring, or 0 where the store is empty.
    const int first = std::min(rows, 1);
    laid.header = laid.painter.height(band::header, first);
    laid.footer = laid.painter.height(band::footer, first);
    // Every row starts with the first row's height; rows are measured one by one only where the
    // detail band can grow.
    std::vector<double> heights(static_cast<std::size_t>(rows), laid.painter.height(band::detail, first));
    if (laid.painter.grows(band::detail)) {
        for (int row = 1; row <= rows; ++row) {
            heights[static_cast<std::size_t>(row) - 1] = laid.painter.height(band::detail, row);
        }
    }
    // The height between the margins, with header and footer still inside it; pagination gets
    // those separately.
    const page_frame frame{.height = laid.paper.height() - laid.margins.top() - laid.margins.bottom(),
                           .header = laid.header,
                           .footer = laid.footer,
                           .summary = laid.painter.height(band::summary, rows)};
    laid.pages.emplace(frame, heights);
}

report_pages::~report_pages() = default;

const QPageLayout& report_pages::page_layout() const
{
    return state_->layout;
}

QSizeF report_pages::paper_size() const
{
    return state_->paper;
}

QMarginsF report_pages::margins() const
{
    return state_->margins;
}

int report_pages::page_count() const
{
    return state_->pages->page_count();
}

const pagination& report_pages::pages() const
{
    return *state_->pages;
}

int report_pages::page_of_row(int row) const
{
    return state_->pages->page_of_row(row);
}

// The painter must be active already, as its device's resolution is read here.
void report_pages::paint(QPainter& painter, int number)
{
    state& laid = *state_;
    const page_plan& plan = laid.pages->page(number);
    const int count = page_count();
    const int rows = laid.painter.store().row_count();
    const bool has_rows = plan.last_row >= plan.first_row;
    // A page without rows, such as one left with the summary alone, takes its heading row from
    // last_row, held to the row count.
    const int heading_row = has_rows ? plan.first_row : std::min(plan.last_row, rows);
    const QPaintDevice& device = *painter.device();

    // The same painter serves page after page; without save and restore the scales would multiply.
    painter.save();
    // From here on units are dots: at 1200 dpi one dot is 1200 / 96 = 12.5 device pixels.
    painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
    painter.setClipRect(QRectF(QPointF(), laid.paper), Qt::IntersectClip);
    const double left = laid.margins.left();
    // row_top and summary_top are added to this line, just below the header.
    const double top = laid.margins.top() + laid.header;
    laid.painter.paint(painter, band::header, {heading_row, number, count}, {left, laid.margins.top()});
    for (int row = plan.first_row; row <= plan.last_row; ++row) {
        laid.painter.paint(painter, band::detail, {row, number, count},
                           {left, top + laid.pages->row_top(row)});
    }
    if (plan.summary) {
        laid.painter.paint(painter, band::summary, {rows, number, count},
                           {left, top + laid.pages->summary_top()});
    }
    // Measured up from the paper's bottom, so the footer keeps its place on a page with few rows.
    const double footer_top = laid.paper.height() - laid.margins.bottom() - laid.footer;
    laid.painter.paint(painter, band::footer, {heading_row, number, count}, {left, footer_top});
    painter.restore();
}

} // namespace vx
