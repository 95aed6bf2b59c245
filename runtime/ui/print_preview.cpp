/*
 * Shows a data store's report as sheets of paper in a scroll area and prints or saves it. The
 * store reports changes to this control as its observer; each change drops the laid-out pages, and
 * show_current lays them out again and fits the scroll bars to them. `current` links paging and
 * scrolling: the paging methods set it and move the bars, while the user's scrolling sets it from
 * the bar's position. The `placing` flag keeps the first path from setting off the second.
 */
#include "runtime/ui/print_preview.h"

#include "runtime/paint/paper_layout.h"
#include "runtime/paint/report_pages.h"
#include "runtime/ui/dispatch.h"
#include "runtime/ui/print_preview_sheets.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

namespace vx {

namespace {

const QColor ground(128, 128, 128);
const QColor shadow(64, 64, 64);

} // namespace

struct print_preview::state {
    data_store store;
    /// Laid out on first use after a change; null meanwhile.
    std::unique_ptr<report_pages> pages;
    // On while `pages` is still null because it is being built; the store's page_of callback
    // checks it.
    bool laying_out = false;
    // Counts from 1. It can lie beyond the last page after a change, until it is next clamped.
    int current = 1;
    /// Set while the program itself moves the scroll bars, which then say nothing of the page.
    bool placing = false;
    std::optional<print_destination> destination;

    // Lays the report out if need be. The reference is good only until the next change, when
    // laid_out_again frees the pages.
    report_pages& laid()
    {
        if (!pages) {
            const QScopedValueRollback busy(laying_out, true);
            pages = std::make_unique<report_pages>(store, paint_target::paper);
        }
        return *pages;
    }
};

// Holds no page state of its own: each paint takes the offsets from the scroll bars and the pages
// from the owner.
class print_preview::view : public QAbstractScrollArea {
public:
    explicit view(print_preview& owner) : owner_(owner)
    {
        setFocusPolicy(Qt::StrongFocus);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this](int position) { dispatch([&] { owner_.user_scrolled(position); }); });
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    }

    preview_sheets sheets() const
    {
        report_pages& pages = owner_.state_->laid();
        const int zoom = owner_.store().definition().print.preview_zoom;
        // At zoom 50 and 96 dpi the scale is 0.5; at zoom 100 and 144 dpi it is 1.5.
        const double scale = zoom / 100.0 * viewport()->logicalDpiX() / 96.0;
        return {pages.paper_size() * scale, pages.page_count()};
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter on(viewport());
        const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
        dispatch([&] { owner_.paint_pages(on, event->rect(), scrolled); });
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        dispatch([&] { owner_.view_changed(); });
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        bool taken = false;
        dispatch([&] { taken = owner_.take_page_key(event->key()); });
        // Keys that do not page, such as the arrows, keep Qt's own scrolling.
        if (!taken)
            QAbstractScrollArea::keyPressEvent(event);
    }
    // The viewport is drawn again as a whole rather than shifted, as paintEvent applies the scroll
    // offsets itself.
    void scrollContentsBy(int /*dx*/, int /*dy*/) override { viewport()->update(); }

private:
    print_preview& owner_;
};

print_preview::print_preview(control_host& host, QString name)
    : control(host, std::move(name), new view(*this)), state_(std::make_unique<state>())
{
    view_ = static_cast<view*>(widget());
    state_->store.set_observer(this);
    state_->store.page_of = [this](int row) {
        // A question about pages asked during the layout gets an empty position. Calling laid()
        // here would start another layout, as `pages` is not yet set, and so on without end.
        if (state_->laying_out)
            return position{};
        report_pages& pages = state_->laid();
        return position{.row = row, .page = pages.page_of_row(row), .page_count = pages.page_count()};
    };
}

print_preview::~print_preview()
{
    // The store is a member and outlives this body, so it is detached here, before it could call
    // an observer that is partly destroyed.
    state_->store.set_observer(nullptr);
}

bool print_preview::set_dataobject(QStringView name)
{
    return state_->store.set_dataobject(name);
}

QString print_preview::dataobject() const
{
    return state_->store.dataobject();
}

void print_preview::set_transaction(transaction& database)
{
    state_->store.set_transaction(database);
}

data_store& print_preview::store()
{
    return state_->store;
}

const data_store& print_preview::store() const
{
    return state_->store;
}

int print_preview::retrieve(const parameters& arguments)
{
    const int rows = state_->store.retrieve(arguments);
    // A failed retrieve keeps the current page and does not run retrieveend; one that finds no
    // rows does run it, with 0.
    if (rows < 0)
        return rows;
    state_->current = 1;
    show_current();
    retrieveend(rows);
    return rows;
}

int print_preview::row_count() const
{
    return state_->store.row_count();
}

QString print_preview::describe(QStringView attributes) const
{
    // These two depend on the pages, which the store does not hold. They are recognised only when
    // asked for alone; a longer list goes to the store whole.
    const QStringView asked = attributes.trimmed();
    if (asked.compare(u"datawindow.firstrowonpage", Qt::CaseInsensitive) == 0)
        return QString::number(first_row_on_page());
    if (asked.compare(u"datawindow.lastrowonpage", Qt::CaseInsensitive) == 0)
        return QString::number(last_row_on_page());
    return state_->store.describe(attributes);
}

QString print_preview::modify(QStringView assignments)
{
    return state_->store.modify(assignments);
}

int print_preview::page_count() const
{
    return state_->laid().page_count();
}

int print_preview::current_page() const
{
    // std::clamp needs an upper bound no lower than 1, so this relies on page_count giving at
    // least 1.
    return std::clamp(state_->current, 1, page_count());
}

int print_preview::scroll_to_row(int row)
{
    if (row < 1 || row > row_count())
        return -1;
    // Answers the first row of the page shown, which need not be `row`.
    return show_page(state_->laid().page_of_row(row));
}

int print_preview::scroll_next_page()
{
    // On the last page show_page clamps the number, so the answer is that page's first row again
    // and not -1.
    return show_page(current_page() + 1);
}

int print_preview::scroll_prior_page()
{
    return show_page(current_page() - 1);
}

int print_preview::first_row_on_page() const
{
    const page_plan& plan = state_->laid().pages().page(current_page());
    // A plan whose first row lies after its last holds no rows, which is answered as 0.
    return plan.first_row <= plan.last_row ? plan.first_row : 0;
}

int print_preview::last_row_on_page() const
{
    const page_plan& plan = state_->laid().pages().page(current_page());
    return plan.first_row <= plan.last_row ? plan.last_row : 0;
}

void print_preview::set_vertical_scroll_bar(bool shown)
{
    view_->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void print_preview::set_horizontal_scroll_bar(bool shown)
{
    view_->setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void print_preview::set_print_destination(const print_destination& to)
{
    state_->destination = to;
}

print_result print_preview::print()
{
    if (!store().has_definition())
        return {.ok = false, .error = QStringLiteral("没有数据对象, 无从打印")};
    const print_definition& setting = store().definition().print;
    print_options chosen;
    // 1 prints the current page and 2 the range in the definition; other values leave the range
    // text empty.
    if (setting.page_range_include == 1)
        chosen.pages = QString::number(current_page());
    else if (setting.page_range_include == 2)
        chosen.pages = setting.page_range;
    const int pages = page_count();
    const auto printed = static_cast<int>(pages_in_range(chosen.pages, pages).size());
    // printstart gets the pages of the whole report, printend those in the range: printing the
    // current page of ten gives 10, then 1.
    printstart(pages);
    // The `vx::` is needed, since the member of the same name hides the free function.
    print_result done = vx::print(store(), chosen, state_->destination.value_or(default_destination()));
    if (done.ok)
        printend(printed);
    return done;
}

save_result print_preview::save_as(const QString& path, export_format format) const
{
    return vx::save_as(state_->store, path, format);
}

void print_preview::retrieveend(int /*rowcount*/) {}
void print_preview::scrollvertical(int /*scrollpos*/) {}
void print_preview::printstart(int /*pagesmax*/) {}
void print_preview::printend(int /*pagesprinted*/) {}

void print_preview::rows_changed()
{
    laid_out_again();
}

void print_preview::item_changed(int /*row*/, int /*column*/)
{
    laid_out_again();
}

void print_preview::definition_changed()
{
    laid_out_again();
}

void print_preview::laid_out_again()
{
    // Pages are dropped first, as show_current would otherwise measure the old ones. It lays them
    // out at once, so every single change costs a full layout.
    state_->pages.reset();
    show_current();
}

void print_preview::paint_pages(QPainter& painter, QRect area, QPoint scrolled)
{
    painter.fillRect(area, ground);
    if (!store().has_definition())
        return;
    const preview_sheets sheets = view_->sheets();
    const QSize shown = view_->viewport()->size();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    const double scale = sheets.page.width() / state_->laid().paper_size().width();
    for (int number = 1; number <= sheets.count; ++number) {
        const QRect sheet = sheets.sheet(number, shown).translated(-scrolled);
        // The test takes in the shadow to the right and below, so that a strip showing only shadow
        // is drawn too.
        if (!sheet.adjusted(0, 0, preview_sheets::shadow, preview_sheets::shadow).intersects(area))
            continue;
        painter.fillRect(sheet.translated(preview_sheets::shadow, preview_sheets::shadow), shadow);
        painter.fillRect(sheet, Qt::white);
        // Without save and restore the shift and scale of one sheet would add to those of the
        // next.
        painter.save();
        painter.translate(sheet.topLeft());
        // The resolution in `scale` is divided out again: at zoom 100 and 144 dpi the painter gets
        // 1.5 / 1.5 = 1.
        painter.scale(scale / (painter.device()->logicalDpiX() / 96.0),
                      scale / (painter.device()->logicalDpiY() / 96.0));
        state_->laid().paint(painter, number);
        painter.restore();
    }
}

void print_preview::view_changed()
{
    show_current();
}

void print_preview::user_scrolled(int position)
{
    // When the program moves the bar, `current` already holds the page wanted. Near the end the
    // bar may stop short of that page's top, and reading the page back from it could choose
    // another.
    if (!state_->placing) {
        const preview_sheets sheets = view_->sheets();
        state_->current = sheets.page_at(position, view_->verticalScrollBar()->maximum());
    }
    view_->viewport()->update();
    scrollvertical(position);
}

bool print_preview::take_page_key(int qt_key)
{
    switch (qt_key) {
    case Qt::Key_PageDown:
        scroll_next_page();
        return true;
    case Qt::Key_PageUp:
        scroll_prior_page();
        return true;
    case Qt::Key_Home:
        show_page(1);
        return true;
    case Qt::Key_End:
        show_page(page_count());
        return true;
    default:
        return false;
    }
}

void print_preview::show_current()
{
    const preview_sheets sheets = view_->sheets();
    const QSize shown = view_->viewport()->size();
    const QSize whole = sheets.extent();
    QScrollBar* down = view_->verticalScrollBar();
    QScrollBar* across = view_->horizontalScrollBar();
    {
        // Covers setRange as well as setValue, since a shrinking range can move the bar by itself.
        const QScopedValueRollback placing(state_->placing, true);
        down->setPageStep(std::max(shown.height(), 1));
        down->setSingleStep(preview_sheets::gap * 2);
        // Sheets 2000 pixels high in a view of 600 give a range up to 1400; sheets lower than the
        // view give 0 and nothing to scroll.
        down->setRange(0, std::max(whole.height() - shown.height(), 0));
        across->setPageStep(std::max(shown.width(), 1));
        across->setSingleStep(preview_sheets::gap * 2);
        across->setRange(0, std::max(whole.width() - shown.width(), 0));
        // If a change cuts eight pages to three, page 8 becomes page 3.
        state_->current = std::clamp(state_->current, 1, sheets.count);
        // The range must be set before this, as a scroll bar cuts its value to the range it has.
        // Taking off the gap leaves a strip of ground above the sheet.
        down->setValue(sheets.sheet(state_->current, shown).top() - preview_sheets::gap);
    }
    view_->viewport()->update();
}

int print_preview::show_page(int number)
{
    state_->current = std::clamp(number, 1, page_count());
    show_current();
    const int first = first_row_on_page();
    // A page without rows is shown all the same, though the answer is -1.
    return first > 0 ? first : -1;
}

} // namespace vx
