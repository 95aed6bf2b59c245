/*
 * Edits a cell by letting the user pick or type an entry while the cell keeps that entry's value.
 * Keys reach `key` through an event filter before the line edit sees them, and arrows, letters and
 * the open list all end in `pick`. What `read` returns follows from three members in order:
 * `picked_` first, then the text if `typed_` is set, then `shown_`. `show` resets all three and
 * has to run for each new cell value, since `modified` compares against `shown_`.
 */
#include "runtime/ui/data_window_drop_down_editor.h"

#include "runtime/ui/data_window_column.h"

#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QToolButton>

namespace vx {

/// Lets the editor see the keys of its text first.
class drop_down_editor::keys : public QObject {
public:
    keys(drop_down_editor& editor, QObject* parent) : QObject(parent), editor_(editor) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            return editor_.key(*static_cast<QKeyEvent*>(event));
        // In a list that cannot be edited, composed text never reaches the line edit; only what is
        // committed goes into the search, and an empty commit does nothing there.
        if (event->type() == QEvent::InputMethod && !editor_.editable_) {
            editor_.search(static_cast<QInputMethodEvent*>(event)->commitString());
            return true;
        }
        return false;
    }

private:
    drop_down_editor& editor_;
};

namespace {

constexpr int arrow_width = 16;

} // namespace

drop_down_editor::drop_down_editor(QWidget& parent, data_store& store, const object_definition& object,
                                   edited_hook edited)
    : choices_(make_choices(store, object)), editable_(object.child && object.child->allow_edit),
      width_percent_(object.child ? object.child->width_percent : 100), edited_(std::move(edited)),
      box_(new QWidget(&parent))
{
    // Runs for typing only: QLineEdit does not emit `textEdited` for `setText`, so `show` and
    // `pick` can change the text without marking it as typed.
    edit_ = new data_window_line_edit(*box_, object, kind_of(store, object), [this] {
        typed_ = true;
        picked_ = 0;
        edited_();
    });
    edit_->setReadOnly(!editable_);
    // The editor shows the entry's name, which is longer than the code the column keeps.
    edit_->setMaxLength(QLineEdit().maxLength());
    edit_->installEventFilter(new keys(*this, box_));
    auto* arrow = new QToolButton(box_);
    arrow->setArrowType(Qt::DownArrow);
    // A click on the arrow must leave the focus in the text, or it would look as if the user had
    // left the cell.
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setFixedWidth(arrow_width);
    QObject::connect(arrow, &QToolButton::clicked, box_, [this] { open_list(); });
    auto* row = new QHBoxLayout(box_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(edit_, 1);
    row->addWidget(arrow);
    box_->setFocusProxy(edit_);
    list_ = std::make_unique<drop_down_list>(*choices_, [this](int entry) { pick(entry); });
}

drop_down_editor::~drop_down_editor()
{
    // The list holds a reference to `choices_` and goes first. `box_` is a QPointer, so it is null
    // here if the parent has already deleted the box.
    list_.reset();
    retire_editor_widget(box_.data());
}

void drop_down_editor::set_text(const QString& text)
{
    edit_->setText(text);
    picked_ = 0;
    typed_ = true;
}

std::optional<value> drop_down_editor::read() const
{
    if (picked_ > 0)
        return choices_->data(picked_);
    // Typed text that names no entry stands for itself, so this branch too yields a value.
    if (typed_)
        return choices_->resolve(edit_->text()).value_or(value(edit_->text()));
    return shown_;
}

QString drop_down_editor::data() const
{
    return read().value_or(value()).text();
}

void drop_down_editor::show(const value& held)
{
    shown_ = held;
    picked_ = 0;
    typed_ = false;
    search_.clear();
    const int entry = choices_->find_data(held);
    edit_->setText(entry > 0 ? choices_->display(entry) : held.text());
}

bool drop_down_editor::modified() const
{
    // Compares values and not texts, so picking the entry that the cell already holds does not
    // count as a change.
    return !(read().value_or(value()) == shown_);
}

bool drop_down_editor::takes(vx::key pressed, unsigned /*flags*/) const
{
    return pressed == key::up || pressed == key::down || pressed == key::f4;
}

void drop_down_editor::pick(int entry)
{
    picked_ = entry;
    typed_ = false;
    edit_->setText(choices_->display(entry));
    edit_->selectAll();
    edited_();
}

void drop_down_editor::step(int by)
{
    const int count = choices_->count();
    if (count == 0)
        return;
    int at = picked_ > 0 ? picked_ : choices_->find_data(read().value_or(value()));
    // With five entries, Down from none goes to 1 and Up from none to 5; Down from 5 stays at 5,
    // without wrapping round.
    at = at == 0 ? (by > 0 ? 1 : count) : std::clamp(at + by, 1, count);
    search_.clear();
    pick(at);
}

void drop_down_editor::open_list()
{
    search_.clear();
    const int at = picked_ > 0 ? picked_ : choices_->find_data(read().value_or(value()));
    // The share is of the whole field with its arrow: a box 120 pixels wide at 150 percent asks
    // for 180. The list may still widen itself to fit its entries.
    list_->open(*box_, box_->width() * width_percent_ / 100, at);
}

bool drop_down_editor::key(QKeyEvent& event)
{
    const bool alt = event.modifiers() & Qt::AltModifier;
    switch (event.key()) {
    case Qt::Key_F4:
        open_list();
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (alt)
            open_list();
        else
            step(event.key() == Qt::Key_Down ? 1 : -1);
        return true;
    default:
        break;
    }
    // Returning false hands the key on to the line edit, which needs shortcuts, Backspace and,
    // where editing is allowed, the letters.
    if (editable_ || alt || (event.modifiers() & Qt::ControlModifier) || event.text().isEmpty() ||
        !event.text().front().isPrint())
        return false;
    search(event.text());
    return true;
}

void drop_down_editor::search(const QString& typed)
{
    // Typing in a list that cannot be edited looks an entry up by the letters typed so far.
    if (typed.isEmpty())
        return;
    // With the texts Berlin and Bonn, "b" finds Berlin and a following "o" finds Bonn by "bo". An
    // "x" then finds nothing for "box", so the search starts again from "x" and the pick stays.
    int found = choices_->find_prefix(search_ + typed);
    if (found > 0) {
        search_ += typed;
    } else {
        search_ = typed;
        found = choices_->find_prefix(search_);
    }
    if (found > 0 && found != picked_)
        pick(found);
}

} // namespace vx
