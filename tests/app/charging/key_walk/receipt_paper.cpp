/*
 * Checks a printed receipt by the position of its text: the PDF's words are read once, then each
 * field's rectangle is looked up among them. Payer, figures and words are checked in turn, and the
 * first mismatch is returned as a message naming the field.
 */
#include "tests/app/charging/key_walk/receipt_paper.h"

#include "tests/support/amount_in_words.h"
#include "tests/support/pdf_reading.h"

#include <QRegularExpression>

namespace desk::walk {

namespace {

// Where the form's fields stand, in the report's units.
struct field {
    // Used for the messages alone; the text is found by place.
    const char* name;
    vx::rect place;
};
const field payers[] = {{"姓名", {1961, 404, 197, 64}}, {"姓名_1", {1275, 404, 197, 60}}};
const field amounts[] = {{"金额", {434, 1604, 416, 56}},
                         {"金额_1", {2843, 1572, 325, 60}},
                         {"金额_2", {3319, 1340, 338, 60}},
                         {"金额_3", {3803, 1340, 338, 60}},
                         {"金额_4", {4265, 1340, 338, 60}}};
const field words{"heji2", {2030, 1572, 727, 60}};

} // namespace

QString paper_differences(const QString& pdf, const walk_receipt& expected)
{
    const std::vector<vx::test::pdf_word> read = vx::test::pdf_words(pdf);
    // Converts a field's place from report units to paper millimetres before collecting the words
    // inside it.
    const auto shown = [&](const field& at) {
        return vx::test::text_within(read, vx::test::paper_mm(at.place));
    };
    const QString named = "receipt " + expected.number + " prints ";
    // Blanks go from the expected name only, so "A B" must print as "AB".
    const QString payer = QString(expected.payer).remove(u' ');
    for (const field& at : payers) {
        if (shown(at) != payer)
            return named + "«" + shown(at) + "» in " + at.name + " for the payer «" + expected.payer + "»";
    }
    // read_figure takes "12.5" and "12.50" for the same amount, so the two printed places need a
    // check of their own.
    static const QRegularExpression two_places(R"(\.\d\d$)");
    for (const field& at : amounts) {
        // A blank or unreadable field gives no value, which never equals the expected amount and
        // so is reported too.
        const std::optional<exact> amount = read_figure(shown(at));
        if (amount != of_fen(expected.fen()) || !two_places.match(shown(at)).hasMatch())
            return named + "«" + shown(at) + "» in " + at.name + " for an amount of " +
                   fen_text(expected.fen());
    }
    // The wording is compared as text, character by character, with the support helper's wording
    // of the same fen.
    if (shown(words) != vx::test::amount_in_words(expected.fen()))
        return named + "«" + shown(words) + "» in " + words.name + " for an amount of " +
               fen_text(expected.fen()) + ", which is " + vx::test::amount_in_words(expected.fen());
    return {};
}

} // namespace desk::walk
