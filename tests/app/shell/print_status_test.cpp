// The status bar's 打印到 follows the print system: after every print it says where the next one goes
// and what keeps it from printing there.

#include "runtime/data/data_store.h"
#include "runtime/paint/printing.h"
#include "tests/app/shell/main_frame_fixture.h"
#include "tests/support/print_server.h"

#include <QDir>

#include <functional>

namespace {

using vx::test::print_server;

class print_status : public main_frame {
protected:
    QString status() { return frame->zhuangtai.describe(u"tishi.text"); }
    /// Prints an empty receipt form to wherever prints go now.
    bool print_a_form()
    {
        // The retrieve is expected to find no rows, so the form goes to print empty. The result is
        // the print's own success flag, which each step below compares with its prints column.
        vx::data_store form;
        EXPECT_TRUE(form.set_dataobject(u"rp_piaoju"));
        form.set_transaction(vx::sqlca);
        EXPECT_EQ(form.retrieve({"none"}), 0);
        return vx::print(form).ok;
    }
};

TEST_F(print_status, the_status_bar_follows_the_queue_after_every_print)
{
    if (!print_server::installed())
        GTEST_SKIP() << "no print server on this machine";
    print_server server;
    ASSERT_TRUE(server.started()) << server.trouble().toStdString();
    open_as(right::cashier);
    EXPECT_EQ(status(), "打印到: 收费票据");

    // The rows are one story told to one server and can't be reordered: "takes jobs again" undoes
    // the refusal before it, and "answers again" ends the hang. Pausing, deleting and stopping
    // pile up, so the last row has to bring back a queue that prints from all three.
    const struct {
        const char* change;
        std::function<bool(print_server&)> make;
        bool prints;
        QString says;
    } changes[] = {
        {"refuses jobs", &print_server::reject_jobs, false, "打印到: 收费票据(不接受打印任务)"},
        {"takes jobs again", &print_server::accept_jobs, true, "打印到: 收费票据"},
        {"stops answering", &print_server::hang, false, "打印到: 收费票据(打印服务没有响应)"},
        {"answers again", &print_server::wake, true, "打印到: 收费票据"},
        {"is paused", &print_server::pause_queue, false, "打印到: 收费票据(已暂停)"},
        {"is deleted", &print_server::delete_queue, false, "打印到: 收费票据(已不存在)"},
        {"has its server stopped", &print_server::stop, false, "打印到: 收费票据(打印服务没有响应)"},
        {"is brought back", &print_server::bring_back, true, "打印到: 收费票据"},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        // A change that didn't happen ends the test, since the later rows build on it.
        ASSERT_TRUE(c.make(server)) << server.trouble().toStdString();
        // Print first, then read the status: the other way round would read the text left by the
        // previous row.
        EXPECT_EQ(print_a_form(), c.prints);
        EXPECT_EQ(status(), c.says);
    }
    EXPECT_FALSE(QDir("printouts").exists()) << "a print meant for the queue never became a PDF";
}

} // namespace
