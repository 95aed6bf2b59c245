#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace vx {

// The texts of describe and modify. Attribute paths are dotted names ("DataWindow.Detail.Height",
// "价格_t.text", "#2.Name"); a value that is a default with an expression ("0~tIF(状态='新票',0,1)")
// carries a tab between the two once read.

/// The requests of a describe text: blanks separate them, except within quotes and parentheses, so that
/// "Evaluate('SUM( 合计 FOR ALL)', 0)" stays one request.
std::vector<QString> describe_requests(QStringView text);

/// "Evaluate('expression', row)" in any case: the expression and the row; nothing for another request.
struct evaluate_request {
    QString expression;
    int row = 0;
};
std::optional<evaluate_request> read_evaluate_request(QStringView request);

struct assignment {
    QString path;
    QString value;
};

/// The assignments of a modify text, "path='value' path2=value2 ...": the value in single or double
/// quotes, or up to the next blank. Within quotes "~" takes the next character literally, but "~t" is a
/// tab, "~n" a line break and "~r" a carriage return.
struct modify_text {
    std::vector<assignment> assignments;
    /// Why the text after the last assignment could not be read; empty where all of it was.
    QString error;
};
modify_text read_modify_text(QStringView text);

/// `text` as the quoted value of a modify assignment ("t_1.text=" + modify_value(name)), which reads
/// back as the text itself, whatever it holds: quotes and "~" stand for themselves, and blanks and
/// "path=" inside it start no further assignment. A tab, which would make the rest an expression,
/// becomes a blank.
QString modify_value(QString text);

/// A default and its expression, as describe answers them: "0~tIF(...)", or the default alone.
QString join_conditional(const QString& fixed, const QString& formula);

} // namespace vx
