#pragma once

#include <QByteArray>
#include <QStringView>

#include <cstdint>

namespace vx {

/// The records of one BIFF8 stream, built in memory: a 2-byte type and a 2-byte length before each
/// record's data, every number little-endian. The caller keeps a record within max_record_data and
/// splits longer data into CONTINUE records itself.
class xls_stream {
public:
    static constexpr int max_record_data = 8224;

    /// Starts a record, after `end` of the one before.
    void begin(std::uint16_t type);
    /// Writes the length of the open record. Call once after its last byte.
    void end();
    /// Bytes of data in the open record so far.
    int record_size() const;
    /// Where the open record starts in the stream, its header included.
    qsizetype record_start() const { return record_; }

    void u8(std::uint8_t number);
    void u16(std::uint16_t number);
    void u32(std::uint32_t number);
    void f64(double number);
    /// The code units alone.
    void utf16(QStringView text);
    /// A string with a one-byte length, in UTF-16.
    void short_string(QStringView text);
    /// A string with a two-byte length, in UTF-16.
    void long_string(QStringView text);

    void patch_u32(qsizetype at, std::uint32_t number);
    qsizetype size() const { return bytes_.size(); }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    qsizetype record_ = -1;
};

/// What the substream that a BOF record opens holds.
enum class bof_kind : std::uint16_t { globals = 0x0005, worksheet = 0x0010 };
void write_bof(xls_stream& out, bof_kind kind);
void write_eof(xls_stream& out);

} // namespace vx
