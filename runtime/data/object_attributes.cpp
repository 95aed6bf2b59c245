/*
 * Reads and changes the settings of a data object's parts by name, as text. One table pairs each
 * attribute with a mask of the object kinds that have it; find_object_attribute searches it by
 * kind and name and hands out the entry, whose functions the caller then runs on the object. The
 * builder functions make the entries: a read function turns a member into text, and a write
 * function checks the given text, changes the object and returns an empty string, or returns the
 * reason for a refusal and leaves the object as it was. describe_column stands apart from the
 * table and answers from a column definition alone.
 */
#include "runtime/data/object_attributes.h"

#include "runtime/data/attribute_text.h"

#include <array>
#include <cstdlib>

namespace vx {

namespace {

using entry = attribute_entry<object_definition>;

// Builds a mask with one bit for each listed kind: a kind whose value is 3 sets 1u << 3, which is
// 8. The values of the kinds must stay below the number of bits in an unsigned.
constexpr unsigned kinds(std::initializer_list<object_kind> listed)
{
    unsigned mask = 0;
    for (const object_kind kind : listed)
        mask |= 1u << static_cast<unsigned>(kind);
    return mask;
}

// With all bits set, this also covers a kind that is added to the enumeration later, and so do the
// masks below that are formed by taking kinds away from it. The masks that list their kinds must
// be extended by hand.
constexpr unsigned every_kind = ~0u;
constexpr unsigned shaped = every_kind & ~kinds({object_kind::line});
// The kinds that have a font and an alignment.
constexpr unsigned lettered =
    kinds({object_kind::text, object_kind::column, object_kind::compute, object_kind::button});
constexpr unsigned valued = kinds({object_kind::column, object_kind::compute});
constexpr unsigned column_only = kinds({object_kind::column});

// One row of the table. The same attribute name may stand in several rows as long as their masks
// do not overlap, since the search stops at the first row that fits.
struct object_attribute {
    unsigned kinds;
    entry attribute;
};

/// Names of codes, in the order of their values.
template <class Code, std::size_t count>
entry named_attribute(QStringView name, const std::array<QStringView, count>& names,
                      Code object_definition::*member)
{
    // The lambdas capture the names and the member pointer by value, because they live on in the
    // table after this call has returned. The views in the array must therefore point at text that
    // lasts as long as the program, as literals do.
    return {
        name,
        [names, member](const object_definition& object) {
            // The member's value is the index, with no check of the range, so the array needs a
            // name for each value of the code, starting at 0.
            return names[static_cast<std::size_t>(object.*member)].toString();
        },
        [names, member](object_definition& object, const QString& given, const expression_check&) -> QString {
            // The position of the matching name becomes the new value. With the names "any",
            // "upper", "lower", the text " Upper " matches index 1 once it is trimmed and compared
            // without case. Reordering a list of names without its enumeration would change what
            // gets stored.
            for (std::size_t index = 0; index < count; ++index) {
                if (given.trimmed().compare(names[index], Qt::CaseInsensitive) == 0) {
                    object.*member = static_cast<Code>(index);
                    return {};
                }
            }
            return refused(given, u"a known name");
        }};
}

/// A setting with a fixed value and an optional expression that takes its place row by row.
template <class Fixed>
entry conditional_attribute(QStringView name, Fixed object_definition::*fixed,
                            QString object_definition::*formula, QString (*show)(Fixed),
                            std::optional<Fixed> (*read)(const QString&))
{
    // The four parameters are plain pointers, so capturing them by value is cheap and leaves
    // nothing that refers back to this call.
    return {name,
            [=](const object_definition& object) {
                return join_conditional(show(object.*fixed), object.*formula);
            },
            [=](object_definition& object, const QString& given, const expression_check& valid) -> QString {
                // Both parts are checked before either is stored, so a bad expression does not
                // leave a new fixed value beside the old expression.
                const conditional_value parts = split_conditional(given);
                const std::optional<Fixed> value = read(parts.fixed);
                if (!value)
                    return refused(parts.fixed, name);
                // The check is optional: where the caller gives none, the expression is stored
                // without being examined.
                if (!parts.formula.isEmpty() && valid && !valid(parts.formula))
                    return refused(parts.formula, u"a well-formed expression");
                object.*fixed = *value;
                // An empty expression is stored as well, so that giving a plain value removes the
                // expression set earlier; otherwise the old one would go on deciding row by row.
                object.*formula = parts.formula;
                return {};
            }};
}

QString show_colour(colour shown)
{
    return QString::number(shown);
}

std::optional<colour> read_colour(const QString& given)
{
    // A text that is no integer gives an empty optional, which conditional_attribute turns into a
    // refusal.
    return integer_value(given);
}

QString show_flag(bool shown)
{
    return shown ? QStringLiteral("1") : QStringLiteral("0");
}

// Accepts whatever it is given, so a text attribute can be refused only for its expression.
std::optional<QString> read_any(const QString& given)
{
    return given;
}

// Takes its argument by value because conditional_attribute expects a function of the form QString
// (*)(Fixed), and Fixed is QString here.
QString show_text(QString shown)
{
    return shown;
}

/// "1" protects, "0" does not, and an expression decides row by row.
entry protect_attribute()
{
    // The whole setting lives in protect_expression: empty for unprotected, "1" for protected, or
    // a formula. There is no separate fixed member, which is why conditional_attribute does not
    // serve here.
    return {u"protect",
            [](const object_definition& object) {
                const QString& formula = object.protect_expression;
                if (formula.isEmpty())
                    return QStringLiteral("0");
                // A bare number is shown as it stands, so a stored "1" reads as "1". A real
                // formula is shown behind the default "0", the form that the write function takes
                // apart again.
                return integer_value(formula) ? formula : join_conditional(QStringLiteral("0"), formula);
            },
            [](object_definition& object, const QString& given, const expression_check& valid) -> QString {
                const conditional_value parts = split_conditional(given);
                const std::optional<int> fixed = integer_value(parts.fixed);
                if (!fixed)
                    return refused(parts.fixed, u"0 or 1");
                if (!parts.formula.isEmpty() && valid && !valid(parts.formula))
                    return refused(parts.formula, u"a well-formed expression");
                // A formula wins over the fixed part, which is then dropped. Without a formula,
                // "0" stores an empty string and any other integer stores "1".
                object.protect_expression = !parts.formula.isEmpty() ? parts.formula
                                            : *fixed != 0            ? QStringLiteral("1")
                                                                     : QString();
                return {};
            }};
}

entry font_height_attribute()
{
    // The height is shown as a negative number and stored as a positive one: 10 points read as
    // "-10", and writing either "-10" or "10" stores 10. Zero is refused.
    return {u"font.height",
            [](const object_definition& object) { return QString::number(-object.font.points); },
            [](object_definition& object, const QString& given, const expression_check&) -> QString {
                const std::optional<int> height = integer_value(given);
                if (!height || *height == 0)
                    return refused(given, u"a font height");
                object.font.points = std::abs(*height);
                return {};
            }};
}

entry font_weight_attribute()
{
    // Only a bold flag is kept, so a weight does not survive exactly: 500 is stored as not bold
    // and reads back as 400, while 600 is stored as bold and reads back as 700.
    return {u"font.weight",
            [](const object_definition& object) { return QString::number(object.font.bold ? 700 : 400); },
            [](object_definition& object, const QString& given, const expression_check&) -> QString {
                const std::optional<int> weight = integer_value(given);
                if (!weight || *weight < 100 || *weight > 900)
                    return refused(given, u"a font weight");
                object.font.bold = *weight >= 600;
                return {};
            }};
}

entry border_attribute()
{
    return {u"border",
            [](const object_definition& object) { return QString::number(static_cast<int>(object.border)); },
            [](object_definition& object, const QString& given, const expression_check&) -> QString {
                const std::optional<int> code = integer_value(given);
                // The number is compared with each known style instead of being cast, so that a
                // number without a style cannot get into the member. A text that is no integer
                // leaves the code empty, matches nothing and ends in the same refusal.
                for (const border_style style :
                     {border_style::none, border_style::box, border_style::lowered, border_style::raised}) {
                    if (code && *code == static_cast<int>(style)) {
                        object.border = style;
                        return {};
                    }
                }
                return refused(given, u"a border of 0, 2, 5 or 6");
            }};
}

/// A setting of the drop-down data window, which only a column object with one has.
entry child_text_attribute(QStringView name, QString child_list::*member)
{
    // An object without a drop-down list reads as "!" and refuses a change. The test has to come
    // before the member is reached, since the child is dereferenced there.
    return {name,
            [member](const object_definition& object) {
                return object.child ? (*object.child).*member : QStringLiteral("!");
            },
            [member](object_definition& object, const QString& given, const expression_check&) -> QString {
                if (!object.child)
                    return QStringLiteral("no drop-down data window");
                (*object.child).*member = given;
                return {};
            }};
}

entry child_width_attribute()
{
    return {u"dddw.percentwidth",
            [](const object_definition& object) {
                return object.child ? QString::number(object.child->width_percent) : QStringLiteral("!");
            },
            [](object_definition& object, const QString& given, const expression_check&) -> QString {
                const std::optional<int> percent = integer_value(given);
                // The missing list is reported ahead of a bad number, so such an object gives the
                // same reason whatever width was asked for.
                if (!object.child)
                    return QStringLiteral("no drop-down data window");
                if (!percent || *percent <= 0)
                    return refused(given, u"a width in percent");
                object.child->width_percent = *percent;
                return {};
            }};
}

std::vector<object_attribute> make_table()
{
    // Each list below is indexed by the value of its enumeration and must keep to its order and
    // length.
    static constexpr std::array<QStringView, 8> kind_names{u"text",      u"column", u"compute", u"line",
                                                           u"rectangle", u"button", u"bitmap",  u"report"};
    static constexpr std::array<QStringView, 4> band_names{u"header", u"detail", u"summary", u"footer"};
    static constexpr std::array<QStringView, 3> alignment_names{u"0", u"1", u"2"};
    static constexpr std::array<QStringView, 6> edit_names{u"edit", u"editmask",     u"ddlb",
                                                           u"dddw", u"radiobuttons", u"checkbox"};
    static constexpr std::array<QStringView, 3> case_names{u"any", u"upper", u"lower"};
    // Several names may lead to one member. "x" and "x1" both reach x, and the member text holds
    // the caption of a text or button, the expression of a compute, the file name of a picture or
    // the data object of a report, so the masks must keep those four names apart. "type" and
    // "edit.style" borrow only the read function of a named attribute and pass {} in place of the
    // write function, which makes them read-only.
    return {
        {every_kind,
         read_only_attribute<object_definition>(u"name", [](const object_definition& o) { return o.name; })},
        {every_kind, {u"type", named_attribute(u"type", kind_names, &object_definition::kind).read, {}}},
        {every_kind, named_attribute(u"band", band_names, &object_definition::band)},
        {every_kind, integer_attribute<object_definition>(
                         u"x", [](auto& o) -> auto& { return o.x; })},
        {every_kind, integer_attribute<object_definition>(
                         u"y", [](auto& o) -> auto& { return o.y; })},
        {shaped, integer_attribute<object_definition>(
                     u"width", [](auto& o) -> auto& { return o.width; })},
        {shaped, integer_attribute<object_definition>(
                     u"height", [](auto& o) -> auto& { return o.height; })},
        {kinds({object_kind::line}), integer_attribute<object_definition>(
                                         u"x1", [](auto& o) -> auto& { return o.x; })},
        {kinds({object_kind::line}), integer_attribute<object_definition>(
                                         u"y1", [](auto& o) -> auto& { return o.y; })},
        {kinds({object_kind::line}), integer_attribute<object_definition>(
                                         u"x2", [](auto& o) -> auto& { return o.x2; })},
        {kinds({object_kind::line}), integer_attribute<object_definition>(
                                         u"y2", [](auto& o) -> auto& { return o.y2; })},
        {kinds({object_kind::text, object_kind::button}),
         conditional_attribute<QString>(u"text", &object_definition::text,
                                        &object_definition::text_expression, show_text, read_any)},
        {kinds({object_kind::compute}),
         {u"expression", [](const object_definition& o) { return o.text; },
          [](object_definition& o, const QString& given, const expression_check& valid) -> QString {
              // The given text is checked and stored whole, without being split, because a
              // computed field has no fixed value in front of its expression.
              if (valid && !valid(given))
                  return refused(given, u"a well-formed expression");
              o.text = given;
              return {};
          }}},
        {kinds({object_kind::picture}), text_attribute<object_definition>(
                                            u"filename", [](auto& o) -> auto& { return o.text; })},
        {kinds({object_kind::report}), text_attribute<object_definition>(
                                           u"dataobject", [](auto& o) -> auto& { return o.text; })},
        {valued, text_attribute<object_definition>(
                     u"format", [](auto& o) -> auto& { return o.format; })},
        {every_kind,
         conditional_attribute<bool>(u"visible", &object_definition::visible,
                                     &object_definition::visible_expression, show_flag, flag_value)},
        {every_kind & ~kinds({object_kind::picture, object_kind::report}),
         conditional_attribute<colour>(u"color", &object_definition::text_colour,
                                       &object_definition::text_colour_expression, show_colour, read_colour)},
        {every_kind & ~kinds({object_kind::line, object_kind::picture, object_kind::report}),
         conditional_attribute<colour>(u"background.color", &object_definition::background,
                                       &object_definition::background_expression, show_colour, read_colour)},
        {lettered, text_attribute<object_definition>(
                       u"font.face", [](auto& o) -> auto& { return o.font.face; })},
        {lettered, font_height_attribute()},
        {lettered, font_weight_attribute()},
        {lettered, flag_attribute<object_definition>(
                       u"font.underline", [](auto& o) -> auto& { return o.font.underline; })},
        {lettered, named_attribute(u"alignment", alignment_names, &object_definition::align)},
        {shaped & ~kinds({object_kind::picture}), border_attribute()},
        {kinds({object_kind::line, object_kind::rectangle}),
         integer_attribute<object_definition>(
             u"pen.width", [](auto& o) -> auto& { return o.pen_width; })},
        {kinds({object_kind::text, object_kind::column, object_kind::compute, object_kind::report}),
         flag_attribute<object_definition>(
             u"height.autosize", [](auto& o) -> auto& { return o.grows; })},
        {column_only, protect_attribute()},
        {column_only, integer_attribute<object_definition>(
                          u"tabsequence", [](auto& o) -> auto& { return o.tab_order; })},
        {column_only,
         {u"edit.style", named_attribute(u"edit.style", edit_names, &object_definition::edit).read, {}}},
        {column_only, integer_attribute<object_definition>(
                          u"edit.limit", [](auto& o) -> auto& { return o.edit_limit; })},
        {column_only, flag_attribute<object_definition>(
                          u"edit.password", [](auto& o) -> auto& { return o.password; })},
        {column_only, named_attribute(u"edit.case", case_names, &object_definition::case_conversion)},
        {column_only, text_attribute<object_definition>(
                          u"editmask.mask", [](auto& o) -> auto& { return o.mask; })},
        {column_only, integer_attribute<object_definition>(
                          u"radiobuttons.columns", [](auto& o) -> auto& { return o.radio_columns; })},
        {column_only, child_text_attribute(u"dddw.name", &child_list::data_object)},
        {column_only, child_text_attribute(u"dddw.datacolumn", &child_list::data_column)},
        {column_only, child_text_attribute(u"dddw.displaycolumn", &child_list::display_column)},
        {column_only, child_width_attribute()},
    };
}

} // namespace

const attribute_entry<object_definition>* find_object_attribute(const object_definition& object,
                                                                QStringView name)
{
    // Built at the first call and never changed afterwards, so the returned pointers stay valid
    // for the rest of the program. Adding rows later could move the entries and break them.
    static const std::vector<object_attribute> table = make_table();
    for (const auto& entry : table) {
        // Both the kind and the name must fit: "x2" finds an entry for a line but gives nullptr
        // for a text. Case does not matter, which lets the table keep its names in lower case.
        if ((entry.kinds & (1u << static_cast<unsigned>(object.kind))) &&
            name.compare(entry.attribute.name, Qt::CaseInsensitive) == 0)
            return &entry.attribute;
    }
    return nullptr;
}

std::optional<QString> describe_column(const column_definition& column, int number, QStringView name)
{
    // Compares without case, as the table search does, so that both ways of asking accept the same
    // spelling.
    const auto is = [name](QStringView attribute) {
        return name.compare(attribute, Qt::CaseInsensitive) == 0;
    };
    if (is(u"name"))
        return column.name;
    if (is(u"id"))
        return QString::number(number);
    if (is(u"dbname"))
        return column.database_name;
    if (is(u"key"))
        return yes_no(column.key);
    if (is(u"coltype")) {
        // Text and decimal types carry their measure: a text of size 20 gives "char(20)", a
        // decimal with 2 places "decimal(2)". A column whose type is null leaves the switch and
        // ends as nullopt, just like an unknown name.
        switch (column.type.kind) {
        case value_kind::text:
            return QStringLiteral("char(%1)").arg(column.type.size);
        case value_kind::integer:
            return QStringLiteral("long");
        case value_kind::decimal:
            return QStringLiteral("decimal(%1)").arg(column.type.places);
        case value_kind::date:
            return QStringLiteral("date");
        case value_kind::time:
            return QStringLiteral("time");
        case value_kind::datetime:
            return QStringLiteral("datetime");
        case value_kind::null:
            break;
        }
    }
    return std::nullopt;
}

} // namespace vx
