#include "app/shell/vennox.h"

#include "app/common/globals.h"
#include "app/common/save.h"
#include "app/shell/books_backup.h"
#include "app/shell/clear_passwords.h"
#include "app/shell/connect_books.h"
#include "app/shell/first_books.h"
#include "app/shell/first_password.h"
#include "app/shell/organisation_name.h"
#include "app/shell/unfinished_files.h"
#include "database/pinyin_code.h"
#include "furniture/wallpaper_file.h"
#include "runtime/sql/file_check.h"
#include "runtime/ui/dispatch.h"
#include "runtime/ui/first_paint.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/window_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <ranges>

namespace {

const QString cannot_connect = "系统无法连接到Brannock系统数据库!";
const QString cannot_register = "系统在注册系统文件时出现错误!";

/// What the desk says of a settings file that is there but damaged, naming it as a technician finds it
/// on the disk; empty where the settings may be used.
QString damaged_settings_notice(desk::settings_found found)
{
    const QString file = QDir::toNativeSeparators(QFileInfo(desk::settings_file_name).absoluteFilePath());
    switch (found) {
    case desk::settings_found::unreadable:
        return "系统无法读取设置文件" + file + ",请检查该文件后再启动收费系统!";
    case desk::settings_found::no_database:
        return "设置文件" + file + "中没有数据库的设置,请检查该文件后再启动收费系统!";
    default:
        return {};
    }
}

bool stop_with(const QString& title, const QString& text, vx::box_icon icon = vx::box_icon::information)
{
    vx::message_box(title, text, icon);
    return false;
}

/// Settings, first books, data source, connection, and no password left in the clear.
bool connect(desk::desk_settings& settings)
{
    if (!desk::prepare_books(settings, desk::settings_file_name))
        return stop_with("错误", cannot_connect, vx::box_icon::stop_sign);
    desk::use_settings(settings);
    if (!books::define_functions(vx::sqlca))
        return stop_with("错误", cannot_connect, vx::box_icon::stop_sign);
    switch (desk::connect_books(vx::sqlca, settings)) {
    case desk::connect_outcome::registration_failed:
        return stop_with("提示", cannot_register);
    case desk::connect_outcome::removal_failed:
        return stop_with("提示", "系统在整理数据时出现问题!");
    case desk::connect_outcome::connect_failed:
        return stop_with("错误", cannot_connect, vx::box_icon::stop_sign);
    case desk::connect_outcome::connected:
        break;
    }
    return desk::hash_clear_passwords(vx::sqlca) ||
           stop_with("错误", cannot_connect, vx::box_icon::stop_sign);
}

} // namespace

vennox::vennox()
{
    QCoreApplication::setApplicationName("vennox");
}

void vennox::open(const QString& /*commandline*/)
{
    auto [found, settings] = desk::load_settings(desk::settings_file_name);
    // A damaged settings file is no first start: empty books in place of the real ones would take the
    // day's money. The desk stops and leaves the file for whoever mends it.
    if (const QString notice = damaged_settings_notice(found); !notice.isEmpty()) {
        stop_with("错误", notice, vx::box_icon::stop_sign);
        return;
    }
    if (found == desk::settings_found::unwritten) {
        stop_with("提示", cannot_register);
        return;
    }
    // What a kill left half-written would lie there for good.
    desk::remove_unfinished_files(settings);
    if (!connect(settings) || !know_organisation_name())
        return;
    // Without it the frame shows its plain background.
    (void)provide_wallpaper_file();
    after_sign_in_shows();
    vx::open_window("win_denglu");
}

vennox::~vennox() = default;

void vennox::after_sign_in_shows()
{
    const QString books = desk::database_file(desk::settings_in_use());
    after_paint_ = std::make_unique<vx::first_paint_watch>("win_denglu", [this, books] {
        books_check_ = std::make_unique<vx::background_check>(
            books, vx::check_depth::quick, [books](vx::file_health found) {
                // A check that could not finish (the books locked a while) says nothing: it found nothing.
                if (found == vx::file_health::damaged)
                    vx::dispatch([&] {
                        vx::message_box("错误", desk::damaged_books_notice(books, desk::latest_backup()),
                                        vx::box_icon::stop_sign);
                    });
            });
        // 01 may have changed the first password before the desk learned to drop a dead one, and books
        // found beside a lost settings file have another. Checking costs a tenth of a second, which
        // waits until the cashier sees the window; a line that cannot be dropped now goes next time.
        (void)desk::drop_dead_first_password(vx::sqlca, desk::settings_file_name);
    });
}

bool vennox::know_organisation_name()
{
    if (const auto stored = desk::read_organisation_name(vx::sqlca)) {
        danweimingcheng = *stored;
        return true;
    }
    for (;;) {
        vx::open_with_parm("win_shuru", "输入单位名称:");
        const QString answer = vx::the_message().text;
        if (answer.isEmpty())
            return false;
        if (vx::message_box("提示", desk::organisation_name_question(answer), vx::box_icon::question,
                            vx::box_buttons::yes_no) != 1)
            continue;
        danweimingcheng = answer;
        return desk::save(vx::sqlca, {{[&] { return desk::store_organisation_name(vx::sqlca, answer); },
                                       "系统在更新单位名称时出现错误!", "提示"}});
    }
}

void vennox::systemerror()
{
    vx::sqlca.rollback();
    vx::message_box("错误", "Brannock系统出现不可遇见的错误,将退出收费系统!", vx::box_icon::stop_sign);
    if (vx::window* frame = vx::find_window("win_main"))
        vx::close_window(*frame);
    // Whatever is left, a sign-in or a maintenance window, closes too, so that the program ends.
    const std::vector<vx::window*> left = vx::open_windows();
    for (vx::window* window : left | std::views::reverse)
        vx::close_window(*window);
}
