#include "runtime/data/data_store.h"

#include "runtime/data/data_store_rows.h"
#include "runtime/data/update_statements.h"

namespace vx {

namespace {

/// The statements of one update, in the order they run.
struct update_plan {
    std::vector<update_statement> deletes;
    std::vector<update_statement> changes;
    std::vector<update_statement> inserts;
    /// Rows that count as saved once the statements ran.
    row_list written;
    bool empty() const { return deletes.empty() && changes.empty() && inserts.empty(); }
};

update_plan plan_update(const data_object& definition, const update_statements& writer,
                        const row_list& deleted, const std::array<const row_list*, 2>& buffers)
{
    update_plan plan;
    for (const auto& row : deleted)
        plan.deletes.push_back(writer.remove(*row));
    for (const row_list* buffer : buffers) {
        for (const auto& row : *buffer) {
            if (row->status != row_status::data_modified)
                continue;
            plan.written.push_back(row);
            if (!definition.key_in_place && writer.key_changed(*row)) {
                plan.deletes.push_back(writer.remove(*row));
                plan.inserts.push_back(writer.insert(*row));
            } else if (update_statement change = writer.change(*row); !change.sql.isEmpty()) {
                plan.changes.push_back(std::move(change));
            }
        }
    }
    for (const row_list* buffer : buffers) {
        for (const auto& row : *buffer) {
            if (row->status != row_status::new_modified)
                continue;
            plan.written.push_back(row);
            plan.inserts.push_back(writer.insert(*row));
        }
    }
    return plan;
}

} // namespace

int data_store::update()
{
    rows& state = *rows_;
    const update_statements writer(state.definition);
    update_plan plan =
        plan_update(state.definition, writer, state.deleted, {&state.primary, &state.filtered});
    if (!plan.empty() && !writer.has_table()) {
        report_database_error(
            -1, QStringLiteral("data object %1 has no update table").arg(state.definition.name));
        return -1;
    }
    if ((!plan.deletes.empty() || !plan.changes.empty()) && !writer.has_key()) {
        report_database_error(-1,
                              QStringLiteral("data object %1 has no key column").arg(state.definition.name));
        return -1;
    }
    if (!plan.empty()) {
        if (!state.database) {
            report_database_error(
                -1, QStringLiteral("data object %1 has no transaction").arg(state.definition.name));
            return -1;
        }
        for (const auto* phase : {&plan.deletes, &plan.changes, &plan.inserts}) {
            for (const update_statement& statement : *phase) {
                const write_result result = state.database->execute(statement.sql, statement.bound);
                if (!result.ok()) {
                    report_database_error(state.database->error_number(), state.database->error_text());
                    return -1;
                }
                if (statement.must_change && result.rows == 0) {
                    report_database_error(-1, QStringLiteral("要保存的记录已被修改或删除,请刷新后重试!"));
                    return -1;
                }
            }
        }
    }

    update_journal& journal = *state.journal;
    for (const auto& row : plan.written) {
        journal.remember(row);
        row->mark_saved();
    }
    journal.remember_deleted(state.deleted);
    state.deleted.clear();
    if (!plan.empty() && !journal.waiting) {
        journal.waiting = true;
        state.database->when_ended([held = std::weak_ptr<update_journal>(state.journal)](bool committed) {
            const std::shared_ptr<update_journal> ended = held.lock();
            if (!ended)
                return;
            ended->waiting = false;
            if (committed)
                ended->clear();
            else
                ended->restore();
        });
    }
    return 1;
}

} // namespace vx
