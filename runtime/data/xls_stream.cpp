/*
 * Builds BIFF records by appending to one growing byte array. begin() leaves room for a length
 * that end() fills in, so a record's size need not be known beforehand, and the two must be called
 * in pairs. Numbers and strings written between them all pass through one little-endian helper.
 */
#include "runtime/data/xls_stream.h"

#include "runtime/core/runtime_fault.h"

#include <bit>
#include <cstring>

namespace vx {

namespace {

// Lowest byte first: 0x0809 in two bytes becomes 09 08. Bits above the given size are dropped.
void put(QByteArray& bytes, std::uint64_t number, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((number >> (8 * i)) & 0xFF));
}

} // namespace

void xls_stream::begin(std::uint16_t type)
{
    // Taken before the header is appended, since end() and record_size() count from here.
    record_ = bytes_.size();
    put(bytes_, type, 2);
    put(bytes_, 0, 2);
}

void xls_stream::end()
{
    const int length = record_size();
    if (length > max_record_data)
        throw runtime_fault(fault_code::index_out_of_range, "BIFF record longer than 8224 bytes");
    // The length field follows the 2-byte type; a length of 300 (0x012C) is stored as 2C 01.
    bytes_[record_ + 2] = static_cast<char>(length & 0xFF);
    bytes_[record_ + 3] = static_cast<char>(length >> 8);
}

int xls_stream::record_size() const
{
    return static_cast<int>(bytes_.size() - record_ - 4);
}

void xls_stream::u8(std::uint8_t number)
{
    put(bytes_, number, 1);
}

void xls_stream::u16(std::uint16_t number)
{
    put(bytes_, number, 2);
}

void xls_stream::u32(std::uint32_t number)
{
    put(bytes_, number, 4);
}

void xls_stream::f64(double number)
{
    put(bytes_, std::bit_cast<std::uint64_t>(number), 8);
}

void xls_stream::utf16(QStringView text)
{
    for (const QChar unit : text)
        u16(unit.unicode());
}

void xls_stream::short_string(QStringView text)
{
    // One byte holds the count, so the text must not exceed 255 code units.
    u8(static_cast<std::uint8_t>(text.size()));
    // Flags byte: the characters follow as 16-bit units, not compressed to 8 bits.
    u8(1);
    utf16(text);
}

void xls_stream::long_string(QStringView text)
{
    u16(static_cast<std::uint16_t>(text.size()));
    u8(1);
    utf16(text);
}

// Overwrites four bytes already written, without moving anything; the position counts from the
// start of the stream, not of a record.
void xls_stream::patch_u32(qsizetype at, std::uint32_t number)
{
    for (int i = 0; i < 4; ++i)
        bytes_[at + i] = static_cast<char>((number >> (8 * i)) & 0xFF);
}

void write_bof(xls_stream& out, bof_kind kind)
{
    out.begin(0x0809);
    out.u16(0x0600); // BIFF8
    out.u16(static_cast<std::uint16_t>(kind));
    out.u16(0x0DBB); // build
    out.u16(0x07CC); // year
    out.u32(0);      // history
    out.u32(0x06);   // the lowest version that reads it
    out.end();
}

void write_eof(xls_stream& out)
{
    out.begin(0x000A);
    out.end();
}

} // namespace vx
