#pragma once

#include <QString>

#include <optional>

/// What the find/filter dialog makes of an item's type, judged by its first four characters and,
/// for a date, by its last four.
enum class item_kind { text, date, datetime, number, time, other };

item_kind kind_of(const QString& xmtype);

// The conditions of the find/filter dialog over one item, in the data window's expression language.
// What the user typed goes in as a value, never as syntax: a quote, a "%" or an operator in it is
// looked for as it stands. The item's name is the caller's column name and goes in as it is.

/// The rows whose item contains `part`; every row with a text there when `part` is empty.
QString containing(const QString& item, const QString& part);
/// The rows whose item lies from `from` to `to`, both included, read as the kind's values. A bound
/// that is no such value (no number, no possible date, nothing at all) matches no row. Nothing for
/// a kind that has no range: text and other.
std::optional<QString> between(const QString& item, item_kind kind, const QString& from, const QString& to);
