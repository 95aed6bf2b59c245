/*
 * Reads the text form of band object constraints into a panel's layout record.
 * `read_constraint_strings` hands each string to `parse_constraint_string`, which splits it,
 * checks its shape before any number and then converts the twelve numeric fields through
 * `number_in`. A bad field comes back from there as an empty optional and is turned into a fault
 * by the caller, which has the whole string for the message.
 */
#include "layout/grid/constraint_string.h"

#include "runtime/core/runtime_fault.h"

#include <QList>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace grid {

namespace {

constexpr int field_count = 13;

[[noreturn]] void malformed(QStringView text, const char* why)
{
    throw vx::runtime_fault(vx::fault_code::malformed_text,
                            QStringLiteral("constraint string \"%1\": %2").arg(text, why).toStdString());
}

bool is_blank(QChar c)
{
    return c == u' ' || c == u'\t';
}

std::optional<std::int16_t> number_in(QStringView field)
{
    qsizetype first = 0;
    qsizetype end = field.size();
    while (first < end && is_blank(field[first]))
        ++first;
    while (end > first && is_blank(field[end - 1]))
        --end;
    const QStringView digits = field.mid(first, end - first);
    const qsizetype start = digits.startsWith(u'-') ? 1 : 0;
    // Catches a blank field as well as a lone minus sign.
    if (digits.size() == start)
        return std::nullopt;
    int value = 0;
    for (QChar c : digits.mid(start)) {
        // The limit is tested before the next digit is added, so `value` never exceeds 327679 and
        // cannot overflow an int, however long the field. A last digit may still take it past 16
        // bits, which the check after the loop catches; testing there, with the sign applied, also
        // lets -32768 through.
        if (c < u'0' || c > u'9' || value > std::numeric_limits<std::int16_t>::max())
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    value = start ? -value : value;
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

} // namespace

stru_constraint_datawindow parse_constraint_string(QStringView text)
{
    const QList<QStringView> fields = text.split(u',');
    // Splitting at 13 commas gives 14 texts, the last one what follows the last comma.
    if (fields.size() > field_count + 1)
        throw vx::runtime_fault(vx::fault_code::index_out_of_range,
                                QStringLiteral("constraint string \"%1\" has more than %2 fields")
                                    .arg(text)
                                    .arg(field_count)
                                    .toStdString());
    if (fields.size() < field_count + 1)
        malformed(text, "fewer than 13 fields");
    if (!fields.back().isEmpty())
        malformed(text, "text after the last comma");
    if (fields[0].isEmpty())
        malformed(text, "no object name");

    std::array<std::int16_t, field_count - 1> numbers{};
    for (int i = 1; i < field_count; ++i) {
        const std::optional<std::int16_t> number = number_in(fields[i]);
        if (!number)
            malformed(text, "a field that is no whole number of 16 bits");
        numbers[i - 1] = *number;
    }
    // The string gives the row before the column.
    const auto [y, x, width, height, left, right, top, bottom, weightx, weighty, anchor, fill] = numbers;
    // The record takes the column first, so the two are swapped here: a string that begins
    // "a_t,1,3," gives y = 1 and x = 3.
    return {
        fields[0].toString(), x, y, width, height, left, right, top, bottom, weightx, weighty, anchor, fill};
}

void read_constraint_strings(stru_layout_datawindow& layout, const stru_datawindowpanel& panel,
                             std::span<const QString> strings)
{
    for (std::size_t i = 0; i < strings.size(); ++i) {
        // Parsed before anything is written, so a malformed string leaves no trace of itself in
        // the record.
        stru_constraint_datawindow constraint = parse_constraint_string(strings[i]);
        layout.panel = panel;
        if (constraint.x > layout.maxcolumn)
            layout.maxcolumn = constraint.x;
        if (constraint.y > layout.maxrow)
            layout.maxrow = constraint.y;
        // Grows only, so a shorter list given later replaces the first constraints and keeps the
        // rest.
        if (layout.constraintarray.size() <= i)
            layout.constraintarray.resize(i + 1);
        layout.constraintarray[i] = std::move(constraint);
    }
}

} // namespace grid
