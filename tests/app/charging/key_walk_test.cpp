// The key walk: the real charging window driven by seeded random keys from a cashier's vocabulary,
// among them changes of the world around the desk (a failing disk, printouts that cannot be written, a
// clock set back behind a settled day), with every message box read before it is answered, and checked
// after every key against the walk's own record of what the cashier confirmed: prices from its own
// list, numbers from the books it registered, amounts and change worked out in fen from what stood on
// the screen and what was typed, and what each failure of the world makes the desk say and keep.
// KEYWALK_SEED replays a walk, KEYWALK_KEYS sets its length, KEYWALK_TRACE=1 prints every key and box.

#include "app/common/globals.h"
#include "runtime/ui/application.h"
#include "runtime/ui/datawindow.h"
#include "runtime/ui/qt/windows.h"
#include "runtime/ui/window_registry.h"
#include "tests/app/charging/key_walk/books_record.h"
#include "tests/app/charging/key_walk/cashier_key.h"
#include "tests/app/charging/key_walk/figure.h"
#include "tests/app/charging/key_walk/number_books.h"
#include "tests/app/charging/key_walk/receipt_paper.h"
#include "tests/app/charging/key_walk/walk_items.h"
#include "tests/app/charging/key_walk/walk_world.h"
#include "tests/app/support/charging_desk.h"
#include "tests/support/expected_boxes.h"
#include "tests/support/keyboard.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <chrono>
#include <deque>
#include <iostream>
#include <map>

namespace desk {
namespace {

using walk::cashier_key;
using walk::exact;
using walk::place;

/// Every run-time error that reaches the application, as the desk's own application would see it.
class fault_record : public vx::application {
public:
    void systemerror() override { faults << error().text; }
    QStringList faults;
};

// What the desk must say where the world fails it: the disk under a charge's first write, under a
// void's, or under that of a number voided as a new form comes up; the printouts; a clock behind the
// latest settled end.
const QString store_failed = "您在保存发票单据时出现错误!";
const QString void_failed = "系统在更新您的发票使用情况时出现错误!";
const QString unused_void_failed = "您在作废当前发票时出现错误!";
const QString print_failed = "您的收费单据已经保存,但在打印票据时出现错误,请检查打印机后重打该票据!";
const QString clock_behind = "系统时间早于最近一次结帐的截止时间,请核对系统时间后再操作!";

/// What a box says, and what kind of box it is to the cashier: a failure that only the world around the
/// desk explains is a fault of the desk where the walk did not make the world fail so.
enum class box_kind { question, refusal, world, failure };
const std::map<QString, box_kind>& boxes_of_the_desk()
{
    static const std::map<QString, box_kind> known{
        {"您确认要作废当前选择的收费单据吗?", box_kind::question},
        {"当前发票还没有使用过,你是否需要作废?", box_kind::question},
        {"当前收费单据已经被作废过,您不能再次作废!", box_kind::refusal},
        {"请检查您输入的收费项目是否有错误,然后再试!", box_kind::refusal},
        {"您没有输入收费记录,请输入收费记录后再收费!", box_kind::refusal},
        {"当前收费单据已经保存过,您不能再次收费!", box_kind::refusal},
        {"您不能对作废发票重新打印!", box_kind::refusal},
        {"您输入的收费代码错误,系统没有找到该收费项目!", box_kind::refusal},
        {"您输入的职员姓名错误,请重新输入!", box_kind::refusal},
        {"您输入的职员口令错误,请重新输入!", box_kind::refusal},
        {store_failed, box_kind::world},
        {void_failed, box_kind::world},
        {unused_void_failed, box_kind::world},
        {print_failed, box_kind::world},
        {clock_behind, box_kind::world},
        // With books that never run out and a disk that fails no read, these are faults of the desk.
        {"当前没有可以使用的发票数据,请检查是否有发票记录!", box_kind::failure},
        {"您在保存该收费单据时出现错误!", box_kind::failure},
        {"系统在保存您的发票编号时出现错误!", box_kind::failure},
        {"系统在读取您的发票使用情况时出现错误!", box_kind::failure},
    };
    return known;
}

const QString confirm_void = "您确认要作废当前选择的收费单据吗?";
const QString never_used = "当前发票还没有使用过,你是否需要作废?";

/// The command that each button of the charging bar gives, by the button's name.
char command_of_button(const QString& name)
{
    static const std::map<QString, char> bar{{"pb_1", 'T'}, {"pb_2", 'Z'}, {"pb_3", 'S'},
                                             {"pb_4", 'C'}, {"pb_5", 'H'}, {"pb_6", 'Q'}};
    const auto found = bar.find(name);
    return found == bar.end() ? 0 : found->second;
}

struct walk_failure {
    /// The number of keys done when it failed, the failing one included.
    int keys = 0;
    QString check;
    QString what;
};

class key_walk : public charging_desk {
protected:
    key_walk()
    {
        exec("delete from 收费项目");
        for (const walk::walk_item& item : walk::walk_items())
            exec("insert into 收费项目 values (?1, ?2, ?3, ?4)",
                 {QString::fromUtf8(item.code), QString::fromUtf8(item.name), QString::fromUtf8(item.unit),
                  QString::fromUtf8(item.price)});
        vx::test::answer_modals_with([this](QWidget& shown) { answer(shown); });
        // The books are opened again on the world's disk, which fails only when the walk makes it fail.
        EXPECT_TRUE(vx::sqlca.connect_to_file("database.db"));
    }
    ~key_walk() override { vx::test::answer_modals_with(nullptr); }

    /// Walks from a desk just opened: the keys of `script` where it is given, else `count` keys drawn
    /// from `seed`. What was done is in done().
    std::optional<walk_failure> walk(std::uint64_t seed, int count, const std::vector<cashier_key>* script)
    {
        start_desk();
        random_.seed(seed);
        script_ = script;
        budget_ = script ? static_cast<int>(script->size()) : count;
        next_ = 0;
        done_.clear();
        planned_.clear();
        record_ = {};
        unprinted_.clear();
        reprinted_ = 0;
        failed_.reset();
        typing_.reset();
        next_form_due_ = false;
        just_charged_ = false;
        while (!failed_ && static_cast<int>(done_.size()) < budget_) {
            const std::optional<cashier_key> key = next_key(place::charging);
            if (!key)
                break;
            at_the_desk(*key);
        }
        if (!failed_)
            expect_books(true);
        charges_ = record_.charges();
        voids_ = record_.voids();
        told_ = std::exchange(world_told_, {});
        vx::test::close_all_windows();
        return failed_;
    }

    void walk_and_report();
    const std::vector<cashier_key>& done() const { return done_; }
    /// What the last walk charged and voided.
    int charges_ = 0;
    int voids_ = 0;
    /// How often the world made the desk say each of its failures, and how many receipts whose print
    /// failed were reprinted once the printouts were mended.
    std::map<QString, int> told_;
    int reprinted_ = 0;

    /// Cuts the keys that led to `failed` down to fewer that still fail the same check, within a few
    /// tens of seconds: whole stretches first, then ever shorter ones.
    std::vector<cashier_key> cut_down(std::vector<cashier_key> keys, const walk_failure& failed)
    {
        QElapsedTimer spent;
        spent.start();
        // A shorter try that fails the same check ends where it failed.
        const auto still_fails = [&](std::vector<cashier_key>& tried) {
            const std::optional<walk_failure> again = walk(0, 0, &tried);
            if (!again || again->check != failed.check)
                return false;
            tried.resize(static_cast<std::size_t>(again->keys));
            return true;
        };
        for (std::size_t parts = 2; parts <= keys.size() && spent.elapsed() < 60'000;) {
            const std::size_t stretch = (keys.size() + parts - 1) / parts;
            bool cut = false;
            for (std::size_t from = 0; from < keys.size() && spent.elapsed() < 60'000; from += stretch) {
                std::vector<cashier_key> tried(keys.begin(),
                                               keys.begin() + static_cast<std::ptrdiff_t>(from));
                tried.insert(tried.end(),
                             keys.begin() +
                                 static_cast<std::ptrdiff_t>(std::min(from + stretch, keys.size())),
                             keys.end());
                if (still_fails(tried)) {
                    keys = std::move(tried);
                    cut = true;
                    break;
                }
            }
            if (cut)
                parts = std::max<std::size_t>(parts - 1, 2);
            else if (parts == keys.size())
                break;
            else
                parts = std::min(parts * 2, keys.size());
        }
        return keys;
    }

private:
    // The books and the clock as the desk opens in the morning: two short books, so that the walk
    // goes from one to the next, and one that the walk never uses up.
    void start_desk()
    {
        vx::test::close_all_windows();
        // The day before is settled up to a moment a minute and a half into the walk: a charge before it
        // is refused, the first form is charged after it.
        if (!world_.begin(start_, start_ + std::chrono::seconds{90}))
            ADD_FAILURE() << "the walk's world cannot be set up";
        exec("delete from 收费记录");
        exec("delete from 发票记录");
        exec("delete from 发票使用情况");
        numbers_ = {};
        for (const auto& [first, last] :
             {std::pair{"00000001", "00000012"}, std::pair{"00000013", "00000020"},
              std::pair{"00001000", "99999999"}}) {
            receive_book(first, last);
            numbers_.received(first, last);
        }
        prints_ = printouts();
        faults_.faults.clear();
        open_charging();
    }

    std::optional<cashier_key> next_key(place where)
    {
        if (script_) {
            if (next_ >= script_->size())
                return std::nullopt;
            return (*script_)[next_++];
        }
        // Beyond its length, the walk only closes what is open.
        if (static_cast<int>(done_.size()) >= budget_ + (where == place::charging ? 0 : 20))
            return std::nullopt;
        if (where == place::charging && !find_window<win_menzhenshoufei>())
            return cashier_key{.what = cashier_key::kind::reopen};
        if (where == place::charging && next_form_due_)
            return walk::draw_next_form(random_);
        if (where == place::charging && std::uniform_int_distribution<int>(0, 39)(random_) == 0)
            return walk::draw_world_change(random_);
        // Half of what a cashier does is on purpose; a plan ends where something else comes up.
        if (planned_for_ != where)
            planned_.clear();
        if (const std::optional<cashier_key> reprint = toward_reprint(where))
            return reprint;
        if (planned_.empty() && std::uniform_int_distribution<int>(0, 1)(random_) == 0) {
            const std::vector<cashier_key> phrase =
                walk::draw_phrase(where, cursor_seen(), administrator_password, random_);
            planned_.assign(phrase.begin(), phrase.end());
            planned_for_ = where;
        }
        if (!planned_.empty()) {
            const cashier_key key = planned_.front();
            planned_.pop_front();
            return key;
        }
        return walk::draw_key(where, random_);
    }

    // Once the printouts are mended, the cashier now and then reprints a receipt whose print failed: 提单,
    // 查找, the cursor moved to its row and Enter, then Alt+C on it. The walk steers by what the list
    // shows, as the cashier would, for a few tens of keys at most; what the reprint must print is the
    // walk's own.
    std::optional<cashier_key> toward_reprint(place where)
    {
        if (unprinted_.empty() || world_.print_fails())
            return std::nullopt;
        const auto access = [](char letter) {
            return cashier_key{.what = cashier_key::kind::access, .letter = letter};
        };
        if (where == place::charging && cursor_seen() == walk::cursor::stored_receipt)
            return unprinted_.contains(number_on_screen()) ? std::optional(access('C')) : std::nullopt;
        if (where == place::charging)
            return std::uniform_int_distribution<int>(0, 19)(random_) == 0 ? std::optional(access('T'))
                                                                           : std::nullopt;
        if (where != place::recall || !recall_list_)
            return std::nullopt;
        int target = 0;
        for (int row = 1; row <= recall_list_->row_count() && target == 0; ++row) {
            if (unprinted_.contains(recall_list_->get_item(row, u"发票编号").text()))
                target = row;
        }
        // What the list does not show, or shows too far down, the cashier leaves unprinted.
        if (target == 0 || ++steered_ > 30) {
            unprinted_.clear();
            return std::nullopt;
        }
        if (vx::test::focused_control() != "dw_1")
            return access('C');
        const int at = recall_list_->get_row();
        return cashier_key{.key = at == target ? Qt::Key_Return : at < target ? Qt::Key_Down : Qt::Key_Up};
    }

    /// The next key in a dialog, counted as done.
    std::optional<cashier_key> take_key(place where)
    {
        std::optional<cashier_key> key = next_key(where);
        if (key)
            done_.push_back(*key);
        return key;
    }

    void fail(const QString& check, const QString& what)
    {
        if (!failed_)
            failed_ = walk_failure{static_cast<int>(done_.size()), check, what};
    }

    // One key at the charging window, with whatever dialogs it opens, and the checks after it.
    void at_the_desk(const cashier_key& key)
    {
        done_.push_back(key);
        next_form_due_ = false;
        const bool charged_before = just_charged_;
        just_charged_ = false;
        clock.advance(std::chrono::seconds{1});
        if (key.what == cashier_key::kind::reopen) {
            if (!find_window<win_menzhenshoufei>())
                open_charging();
            after_key();
            return;
        }
        if (key.what == cashier_key::kind::world) {
            if (!world_.change(key))
                return fail("world", walk::spelled(key) + " cannot be done: " + vx::sqlca.error_text());
            after_key();
            return;
        }
        if (!find_window<win_menzhenshoufei>() || !to_the_front(charging_top()))
            return;
        // A reprint prints the charged receipt the screen shows.
        const QString shown_before = record_.is_charged(number_on_screen()) ? number_on_screen() : QString();
        asked_ = key.what == cashier_key::kind::access ? key.letter
                 : presses_focused_button(key)         ? command_of_button(vx::test::focused_control())
                                                       : 0;
        pending_ = {};
        interrupted_ = false;
        if (key.what == cashier_key::kind::next_form)
            start_next_form(key, charged_before);
        else
            send(key);
        const char asked = std::exchange(asked_, 0);
        if (failed_)
            return;
        const walk::walk_receipt* printed = nullptr;
        const walk::walk_receipt* kept = nullptr;
        QStringList expected;
        std::vector<pending_write> confirmed = std::exchange(pending_.writes, {});
        for (pending_write& write : confirmed) {
            if (!write.charge) {
                voided(write.number, write.form_time, asked, expected);
                continue;
            }
            switch (charged(*write.charge, write.form_time, expected)) {
            case charge_end::kept:
                kept = &*write.charge;
                break;
            case charge_end::printed:
                printed = &*write.charge;
                break;
            case charge_end::unprinted:
                unprinted_.insert(write.charge->number);
                break;
            }
        }
        // A reprint prints the charged receipt the screen showed.
        if (asked == 'C' && record_.receipt(shown_before)) {
            printed = world_.print_fails() ? printed : record_.receipt(shown_before);
            if (world_.print_fails())
                expected << print_failed;
            else if (unprinted_.erase(shown_before) == 1)
                ++reprinted_;
        }
        for (const QString& said : expected)
            ++world_told_[said];
        if (pending_.told != expected)
            return fail("notice", QString("the desk said [%1] where the world makes it say [%2]")
                                      .arg(pending_.told.join("; "), expected.join("; ")));
        if (const QString odd = world_.after_key(); !odd.isEmpty())
            return fail("disk", odd);
        expect_prints(printed);
        after_key();
        follow_quantity(key);
        // A text typed on after the charge's notice may have changed the form.
        if (kept && key.what != cashier_key::kind::text && !failed_)
            expect_form_kept(*kept);
        if (!confirmed.empty())
            expect_books(true);
    }

    // A charge confirmed in the payment: refused where the clock is behind the books, failed where the
    // disk fails its first write, else stored under the walk's next number after the latest settled end,
    // and printed unless the printouts cannot be written.
    enum class charge_end { kept, printed, unprinted };
    charge_end charged(walk::walk_receipt& receipt, vx::datetime form_time, QStringList& told)
    {
        if (world_.refuses(form_time)) {
            told << clock_behind;
            return charge_end::kept;
        }
        if (world_.fails_write()) {
            told << store_failed;
            return charge_end::kept;
        }
        receipt.after = world_.settled_end();
        receipt.not_before = world_.earliest_time(form_time);
        use_number(receipt.number, "charged");
        record_.charged(receipt);
        just_charged_ = true;
        next_form_due_ = true;
        if (!world_.print_fails())
            return charge_end::printed;
        told << print_failed;
        return charge_end::unprinted;
    }

    // A number voided after 是: a receipt charged is flagged, which only the disk can fail; a number
    // never used is stored as a voided header, which the clock behind the books refuses too. Alt+Z says
    // the failure as the register's; a void as a new form comes up, as the void's.
    void voided(const QString& number, vx::datetime form_time, char asked, QStringList& told)
    {
        const bool unused = !record_.is_charged(number);
        if (unused && world_.refuses(form_time)) {
            told << clock_behind;
            return;
        }
        if (world_.fails_write()) {
            told << (!unused || asked == 'Z' ? void_failed : unused_void_failed);
            return;
        }
        if (unused)
            use_number(number, "voided before use");
        record_.voided(number);
        unprinted_.erase(number);
    }

    // A charge the world stopped leaves the form as it was, under the same number, to be charged again.
    void expect_form_kept(const walk::walk_receipt& tried)
    {
        if (!form_in_use())
            return fail("form", "the form of receipt " + tried.number + " is gone after its charge failed");
        const std::optional<walk::walk_receipt> shown = receipt_on_screen();
        if (shown && (shown->payer != tried.payer || shown->lines != tried.lines))
            fail("form", "the form of receipt " + tried.number + " for «" + tried.payer +
                             "» shows another payer or other lines after its charge failed: «" +
                             shown->payer + "»");
    }

    // After a finished charge: name, Enter, Enter, code, Enter puts that code into line 1.
    void start_next_form(const cashier_key& key, bool after_charge)
    {
        if (after_charge && focus() != "fp 姓名")
            return fail("next form", "the form after a charge starts in " + focus() + ", not in 交费人员");
        for (const cashier_key& part :
             {cashier_key{.what = cashier_key::kind::text, .text = key.text},
              cashier_key{.key = Qt::Key_Return}, cashier_key{.key = Qt::Key_Return},
              cashier_key{.what = cashier_key::kind::text, .text = key.code},
              cashier_key{.key = Qt::Key_Return}}) {
            send(part);
            if (failed_ || !to_the_front(charging_top()))
                return;
        }
        if (!after_charge)
            return;
        const auto fitting = std::find_if(walk::codes_of_one_item().begin(), walk::codes_of_one_item().end(),
                                          [&](const walk::one_item& item) { return key.code == item.typed; });
        const QString shown = panel().sf.row_count() >= 1 ? line_item(1, "收费代码") : QString();
        if (fitting != walk::codes_of_one_item().end() && shown != fitting->code)
            fail("next form",
                 QString("name, Enter, Enter, %1, Enter after a charge leaves line 1 with «%2», not %3")
                     .arg(key.code, shown, fitting->code));
    }

    /// Whether the key presses the button that has the focus: Space does, also inside a typed text.
    static bool presses_focused_button(const cashier_key& key)
    {
        return key.key == Qt::Key_Space || (key.what == cashier_key::kind::text && key.text.contains(' '));
    }

    // A typed text goes key by key to wherever the focus is then, as a keyboard's would: a blank in it
    // can press a button and open a box.
    void type_text(const QString& text)
    {
        // Where a key of the text closed the window it was typed into, the cashier stops typing.
        QWidget* const started_in = QApplication::activeModalWidget();
        for (const QChar typed : text) {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != started_in)
                return;
            if (!to_the_front(modal ? modal : charging_top()))
                return;
            if (!QApplication::focusWidget())
                return fail("focus", "nothing has the focus");
            vx::test::type(QString(typed));
        }
    }

    void send(const cashier_key& key)
    {
        if (qEnvironmentVariableIsSet("KEYWALK_TRACE"))
            std::cerr << done_.size() << " " << walk::spelled(key).toStdString() << " -> "
                      << vx::test::focused_control().toStdString() << std::endl;
        if (!QApplication::focusWidget())
            return fail("focus", "nothing has the focus");
        switch (key.what) {
        case cashier_key::kind::text:
            type_text(key.text);
            break;
        case cashier_key::kind::access:
            vx::test::press_access_key(key.letter);
            break;
        case cashier_key::kind::key:
            vx::test::press(key.key, key.modifiers);
            break;
        case cashier_key::kind::next_form:
        case cashier_key::kind::reopen:
        case cashier_key::kind::world:
            break;
        }
    }

    // --- What shows up in front of the charging window.

    void answer(QWidget& shown)
    {
        if (failed_)
            return;
        ++modal_depth_;
        interrupted_ = true;
        answer_modal(shown);
        --modal_depth_;
    }

    void answer_modal(QWidget& shown)
    {
        if (auto* box = qobject_cast<QMessageBox*>(&shown))
            return answer_box(*box);
        vx::window* opened = vx::window_registry::of_widget(&shown);
        const QString name = opened ? opened->class_name() : shown.objectName();
        if (name == "win_shoufei")
            return pay(*opened);
        if (name == "win_tidan")
            return work_in(*opened, place::recall);
        if (name == "win_shouquan")
            return work_in(*opened, place::grant);
        fail("window", "the window " + name + " opened");
    }

    void answer_box(QMessageBox& box)
    {
        const QString text = box.text();
        if (qEnvironmentVariableIsSet("KEYWALK_TRACE"))
            std::cerr << "box " << text.toStdString() << std::endl;
        const auto known = boxes_of_the_desk().find(text);
        if (known == boxes_of_the_desk().end())
            return fail("box", "the box \"" + box.windowTitle() + "\": " + text);
        if (known->second == box_kind::failure)
            return fail("box", "the desk says \"" + text + "\" with books that work");
        if (known->second == box_kind::world)
            pending_.told << text;
        if (text == confirm_void && asked_ != 'Z')
            return fail("command", "a key that asks for no void asked \"" + text + "\"");
        if (text == never_used && !QString("HCZS").contains(QChar(asked_)))
            return fail("command", "a key that asks for no new form asked \"" + text + "\"");
        const bool question = known->second == box_kind::question;
        const QString shown_number = number_on_screen();
        const vx::datetime shown_time = form_time();
        if (!to_the_front(&box))
            return;
        while (!failed_ && box.isVisible()) {
            const std::optional<cashier_key> key = take_key(place::message_box);
            if (!key)
                return;
            // A destructive question takes 否 by Enter: only Alt+Y answers 是.
            int expected = 0;
            if (key->what == cashier_key::kind::access)
                expected = !question ? 0 : key->letter == 'Y' ? 1 : key->letter == 'N' ? 2 : 0;
            else if (key->key == Qt::Key_Return || key->key == Qt::Key_Space)
                expected = question ? 2 : 1;
            else if (key->key == Qt::Key_Escape)
                expected = question ? 0 : 1;
            send(*key);
            let_events_run();
            const QAbstractButton* pressed = box.clickedButton();
            const int answered =
                box.isVisible() || !pressed ? 0 : pressed->property("vx_button_number").toInt();
            if (answered != expected)
                return fail("box", QString("%1 in \"%2\" answered %3, not %4")
                                       .arg(walk::spelled(*key), text, spelled_answer(question, answered),
                                            spelled_answer(question, expected)));
            after_key();
        }
        if (question && box.clickedButton() &&
            box.clickedButton()->property("vx_button_number").toInt() == 1) {
            if (text == never_used || record_.is_charged(shown_number))
                pending_.writes.push_back({.number = shown_number, .form_time = shown_time});
        }
    }

    static QString spelled_answer(bool question, int answer)
    {
        if (answer == 0)
            return "nothing";
        return question ? (answer == 1 ? "是" : "否") : "确定";
    }

    // The payment: the codes and quantities on the screen now, at the walk's own prices, are the lines
    // a confirmed charge stores, under the number the walk's books give next.
    void pay(vx::window& dialog)
    {
        if (asked_ != 'S')
            return fail("command", "a key that asks for no charge opened the payment");
        const std::optional<walk::walk_receipt> receipt = receipt_on_screen();
        if (!receipt)
            return;
        const vx::datetime shown_time = form_time();
        if (!to_the_front(vx::window_registry::client(dialog)->window()))
            return;
        const QString due = vx::test::find<QLineEdit>("em_3")->text();
        if (walk::read_figure(due) != walk::of_fen(receipt->fen()))
            return fail("payment", "the payment asks for «" + due + "» where the lines come to " +
                                       walk::fen_text(receipt->fen()));
        while (!failed_ && dialog.is_open()) {
            const std::optional<cashier_key> key = take_key(place::payment);
            if (!key)
                return;
            const QString focused = vx::test::focused_control();
            // Neither button is the default: Enter presses none.
            QString expected = "open";
            if (key->what == cashier_key::kind::access && (key->letter == 'Q' || key->letter == 'X'))
                expected = key->letter == 'Q' ? "1" : "0";
            else if (key->key == Qt::Key_Escape)
                expected = "";
            else if (presses_focused_button(*key) && (focused == "cb_1" || focused == "cb_2"))
                expected = focused == "cb_1" ? "1" : "0";
            send(*key);
            let_events_run();
            const QString answered = dialog.is_open() ? QString("open") : vx::the_message().text;
            if (answered != expected)
                return fail("payment", QString("%1 on %2 in the payment gave «%3», not «%4»")
                                           .arg(walk::spelled(*key), focused, answered, expected));
            if (dialog.is_open())
                expect_change(receipt->fen());
            after_key();
        }
        if (vx::the_message().text == "1")
            pending_.writes.push_back(
                {.number = receipt->number, .form_time = shown_time, .charge = receipt});
    }

    // What a confirmed charge must store: the payer, codes and quantities as the screen shows them, each
    // line at the price of the walk's list, under the walk's next number.
    std::optional<walk::walk_receipt> receipt_on_screen()
    {
        walk::walk_receipt receipt{.number = numbers_.next(), .payer = header("姓名")};
        if (number_on_screen() != receipt.number) {
            fail("number", "the form to be charged is numbered " + number_on_screen() + ", the books give " +
                               receipt.number);
            return std::nullopt;
        }
        for (int row = 1; row <= panel().sf.row_count(); ++row) {
            const QString code = line_item(row, "收费代码");
            if (code.isEmpty())
                continue;
            const std::optional<std::int64_t> price = walk::line_price_of(code);
            const std::optional<exact> shown_price = walk::read_figure(line_item(row, "价格"));
            const std::optional<exact> quantity = walk::read_figure(line_item(row, "数量"));
            if (!price || shown_price != walk::of_fen(*price) || !quantity) {
                fail("line", QString("line %1 shows %2 × «%3» at «%4», the price list has %5")
                                 .arg(row)
                                 .arg(code, line_item(row, "数量"), line_item(row, "价格"),
                                      price ? walk::fen_text(*price) : QString("no such item")));
                return std::nullopt;
            }
            receipt.lines.push_back({code, *quantity, *price});
        }
        return receipt;
    }

    // Once the cashier has left the amount received, the change is what it leaves over the amount due;
    // an amount that is no figure, or whose change the desk's figures cannot hold exactly, counts as
    // nothing received.
    void expect_change(std::int64_t due)
    {
        if (vx::test::focused_control() == "em_1")
            return;
        const QString received = vx::test::find<QLineEdit>("em_1")->text();
        const QString change = vx::test::find<QLineEdit>("em_2")->text();
        if (received.isEmpty() && change.isEmpty())
            return;
        const exact left_over = walk::read_figure(received).value_or(0) - walk::of_fen(due);
        const exact expected = walk::held_exactly(left_over) ? left_over : -walk::of_fen(due);
        if (walk::read_figure(change) != expected)
            fail("change", "«" + received + "» received against " + walk::fen_text(due) +
                               " due shows the change «" + change + "», not " + walk::spelled(expected));
    }

    // The recall and the authorisation change nothing in the books: the checks after each key hold.
    void work_in(vx::window& dialog, place where)
    {
        if (where == place::recall && asked_ != 'T')
            return fail("command", "a key that asks for no recall opened 提单");
        if (!to_the_front(vx::window_registry::client(dialog)->window()))
            return;
        if (where == place::recall) {
            recall_list_ = dynamic_cast<vx::datawindow*>(dialog.controls().front());
            steered_ = 0;
        }
        while (!failed_ && dialog.is_open()) {
            const std::optional<cashier_key> key = take_key(where);
            if (!key)
                break;
            send(*key);
            after_key();
        }
        recall_list_ = nullptr;
    }

    // --- The checks after every key.

    // Inside a dialog the walk runs in the dialog's own loop: a window closed there is destroyed only
    // once the call that opened it has returned.
    void let_events_run()
    {
        if (modal_depth_ > 0) {
            QCoreApplication::processEvents();
            return;
        }
        vx::test::settle();
        vx::test::settle();
    }

    void after_key()
    {
        let_events_run();
        if (!faults_.faults.isEmpty())
            return fail("run-time error", faults_.faults.join("; "));
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* top = modal ? modal : charging_top();
        if (!top || !top->isVisible())
            return;
        if (!to_the_front(top))
            return;
        const QWidget* focused = QApplication::focusWidget();
        if (!focused || !focused->isVisible() || !focused->isEnabled() || focused->window() != top)
            return fail("focus",
                        QString("the focus is on %1 (%2), not on a visible, enabled control of the window in "
                                "front")
                            .arg(focused ? focused->objectName() : "nothing",
                                 !focused                ? ""
                                 : !focused->isVisible() ? "hidden"
                                 : !focused->isEnabled() ? "disabled"
                                                         : "in another window"));
        if (modal)
            return;
        // Between a charge or a void and the end of its key, a notice may stand over books the walk has not
        // counted yet.
        if (!pending_.writes.empty())
            return;
        if (form_in_use() && number_on_screen() != numbers_.next())
            return fail("number", "the new form is numbered " + number_on_screen() + ", the books give " +
                                      numbers_.next());
        expect_books(false);
    }

    void expect_books(bool thorough)
    {
        if (const QString differing = record_.differences(thorough); !differing.isEmpty())
            return fail("books", differing);
        if (!thorough)
            return;
        if (const QString differing = numbers_.differences(); !differing.isEmpty())
            fail("number", differing);
    }

    struct quantity_typing {
        int row;
        /// What the cell's editor showed when the cursor came, and what it shows now.
        QString before;
        QString typed;
    };

    // What the cashier types into a quantity cell, as its editor shows it, is what the cell holds once
    // the cursor has left it by Enter, Tab or an arrow: the figure to the hundredth, rounded half away
    // from zero. Where a key opened a box or a dialog the walk waits for the next typing.
    void follow_quantity(const cashier_key& key)
    {
        const std::optional<int> row = quantity_cell();
        if (typing_ && (row != typing_->row || interrupted_)) {
            const quantity_typing left = *std::exchange(typing_, std::nullopt);
            const bool leaves =
                key.what == cashier_key::kind::key &&
                QList{Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down}.contains(
                    key.key);
            if (!interrupted_ && leaves && left.typed != left.before)
                expect_quantity(left);
        }
        if (!row || failed_)
            return;
        const auto* editor = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
        const QString shown = editor ? editor->text() : QString();
        if (!typing_)
            typing_ = quantity_typing{*row, shown, shown};
        typing_->typed = shown;
    }

    void expect_quantity(const quantity_typing& left)
    {
        const std::optional<exact> typed = walk::read_figure(left.typed);
        if (!typed || left.row > panel().sf.row_count())
            return;
        // Rounded to the hundredth as a fen is to the yuan.
        const exact expected = walk::of_fen(walk::to_fen(*typed));
        // A quantity of nothing or less asks a cashier for the administrator's grant.
        if (expected <= 0 && quanxian != right::administrator)
            return;
        const QString held = line_item(left.row, "数量");
        if (walk::read_figure(held) != expected)
            fail("quantity", QString("«%1» typed into the quantity of line %2 left «%3» there, not %4")
                                 .arg(left.typed)
                                 .arg(left.row)
                                 .arg(held, walk::spelled(expected)));
    }

    /// The line whose quantity the cursor stands in, on a form in use at the charging window in front.
    std::optional<int> quantity_cell()
    {
        if (QApplication::activeModalWidget() || !form_in_use() || vx::test::focused_control() != "sf" ||
            panel().sf.get_column_name() != "数量")
            return std::nullopt;
        return panel().sf.get_row();
    }

    // The walk's number is used: it must be the one that was used.
    void use_number(const QString& number, const char* how)
    {
        if (number != numbers_.next())
            return fail("number",
                        QString("%1 was %2 where the books give %3").arg(number, how, numbers_.next()));
        numbers_.used();
    }

    /// The PDFs printed so far.
    std::set<QString> printouts() const
    {
        const QStringList found = QDir(world_.printouts_kept()).entryList({"*.pdf"}, QDir::Files);
        return {found.begin(), found.end()};
    }

    // A key prints one receipt where it charged one or reprinted a charged one, and nothing otherwise;
    // what is printed is what the walk expects of that receipt.
    void expect_prints(const walk::walk_receipt* printed)
    {
        std::set<QString> now = printouts();
        std::vector<QString> fresh;
        std::set_difference(now.begin(), now.end(), prints_.begin(), prints_.end(),
                            std::back_inserter(fresh));
        prints_ = std::move(now);
        if (fresh.size() != (printed ? 1U : 0U))
            return fail("print", QString("the key printed %1 receipts where %2 was asked for")
                                     .arg(fresh.size())
                                     .arg(printed ? "receipt " + printed->number : QString("none")));
        if (!printed)
            return;
        const QString differing =
            walk::paper_differences(QDir(world_.printouts_kept()).filePath(fresh.front()), *printed);
        if (!differing.isEmpty())
            fail("print", differing);
    }

    // Where the cashier sees the cursor at the charging window.
    walk::cursor cursor_seen()
    {
        if (!find_window<win_menzhenshoufei>())
            return walk::cursor::elsewhere;
        if (panel().fp.row_count() >= 1 && !header("流水编号").isEmpty())
            return walk::cursor::stored_receipt;
        const QString focused = vx::test::focused_control();
        if (focused == "fp")
            return panel().fp.get_column_name() == "姓名" ? walk::cursor::payer : walk::cursor::elsewhere;
        if (focused != "sf")
            return walk::cursor::elsewhere;
        return panel().sf.get_column_name() == "数量" ? walk::cursor::quantity : walk::cursor::code;
    }

    QString number_on_screen() { return panel().fp.row_count() >= 1 ? header("发票编号") : QString(); }
    /// Whether the charging window shows a form that is not stored yet.
    bool form_in_use()
    {
        return find_window<win_menzhenshoufei>() && panel().fp.row_count() >= 1 &&
               header("流水编号").isEmpty();
    }

    QWidget* charging_top()
    {
        auto* charging = find_window<win_menzhenshoufei>();
        return charging ? vx::window_registry::client(*charging)->window() : nullptr;
    }

    // Without a window manager nothing brings a window back to the front once a dialog over it has
    // closed; keys reach a window only once it is there.
    bool to_the_front(QWidget* top)
    {
        if (!top)
            return false;
        if (QApplication::activeWindow() != top)
            top->activateWindow();
        if (!QTest::qWaitFor([top] { return QApplication::activeWindow() == top; }, 2000)) {
            fail("focus", top->objectName() + " does not come to the front");
            return false;
        }
        return true;
    }

    /// The time of the form on the screen, as it came up; the walk takes it as the payer and the codes.
    vx::datetime form_time()
    {
        return panel().fp.row_count() >= 1
                   ? panel().fp.store().item(1, u"发生时间").to_datetime().value_or(vx::datetime{})
                   : vx::datetime{};
    }

    /// A charge or a void the cashier confirmed, in the order confirmed: the number, the time of its form
    /// and, for a charge, what the screen showed when the payment opened.
    struct pending_write {
        QString number;
        vx::datetime form_time{};
        std::optional<walk::walk_receipt> charge;
    };
    struct pending_books {
        std::vector<pending_write> writes;
        /// What the desk said that only the world explains.
        QStringList told;
    };

    fault_record faults_;
    const vx::datetime start_ = clock.moment();
    walk::walk_world world_{clock, folder.filePath("printouts")};
    std::mt19937_64 random_;
    std::deque<cashier_key> planned_;
    place planned_for_ = place::other;
    const std::vector<cashier_key>* script_ = nullptr;
    std::size_t next_ = 0;
    int budget_ = 0;
    std::vector<cashier_key> done_;
    walk::books_record record_;
    walk::number_books numbers_;
    /// The PDFs that were in the printouts when the last key was done.
    std::set<QString> prints_;
    std::optional<walk_failure> failed_;
    pending_books pending_;
    /// The command that the key at the desk asks for: its access letter, or the button Space presses.
    char asked_ = 0;
    bool next_form_due_ = false;
    bool just_charged_ = false;
    int modal_depth_ = 0;
    /// Whether the key at the desk brought up a box or a dialog.
    bool interrupted_ = false;
    std::optional<quantity_typing> typing_;
    std::map<QString, int> world_told_;
    /// The receipts whose print failed and that have not been reprinted since.
    std::set<QString> unprinted_;
    /// The list of the recall window while it is open.
    vx::datawindow* recall_list_ = nullptr;
    /// The keys the walk has steered the recall window by since it opened.
    int steered_ = 0;
};

std::uint64_t from_environment(const char* name, std::uint64_t otherwise)
{
    bool read = false;
    const std::uint64_t given = qEnvironmentVariable(name).toULongLong(&read);
    return read ? given : otherwise;
}

// The walk of KEYWALK_SEED and KEYWALK_KEYS; a failure says how to replay it and the fewest keys that
// show it.
void key_walk::walk_and_report()
{
    const std::uint64_t seed = from_environment("KEYWALK_SEED", 20261229);
    const int count = static_cast<int>(from_environment("KEYWALK_KEYS", 5000));
    QElapsedTimer timer;
    timer.start();
    const std::optional<walk_failure> failed = walk(seed, count, nullptr);
    std::cout << "key walk: seed " << seed << ", " << done().size() << " keys in " << timer.elapsed()
              << " ms, " << charges_ << " receipts charged, " << voids_
              << " numbers voided; the world failed " << told_[store_failed] << " charges and "
              << told_[void_failed] + told_[unused_void_failed] << " voids on the disk and "
              << told_[print_failed] << " prints, and the clock refused " << told_[clock_behind] << "; "
              << reprinted_ << " receipts whose print failed were reprinted\n";
    if (!failed)
        return;
    const std::vector<cashier_key> keys(done().begin(), done().begin() + failed->keys);
    const std::vector<cashier_key> last(keys.end() - std::min<std::ptrdiff_t>(40, failed->keys), keys.end());
    const std::vector<cashier_key> fewer = cut_down(keys, *failed);
    const std::optional<walk_failure> shortest = walk(0, 0, &fewer);
    ADD_FAILURE() << "KEYWALK_SEED=" << seed << " KEYWALK_KEYS=" << count << ": after key " << failed->keys
                  << ", " << failed->check.toStdString() << ": " << failed->what.toStdString()
                  << "\nthe last keys that led there: " << walk::spelled(last).toStdString()
                  << "\ncut down to " << fewer.size()
                  << " keys from a desk just opened: " << walk::spelled(fewer).toStdString()
                  << "\nwhich fail with: "
                  << (shortest ? shortest->what.toStdString() : std::string("nothing"));
}

TEST_F(key_walk, every_key_of_the_administrator_leaves_the_desk_sound)
{
    walk_and_report();
}

// A cashier's refund lines open the administrator's authorisation, which the walk works too.
TEST_F(key_walk, every_key_of_a_cashier_leaves_the_desk_sound)
{
    shoufeirenyuan = "收款员";
    quanxian = right::cashier;
    walk_and_report();
}

} // namespace
} // namespace desk
