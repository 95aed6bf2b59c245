// A fault in any handler unwinds to where the runtime raised the event and reaches the
// application's systemerror; the program goes on.

#include "runtime/core/runtime_fault.h"
#include "runtime/ui/application.h"
#include "runtime/ui/command_button.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct recording_application : vx::application {
    void open(const QString& commandline) override
    {
        // A plain standard exception rather than a runtime_fault, so its report has a text but no
        // fault code.
        if (commandline == "fail")
            throw std::runtime_error("start-up failed");
    }
    void systemerror() override
    {
        // The report is stored before the second throw, so the count still tells how often
        // systemerror ran when it fails itself.
        reports.push_back(error());
        if (fail_again)
            throw vx::runtime_fault(vx::fault_code::arithmetic, "again");
    }
    std::vector<vx::fault_report> reports;
    bool fail_again = false;
};

int steps_after_fault = 0;

class faulty : public vx::window {
public:
    faulty() : window({.place = {0, 0, 1000, 500}})
    {
        button.set_size(300, 100);
        button.set_text("&Go");
        button.set_tab_order(10);
    }
    void open() override
    {
        if (fail_in_open)
            throw vx::runtime_fault(vx::fault_code::index_out_of_range, "no such row");
    }
    // Static because open() runs inside open_window, before the test has a pointer to the window.
    static inline bool fail_in_open = false;
    struct : vx::command_button {
        using command_button::command_button;
        void clicked() override
        {
            throw vx::runtime_fault(vx::fault_code::null_object, "null object reference");
            ++steps_after_fault;
        }
    } button{*this, "go"};
};

const bool registered = vx::register_window<faulty>("faulty");

TEST(system_error, a_fault_in_a_handler_reaches_systemerror_and_the_program_goes_on)
{
    ASSERT_TRUE(registered);
    recording_application program;
    faulty* w = vx::open_window<faulty>();
    vx::test::wait_until_active(*w);
    // The access key from "&Go" and the mouse click each raise clicked(), which makes two reports.
    // The second shows that the first fault left the button working.
    vx::test::press_access_key('G');
    vx::test::click(vx::test::find("go"));
    ASSERT_EQ(program.reports.size(), 2U);
    EXPECT_EQ(program.reports[0].code, vx::fault_code::null_object);
    EXPECT_EQ(program.reports[0].text, "null object reference");
    EXPECT_EQ(steps_after_fault, 0);
    EXPECT_TRUE(w->is_open());
}

TEST(system_error, a_fault_in_open_is_reported_and_the_caller_goes_on)
{
    recording_application program;
    faulty::fail_in_open = true;
    vx::window* w = vx::open_window<faulty>();
    // Put back before the assertions: a failing ASSERT leaves the test at once, and a flag still
    // set would make later openings of this class fault.
    faulty::fail_in_open = false;
    ASSERT_EQ(program.reports.size(), 1U);
    EXPECT_EQ(program.reports[0].code, vx::fault_code::index_out_of_range);
    // A fault in open() does not undo the opening: the caller gets the window, not null.
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->is_open());
}

TEST(system_error, start_up_that_fails_is_reported_and_a_fault_in_systemerror_goes_no_further)
{
    recording_application program;
    EXPECT_TRUE(program.start("plain"));
    EXPECT_FALSE(program.start("fail"));
    ASSERT_EQ(program.reports.size(), 1U);
    EXPECT_EQ(program.reports[0].code, std::nullopt);
    EXPECT_EQ(program.reports[0].text, "start-up failed");

    program.fail_again = true;
    EXPECT_FALSE(program.start("fail"));
    // One report more, not two: the fault thrown by systemerror itself is neither reported again
    // nor passed on to the caller of start().
    EXPECT_EQ(program.reports.size(), 2U);
}

} // namespace
