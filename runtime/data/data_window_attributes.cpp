#include "runtime/data/data_window_attributes.h"

#include <type_traits>

namespace vx {

namespace {

using entry = attribute_entry<data_object>;

/// An integer setting of the data object that takes only the values from `lowest` to `highest`.
template <class Access>
entry ranged_attribute(QStringView name, int lowest, int highest, Access access)
{
    return {name,
            [access](const data_object& object) { return QString::number(static_cast<int>(access(object))); },
            [access, lowest, highest](data_object& object, const QString& given,
                                      const expression_check&) -> QString {
                const std::optional<int> number = integer_value(given);
                if (!number || *number < lowest || *number > highest)
                    return refused(given, QStringLiteral("from %1 to %2").arg(lowest).arg(highest));
                access(object) = static_cast<std::remove_reference_t<decltype(access(object))>>(*number);
                return {};
            }};
}

std::vector<entry> make_table()
{
    return {
        read_only_attribute<data_object>(
            u"column.count",
            [](const data_object& object) { return QString::number(object.columns.size()); }),
        integer_attribute<data_object>(
            u"header.height", [](auto& object) -> auto& { return object.header_height; }),
        integer_attribute<data_object>(
            u"detail.height", [](auto& object) -> auto& { return object.detail_height; }),
        integer_attribute<data_object>(
            u"summary.height", [](auto& object) -> auto& { return object.summary_height; }),
        integer_attribute<data_object>(
            u"footer.height", [](auto& object) -> auto& { return object.footer_height; }),
        flag_attribute<data_object>(
            u"detail.height.autosize", [](auto& object) -> auto& { return object.detail_autosize; }),
        flag_attribute<data_object>(
            u"readonly", [](auto& object) -> auto& { return object.read_only; }),
        integer_attribute<data_object>(
            u"color", [](auto& object) -> auto& { return object.background; }),
        text_attribute<data_object>(
            u"table.select", [](auto& object) -> auto& { return object.select; }),
        integer_attribute<data_object>(
            u"timer_interval", [](auto& object) -> auto& { return object.timer_interval; }),
        ranged_attribute(
            u"print.orientation", 0, 2, [](auto& object) -> auto& { return object.print.orientation; }),
        ranged_attribute(
            u"print.paper.size", 0, 32767, [](auto& object) -> auto& { return object.print.paper; }),
        ranged_attribute(
            u"print.custompage.length", 0, 32767,
            [](auto& object) -> auto& { return object.print.custom_length_mm; }),
        ranged_attribute(
            u"print.custompage.width", 0, 32767,
            [](auto& object) -> auto& { return object.print.custom_width_mm; }),
        integer_attribute<data_object>(
            u"print.margin.left", [](auto& object) -> auto& { return object.print.margin_left; }),
        integer_attribute<data_object>(
            u"print.margin.right", [](auto& object) -> auto& { return object.print.margin_right; }),
        integer_attribute<data_object>(
            u"print.margin.top", [](auto& object) -> auto& { return object.print.margin_top; }),
        integer_attribute<data_object>(
            u"print.margin.bottom", [](auto& object) -> auto& { return object.print.margin_bottom; }),
        ranged_attribute(
            u"print.page.rangeinclude", 0, 2,
            [](auto& object) -> auto& { return object.print.page_range_include; }),
        text_attribute<data_object>(
            u"print.page.range", [](auto& object) -> auto& { return object.print.page_range; }),
        ranged_attribute(
            u"print.preview.zoom", 1, 1000, [](auto& object) -> auto& { return object.print.preview_zoom; }),
        text_attribute<data_object>(
            u"print.documentname", [](auto& object) -> auto& { return object.print.document_name; }),
    };
}

} // namespace

const std::vector<attribute_entry<data_object>>& data_window_attributes()
{
    static const std::vector<entry> table = make_table();
    return table;
}

} // namespace vx
