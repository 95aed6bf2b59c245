#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vx {

/// Whether an expression is well formed for the data object being modified.
using expression_check = std::function<bool(QStringView)>;

/// One attribute of a definition part (`Owner`) as text: how describe reads it and how modify writes
/// it. A write answers "" or why it refused; an attribute without `write` cannot be changed.
template <class Owner>
struct attribute_entry {
    QStringView name; ///< dotted, in lower case
    std::function<QString(const Owner&)> read;
    std::function<QString(Owner&, const QString&, const expression_check&)> write;
};

template <class Owner>
const attribute_entry<Owner>* find_attribute(const std::vector<attribute_entry<Owner>>& table,
                                             QStringView name)
{
    for (const auto& entry : table) {
        if (name.compare(entry.name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

// Reading values given as text. Nothing where the text is no such value.
std::optional<int> integer_value(const QString& given);
/// "yes", "no", "true", "false", "1" and "0", in any case.
std::optional<bool> flag_value(const QString& given);
QString yes_no(bool flag);
QString refused(const QString& given, QStringView expected);

/// "fixed" or "fixed<tab>formula", as a modify value with "~t" reads.
struct conditional_value {
    QString fixed;
    QString formula;
};
conditional_value split_conditional(const QString& given);

/// An integer attribute read and written through `access`, which answers a reference into the owner.
template <class Owner, class Access>
attribute_entry<Owner> integer_attribute(QStringView name, Access access)
{
    return {name, [access](const Owner& owner) { return QString::number(access(owner)); },
            [access](Owner& owner, const QString& given, const expression_check&) -> QString {
                const std::optional<int> number = integer_value(given);
                if (!number)
                    return refused(given, u"a whole number");
                access(owner) = *number;
                return {};
            }};
}

template <class Owner, class Access>
attribute_entry<Owner> flag_attribute(QStringView name, Access access)
{
    return {name, [access](const Owner& owner) { return yes_no(access(owner)); },
            [access](Owner& owner, const QString& given, const expression_check&) -> QString {
                const std::optional<bool> flag = flag_value(given);
                if (!flag)
                    return refused(given, u"yes or no");
                access(owner) = *flag;
                return {};
            }};
}

template <class Owner, class Access>
attribute_entry<Owner> text_attribute(QStringView name, Access access)
{
    return {name, [access](const Owner& owner) { return QString(access(owner)); },
            [access](Owner& owner, const QString& given, const expression_check&) -> QString {
                access(owner) = given;
                return {};
            }};
}

template <class Owner, class Access>
attribute_entry<Owner> read_only_attribute(QStringView name, Access read)
{
    return {name, read, {}};
}

} // namespace vx
