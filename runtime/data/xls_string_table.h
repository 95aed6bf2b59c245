#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

namespace vx {

class xls_stream;

/// The texts of a workbook, each kept once: cells refer to them by index (SST, LABELSST).
class xls_string_table {
public:
    /// The index of the text, which is added on first use. Every call counts as one use.
    std::uint32_t index(const QString& text);
    /// Writes SST, with CONTINUE records where it is longer than a record, and the index EXTSST,
    /// which tells a reader where every eighth or so text begins. `globals` is the stream from its
    /// first byte, so that the positions come out right.
    void write(xls_stream& globals) const;

private:
    QHash<QString, std::uint32_t> indices_;
    std::vector<QString> texts_;
    std::uint32_t uses_ = 0;
};

} // namespace vx
