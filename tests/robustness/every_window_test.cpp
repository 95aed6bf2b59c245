// Hostile text typed into every field of every window of the desk, as a cashier types it: then Tab,
// Enter and each of the window's buttons. Nothing may end in a run-time error, and the books change
// only where a field took the text as typed.

#include "app/common/globals.h"
#include "app/settlement/stru_jiezhangshijian.h"
#include "app/settlement/stru_jiezhangshijianduan.h"
#include "books_check.h"
#include "desk_books.h"
#include "hostile_texts.h"
#include "layout/datawindow/qor_datawindow.h"
#include "records/stru_chazhaoguolv.h"
#include "records/stru_printsetup.h"
#include "runtime/ui/application.h"
#include "runtime/ui/command_button.h"
#include "runtime/ui/qt/windows.h"
#include "runtime/ui/window_registry.h"
#include "tests/app/support/shell_keyboard.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

namespace robustness {
namespace {

// Beyond the robustness texts: numbers too long for exact arithmetic, signed, with exponents and
// with several points; full-width figures; nothing and blanks; long text, emoji and control
// characters.
const QStringList sweep_texts = typed_texts + QStringList{
                                                  "1234567890123456789",
                                                  "-123456789012345678901234567890",
                                                  "+9223372036854775808",
                                                  "-9223372036854775808",
                                                  "1e308",
                                                  "-1.5E-7",
                                                  "1.2.3",
                                                  "..5",
                                                  "１２３．５",
                                                  "－１２，３４５。",
                                                  "",
                                                  "   ",
                                                  QString(300, u'检'),
                                                  "👨‍👩‍👧😀👍🏽",
                                                  QString("\x01\x07\x1b\x7f") + QChar(0x0085) + "\u2028",
                                              };

/// How a window is opened in the desk: most by name alone, some with the parameter their caller
/// gives, and the find dialog from the list it searches.
struct window_under_test {
    QString name;
    bool modal = false;
    /// Whether it has a field that takes text (the frame and the preview have none).
    bool fields = true;
    std::function<void()> open = [name = name] { vx::open_window(name); };
};

/// The control of that name in the window or one of its panels, or null.
vx::control* control_named(vx::control_host& host, const QString& name)
{
    for (vx::control* child : host.controls()) {
        if (child->name() == name)
            return child;
        if (auto* inner = dynamic_cast<vx::control_host*>(child))
            if (vx::control* found = control_named(*inner, name))
                return found;
    }
    return nullptr;
}

window_under_test with_parm(QString name, vx::parameter parm)
{
    return {name, true, true, [name, parm] { vx::open_with_parm(name, parm); }};
}

const std::vector<window_under_test>& windows()
{
    static const std::vector<window_under_test> all = {
        {"win_main", false, false},
        {"win_denglu", true},
        {"win_shouquan", true},
        {"win_xiugaikouling", true},
        {"win_menzhenshoufei"},
        with_parm("win_shoufei", QString("35.5")),
        {"win_tidan", true},
        {"win_shoufeiqingkuang"},
        {"win_fapiaolingqujilu"},
        {"win_caozuorenyuan"},
        {"win_keshixinxi", true},
        {"win_shoufeixiangmu", true},
        {"win_meirijiezhang"},
        {"win_meiyuejiezhang"},
        {"win_meinianjiezhang"},
        with_parm("win_jiezhangshijian", desk::stru_jiezhangshijian{"R", "2027-01-05", "请选择结帐日期"}),
        with_parm("win_shijianduan", desk::stru_jiezhangshijianduan{"R", "2027-01-01", "2027-01-05", "期间"}),
        with_parm("win_shuru", QString("请输入收费代码:")),
        with_parm("win_xianshipass", QString("口令")),
        with_parm("qor_win_printsetup", stru_printsetup{"0", "2", "0", "1", ""}),
        {"qor_win_shijianduan", true},
        {"win_chazhaoguolv", false, true,
         [] {
             vx::window* browser = vx::open_window("win_shoufeiqingkuang");
             ASSERT_NE(browser, nullptr);
             auto* receipts = dynamic_cast<qor_datawindow*>(control_named(*browser, "lp"));
             ASSERT_NE(receipts, nullptr);
             vx::open_with_parm("win_chazhaoguolv", stru_chazhaoguolv{receipts,
                                                                      {{"姓名", "char(10)"},
                                                                       {"发票编号", "char(8)"},
                                                                       {"发生时间", "datetime"},
                                                                       {"单据金额", "decimal(2)"}}});
         }},
        {"qor_win_print", false, false},
        {"qor_win_reportdesign"},
    };
    return all;
}

/// The desk's answer to a run-time error, noted instead of shown.
struct fault_log : vx::application {
    void systemerror() override { faults << error().text; }
    QStringList faults;
};

/// Every row of every table, as text, in order.
std::multiset<QString> books_rows()
{
    std::multiset<QString> rows;
    QStringList tables;
    EXPECT_TRUE(vx::sqlca.select_rows("select name from sqlite_master where type = 'table' order by name", {},
                                      [&](std::span<vx::value> row) { tables << row[0].text(); }));
    for (const QString& table : tables) {
        EXPECT_TRUE(
            vx::sqlca.select_rows("select * from \"" + table + "\"", {}, [&](std::span<vx::value> row) {
                QStringList cells{table};
                for (const vx::value& cell : row)
                    cells << cell.text();
                rows.insert(cells.join(u'\x1f'));
            }));
    }
    return rows;
}

std::vector<QString> missing_from(const std::multiset<QString>& these, const std::multiset<QString>& those)
{
    std::vector<QString> missing;
    std::set_difference(these.begin(), these.end(), those.begin(), those.end(), std::back_inserter(missing));
    return missing;
}

/// Whether the key goes to a field of `shown`.
bool in(const vx::window& shown)
{
    QWidget* focused = QApplication::focusWidget();
    return shown.is_open() && focused && vx::window_registry::of_widget(focused) == &shown;
}

/// The buttons of the window and its panels, shown and usable.
void collect_buttons(vx::control_host& host, std::vector<vx::command_button*>& found)
{
    for (vx::control* child : host.controls()) {
        if (!child->visible() || !child->enabled())
            continue;
        if (auto* button = dynamic_cast<vx::command_button*>(child))
            found.push_back(button);
        else if (auto* inner = dynamic_cast<vx::control_host*>(child))
            collect_buttons(*inner, found);
    }
}

class every_window : public desk_books {
protected:
    every_window()
    {
        danweimingcheng = "仁和体检中心";
        shoufeirenyuan = "管理员";
        renyuanbianhao = "01";
        quanxian = right::administrator;
        for (int lines : {1, 3}) {
            std::optional<desk::receipt> form = desk.new_form(lines);
            EXPECT_TRUE(form && desk.charge(*form));
        }
    }
    ~every_window() override
    {
        vx::test::answer_modals_with(nullptr);
        vx::test::close_all_windows();
    }

    /// A cashier who keeps pressing Enter answers every message box so; a dialog that the window
    /// under test opens is closed without an answer, a file dialog or the printer setup cancelled.
    void answer(QWidget& shown, const QString& text, std::size_t turn)
    {
        if (auto* box = qobject_cast<QMessageBox*>(&shown)) {
            if (QPushButton* enter_presses = box->defaultButton())
                QTest::keyClick(enter_presses, Qt::Key_Return);
            return;
        }
        vx::window* opened = vx::window_registry::of_widget(&shown);
        if (opened && opened->class_name().compare(under_test, Qt::CaseInsensitive) == 0) {
            under_test.clear();
            work(*opened, text, turn);
        }
    }

    /// Types `text` into each field that Tab reaches, presses Enter, then each button in turn from
    /// the `turn`th on, for as long as the window stays open. Notes what each field shows once typed.
    void work(vx::window& shown, const QString& text, std::size_t turn)
    {
        take_keyboard(shown);
        for (int stop = 0; stop < 16 && in(shown); ++stop) {
            QWidget* focused = QApplication::focusWidget();
            if (auto* line = qobject_cast<QLineEdit*>(focused); line && !line->isReadOnly()) {
                line->selectAll();
                vx::test::type(text);
                taken << line->text();
            } else if (auto* rich = qobject_cast<QTextEdit*>(focused); rich && !rich->isReadOnly()) {
                rich->selectAll();
                vx::test::type(text);
                taken << rich->toPlainText();
            } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused); plain && !plain->isReadOnly()) {
                plain->selectAll();
                vx::test::type(text);
                taken << plain->toPlainText();
            }
            if (!in(shown))
                break;
            vx::test::press(Qt::Key_Tab);
            if (QApplication::focusWidget() == focused && in(shown)) {
                // Refused, the text stays in its field: the cashier empties it and goes on.
                vx::test::press(Qt::Key_A, Qt::ControlModifier);
                vx::test::press(Qt::Key_Backspace);
                vx::test::press(Qt::Key_Tab);
            }
        }
        if (in(shown))
            vx::test::press(Qt::Key_Return);
        std::vector<vx::command_button*> buttons;
        if (shown.is_open())
            collect_buttons(shown, buttons);
        if (buttons.empty())
            return;
        std::rotate(buttons.begin(), buttons.begin() + static_cast<long>(turn % buttons.size()),
                    buttons.end());
        QStringList names;
        for (vx::command_button* button : buttons)
            names << button->name();
        for (const QString& name : names) {
            if (!shown.is_open())
                return;
            QWidget* button = vx::test::find_widget(name);
            if (!button || !button->isEnabled() || vx::window_registry::of_widget(button) != &shown)
                continue;
            button->setFocus();
            if (in(shown))
                vx::test::press(Qt::Key_Space);
        }
    }

    fault_log program;
    QStringList taken;
    /// The class of the modal window to be worked once it shows.
    QString under_test;
};

TEST_F(every_window, hostile_text_in_every_field_raises_no_error_and_changes_only_what_took_it)
{
    std::vector<QString> untested = vx::registered_windows();
    for (const window_under_test& tested : windows())
        std::erase_if(untested, [&](const QString& name) { return name == tested.name; });
    EXPECT_EQ(QStringList(untested.begin(), untested.end()).join(' ').toStdString(), "")
        << "every window of the desk is in the table";

    for (std::size_t turn = 0; turn < static_cast<std::size_t>(sweep_texts.size()); ++turn) {
        const QString& text = sweep_texts[static_cast<qsizetype>(turn)];
        vx::test::answer_modals_with([&](QWidget& shown) { answer(shown, text, turn); });
        for (const window_under_test& tested : windows()) {
            SCOPED_TRACE((tested.name + " typed \"" + text.left(40) + "\"").toStdString());
            taken.clear();
            const std::multiset<QString> before = books_rows();
            if (tested.modal) {
                under_test = tested.name;
                tested.open();
            } else {
                tested.open();
                vx::window* shown = vx::find_window(tested.name);
                ASSERT_NE(shown, nullptr);
                work(*shown, text, turn);
            }
            vx::test::close_all_windows();
            EXPECT_EQ(!taken.isEmpty(), tested.fields) << "the keys reached its fields";

            EXPECT_EQ(program.faults.join('\n').toStdString(), "");
            program.faults.clear();
            const std::multiset<QString> after = books_rows();
            for (const QString& row : missing_from(after, before)) {
                const QStringList cells = row.split(u'\x1f');
                const bool holds_what_was_typed =
                    std::any_of(cells.begin() + 1, cells.end(),
                                [&](const QString& cell) { return !cell.isEmpty() && taken.contains(cell); });
                EXPECT_TRUE(holds_what_was_typed)
                    << "a row changed that holds nothing typed: " << row.toStdString();
            }
            EXPECT_LE(missing_from(before, after).size(), missing_from(after, before).size())
                << "rows went from the books";
            EXPECT_EQ(broken_rules(database), "");
        }
    }
}

} // namespace
} // namespace robustness
