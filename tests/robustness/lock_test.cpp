#include "app/charging/receipt_store.h"
#include "app/settlement/settlement_kind.h"
#include "app/settlement/settlement_ledger.h"
#include "app/shell/books_backup.h"
#include "desk_books.h"

#include <QProcess>

#include <functional>

namespace robustness {
namespace {

using namespace std::chrono;

/// What a rule told the cashier; nothing where it went through.
using told = std::optional<QString>;

struct locked_case {
    const char* name;
    /// The other program's lock: "hold-write" bars writers, "hold-all" readers too.
    const char* lock;
    /// Prepares the books with no lock held and answers the operation.
    std::function<std::function<told()>(desk_work&, vx::manual_clock&)> prepare;
    /// Whether the operation needs no more than the committed books, and goes through beside a writer.
    bool only_reads = false;
};

void PrintTo(const locked_case& shown, std::ostream* out)
{
    *out << shown.name;
}

std::function<told()> charging(desk_work& desk, vx::manual_clock&)
{
    return [form = desk.new_form(2)]() mutable -> told {
        const desk::outcome charged = desk::charge_receipt(vx::sqlca, *form);
        return charged.ok() ? told() : charged.failure->text;
    };
}

std::function<told()> voiding(desk_work& desk, vx::manual_clock&)
{
    std::optional<desk::receipt> form = desk.new_form(1);
    EXPECT_TRUE(form && desk.charge(*form));
    return [header = form->header]() mutable -> told {
        const desk::outcome voided = desk::void_receipt(vx::sqlca, header);
        return voided.ok() ? told() : voided.failure->text;
    };
}

std::function<told()> settling(desk_work& desk, vx::manual_clock& clock)
{
    std::optional<desk::receipt> form = desk.new_form(3);
    EXPECT_TRUE(form && desk.charge(*form));
    clock.advance(hours{9});
    const std::optional<desk_work::settling> planned = desk.plan(desk::daily_settlement);
    EXPECT_TRUE(planned);
    return [row = planned.value_or(desk_work::settling{})]() -> told {
        const desk::settlement_outcome settled =
            desk::settle(vx::sqlca, desk::daily_settlement, row.row, row.flag, "管理员");
        if (settled.verdict == desk::verdict::accepted)
            return std::nullopt;
        return settled.verdict == desk::verdict::failed ? desk::settlement_notice::failure : settled.notice;
    };
}

std::function<told()> backing_up(desk_work&, vx::manual_clock&)
{
    return []() -> told { return desk::back_up_books(vx::sqlca) ? told() : told("the backup failed"); };
}

const locked_case cases[] = {
    {"charging_beside_a_writer", "hold-write", charging},
    {"charging_while_the_books_are_being_written", "hold-all", charging},
    {"voiding_beside_a_writer", "hold-write", voiding},
    {"settling_beside_a_writer", "hold-write", settling},
    {"backing_up_beside_a_writer", "hold-write", backing_up, true},
    {"backing_up_while_the_books_are_being_written", "hold-all", backing_up},
};

class locked : public desk_books, public ::testing::WithParamInterface<locked_case> {};

// Another program holds the books' lock: the desk waits the transaction's busy timeout, not forever,
// and tells the cashier; nothing is stored, and once the lock is let go the same operation goes
// through.
TEST_P(locked, the_desk_waits_a_while_then_says_so_and_goes_through_once_it_is_let_go)
{
    const std::function<told()> operation = GetParam().prepare(desk, clock);
    QProcess other;
    other.start(BOOKS_WORKER, {database, GetParam().lock});
    ASSERT_TRUE(other.waitForReadyRead()) << other.readAllStandardError().toStdString();
    ASSERT_EQ(other.readAllStandardOutput(), "held\n");

    const told answer = operation();
    if (GetParam().only_reads) {
        EXPECT_EQ(answer, std::nullopt);
    } else {
        ASSERT_NE(answer, std::nullopt);
        EXPECT_FALSE(answer->isEmpty());
        EXPECT_EQ(vx::sqlca.error_text(), "database is locked");
    }
    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished());
    ASSERT_EQ(other.exitCode(), 0);

    EXPECT_EQ(operation(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(desk, locked, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace robustness
