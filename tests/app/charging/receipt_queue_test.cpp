// Receipts charged at a desk whose printer is a queue of a real print server: the form comes out of
// the queue, and a queue that cannot take it tells the cashier that the receipt is stored.

#include "runtime/paint/printing.h"
#include "tests/app/support/charging_desk.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/print_server.h"

#include <QDir>

#include <functional>
#include <optional>

namespace desk {
namespace {

using vx::test::print_server;

const QString print_failed = "您的收费单据已经保存,但在打印票据时出现错误,请检查打印机后重打该票据!";

class receipt_queue : public charging_desk {
protected:
    void SetUp() override
    {
        if (!print_server::installed())
            GTEST_SKIP() << "no print server on this machine";
        server.emplace();
        ASSERT_TRUE(server->started()) << server->trouble().toStdString();
        // The desk learns its printer as the main frame's status bar asks at the sign-in.
        static_cast<void>(vx::next_print_place());
    }

    std::optional<print_server> server;
};

TEST_F(receipt_queue, a_charged_receipt_arrives_at_the_queue_as_one_form)
{
    open_charging();
    fill_form("张三", {{"XCG", "1"}});
    charge("12.5", "20");
    ASSERT_TRUE(server->wait_for_printed(1)) << server->trouble().toStdString();
    const vx::test::pdf_facts printed = vx::test::pdf_info(server->printed_document());
    EXPECT_EQ(printed.pages, 1);
    EXPECT_NEAR(printed.page_mm.width(), 280, 0.5);
    EXPECT_NEAR(printed.page_mm.height(), 118, 0.5);
    EXPECT_TRUE(vx::test::pdf_text(server->printed_document(), 1).contains("张三"));
    EXPECT_FALSE(QDir("printouts").exists());
    EXPECT_EQ(header("发票编号"), "00000002");
}

// Whatever keeps the queue from printing, the receipt stays stored, the next form comes up, and no PDF
// stands in for the paper. A paused queue would print the receipt once resumed, on top of its reprint:
// its job is taken back.
TEST_F(receipt_queue, a_queue_that_cannot_print_the_receipt_tells_the_cashier)
{
    const struct {
        const char* change;
        std::function<bool(print_server&)> make;
    } changes[] = {
        {"refuses jobs", &print_server::reject_jobs},
        {"is paused", &print_server::pause_queue},
        {"is deleted", &print_server::delete_queue},
        {"has its server stopped", &print_server::stop},
    };
    open_charging();
    int charged = 0;
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        ASSERT_TRUE(c.make(*server)) << server->trouble().toStdString();
        fill_form("张三", {{"XCG", "1"}});
        expect_payment("12.5", "20");
        vx::test::expect_box("提示", print_failed);
        alt('S');
        vx::test::expect_no_more_boxes();
        ++charged;
        EXPECT_EQ(rows("发票记录"), charged);
        EXPECT_EQ(header("发票编号"), QString("%1").arg(charged + 1, 8, 10, QChar('0')));
        EXPECT_FALSE(QDir("printouts").exists());
        EXPECT_EQ(server->waiting_jobs(), 0);
        ASSERT_TRUE(server->bring_back()) << server->trouble().toStdString();
    }
}

} // namespace
} // namespace desk
