/*
 * Runs a list of writes as one save, with a single failure path that rolls back, tells the
 * operator and answers false.
 */
#include "app/common/save.h"

#include "runtime/ui/message_box.h"

namespace desk {

namespace {

bool fail(transaction& database, const QString& failure, const QString& title,
          std::optional<box_icon> icon = {})
{
    // The rollback comes before the box, so that no transaction stays open while the operator
    // reads.
    database.rollback();
    message_box(title, failure, icon.value_or(title == "错误" ? box_icon::stop_sign : box_icon::information));
    return false;
}

} // namespace

bool save(transaction& database, std::initializer_list<save_step> steps)
{
    const save_step* last = nullptr;
    for (const save_step& step : steps) {
        last = &step;
        if (!step.write())
            return fail(database, step.failure, step.title, step.icon);
    }
    return !last || database.commit() || fail(database, last->failure, last->title, last->icon);
}

} // namespace desk
