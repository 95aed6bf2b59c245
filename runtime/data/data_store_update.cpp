#include "runtime/data/data_store.h"

#include "runtime/data/data_store_rows.h"
#include "runtime/data/update_statements.h"

namespace vx {

namespace {

/// A statement of an update and the shown row it writes (0 for a deleted or filtered row).
struct planned_statement {
    update_statement statement;
    int row = 0;
};

/// The statements of one update, in the order they run.
struct update_plan {
    std::vector<planned_statement> deletes;
    std::vector<planned_statement> changes;
    std::vector<planned_statement> inserts;
    /// Rows that count as saved once the statements ran.
    row_list written;
    bool empty() const { return deletes.empty() && changes.empty() && inserts.empty(); }
};

/// `buffers` are the shown rows, then the filtered ones.
update_plan plan_update(const data_object& definition, const update_statements& writer,
                        const row_list& deleted, const std::array<const row_list*, 2>& buffers)
{
    update_plan plan;
    for (const auto& row : deleted)
        plan.deletes.push_back({writer.remove(*row)});
    // The number of a shown row, 0 for a filtered one.
    const auto number = [&](const row_list* buffer, std::size_t index) {
        return buffer == buffers.front() ? static_cast<int>(index) + 1 : 0;
    };
    for (const row_list* buffer : buffers) {
        for (std::size_t index = 0; index < buffer->size(); ++index) {
            const row_pointer& row = (*buffer)[index];
            const int shown = number(buffer, index);
            if (row->status != row_status::data_modified)
                continue;
            plan.written.push_back(row);
            if (!definition.key_in_place && writer.key_changed(*row)) {
                plan.deletes.push_back({writer.remove(*row), shown});
                plan.inserts.push_back({writer.insert(*row), shown});
            } else if (update_statement change = writer.change(*row); !change.sql.isEmpty()) {
                plan.changes.push_back({std::move(change), shown});
            }
        }
    }
    for (const row_list* buffer : buffers) {
        for (std::size_t index = 0; index < buffer->size(); ++index) {
            const row_pointer& row = (*buffer)[index];
            if (row->status != row_status::new_modified)
                continue;
            plan.written.push_back(row);
            plan.inserts.push_back({writer.insert(*row), number(buffer, index)});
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
            for (const auto& [statement, row] : *phase) {
                const write_result result = state.database->execute(statement.sql, statement.bound);
                if (!result.ok()) {
                    report_database_error(state.database->error_number(), state.database->error_text(), row);
                    return -1;
                }
                if (statement.must_change && result.rows == 0) {
                    report_database_error(-1, QStringLiteral("要保存的记录已被修改或删除,请刷新后重试!"),
                                          row);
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
