#pragma once

#include "runtime/paint/band_painter.h"
#include "runtime/paint/pagination.h"

#include <QMarginsF>
#include <QPageLayout>

namespace vx {

/// A data store laid out on its paper: counts the pages and paints any one of them on any painter, the
/// preview's and the printer's alike. The paper, orientation and margins come from the definition's
/// print settings (paper_layout.h), read when this is made: make a new one after they change.
///
/// It keeps a reference to the store, which must outlive it, and lays the pages out once, when made.
class report_pages {
public:
    /// The preview passes paint_target::paper, so that its pages are the printed ones.
    explicit report_pages(const data_store& store, paint_target target = paint_target::paper);
    ~report_pages();
    report_pages(const report_pages&) = delete;
    report_pages& operator=(const report_pages&) = delete;

    /// The paper with its orientation; its margins are 0, as the desk's forms are printed to the edge.
    const QPageLayout& page_layout() const;
    /// The paper's full size in dots.
    QSizeF paper_size() const;
    /// The data object's margins in dots.
    QMarginsF margins() const;

    int page_count() const;
    const pagination& pages() const;
    /// 1 where the store has no rows.
    int page_of_row(int row) const;

    /// Draws page `number` (from 1) with the paper's top-left corner at the painter's origin. The
    /// painter's coordinates are taken as dots at the device's resolution: it scales by the device's dpi
    /// over 96 itself, so a caller adds only its zoom. Nothing is drawn outside the paper.
    void paint(QPainter& painter, int number);

private:
    struct state;
    std::unique_ptr<state> state_;
};

} // namespace vx
