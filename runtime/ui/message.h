#pragma once

#include <QString>

#include <any>
#include <concepts>

namespace vx {

/// What a window is opened with or closes with: a text, a record of any type, or nothing.
class parameter {
public:
    parameter() = default;
    parameter(QString text) : text_(std::move(text)), is_text_(true) {}
    parameter(const char* text) : parameter(QString(text)) {}
    template <class Record>
    requires(!std::convertible_to<Record, QString> && !std::same_as<std::decay_t<Record>, parameter>)
        parameter(Record record)
        : record_(std::move(record))
    {
    }

    bool is_text() const { return is_text_; }
    bool is_record() const { return record_.has_value(); }
    const QString& text() const { return text_; }
    const std::any& record() const { return record_; }

private:
    QString text_;
    std::any record_;
    bool is_text_ = false;
};

/// The one message object of the application, through which a dialog gets its parameter and hands
/// its answer back:
///  - open_with_parm puts a text into `text` or a record into `object` (clearing the other) before the
///    dialog's `open` runs;
///  - close_with_return puts the answer there; a response window closed in any other way leaves the
///    empty text and no object. So the caller reads the answer on the statement after the open call.
struct message {
    QString text;
    std::any object;
    double number = 0;

    /// Whether the object slot holds a record.
    bool valid() const { return object.has_value(); }
    /// The record in the object slot if it is of that type, else null. The message keeps it.
    template <class Record>
    const Record* record() const
    {
        return std::any_cast<Record>(&object);
    }
    void clear();
    void set(const parameter& value);
};

message& the_message();

} // namespace vx
