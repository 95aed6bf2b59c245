// The main of every test program that works with widgets: it starts the toolkit as the desk does,
// on the offscreen platform where there is no display, and checks after each test that no message
// box was left unanswered and no window left open.

#include "runtime/ui/application.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/widgets.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

QtMessageHandler standard_handler = nullptr;

/// The offscreen platform says, for every dialog, what a desktop would do that it cannot.
void quiet_platform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith("This plugin does not support") || text.startsWith("QStandardPaths:"))
        return;
    if (standard_handler)
        standard_handler(type, context, text);
}

class after_each_test : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*info*/) override
    {
        vx::test::close_all_windows();
        vx::test::expect_no_more_boxes();
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standard_handler = qInstallMessageHandler(quiet_platform);
    vx::read_system_locale_as_chinese();
    QApplication toolkit(argc, argv);
    toolkit.setQuitOnLastWindowClosed(false);
    vx::prepare_toolkit();
    vx::test::watch_modal_dialogs();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new after_each_test);
    return RUN_ALL_TESTS();
}
