#include "database/pinyin_code.h"

#include "runtime/core/runtime_fault.h"

#include <unicode/translit.h>
#include <unicode/uscript.h>

#include <memory>
#include <string_view>
#include <unordered_map>

namespace books {

namespace {

struct medical_word {
    std::u32string_view text;
    std::string_view initials;
};

// Where the general reading of a character is not the one of medicine. Single characters stand here
// where medicine knows only the one reading.
constexpr medical_word medical_words[] = {
    {U"膀胱", "PG"}, {U"粘度", "ND"}, {U"粘膜", "NM"}, {U"粘液", "NY"}, {U"粘连", "NL"}, {U"弹性", "TX"},
    {U"弹力", "TL"}, {U"人参", "RS"}, {U"丹参", "DS"}, {U"党参", "DS"}, {U"洋参", "YS"}, {U"重复", "CF"},
    {U"卒中", "CZ"}, {U"咯血", "KX"}, {U"给药", "JY"}, {U"调节", "TJ"}, {U"调理", "TL"}, {U"校正", "JZ"},
    {U"椎", "Z"},    {U"咳", "K"},    {U"龈", "Y"},
};

/// The initials of Han characters, read through the transliterator and kept per character.
class han_initials {
public:
    han_initials()
    {
        UErrorCode status = U_ZERO_ERROR;
        latin_.reset(icu::Transliterator::createInstance("Han-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        if (U_FAILURE(status) || !latin_)
            throw vx::runtime_fault(vx::fault_code::null_object, "the Han-Latin transliterator is missing");
    }

    /// Zero for a character without a reading.
    char initial(char32_t han)
    {
        const auto known = read_.find(han);
        if (known != read_.end())
            return known->second;
        icu::UnicodeString reading(static_cast<UChar32>(han));
        latin_->transliterate(reading);
        const char16_t first = reading.isEmpty() ? u'\0' : reading.charAt(0);
        const char letter = first >= u'a' && first <= u'z'   ? static_cast<char>(first - u'a' + 'A')
                            : first >= u'A' && first <= u'Z' ? static_cast<char>(first)
                                                             : '\0';
        read_.emplace(han, letter);
        return letter;
    }

private:
    std::unique_ptr<icu::Transliterator> latin_;
    std::unordered_map<char32_t, char> read_;
};

han_initials& han()
{
    static han_initials started;
    return started;
}

const medical_word* medical_word_at(std::u32string_view text)
{
    const medical_word* longest = nullptr;
    for (const auto& word : medical_words)
        if (text.starts_with(word.text) && (!longest || word.text.size() > longest->text.size()))
            longest = &word;
    return longest;
}

bool is_han(char32_t character)
{
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(character), &status) == USCRIPT_HAN && U_SUCCESS(status);
}

} // namespace

QString pinyin_code(const QString& text)
{
    const std::u32string characters = text.toStdU32String();
    QString code;
    for (std::size_t at = 0; at < characters.size();) {
        const char32_t character = characters[at];
        if (const auto* word = medical_word_at(std::u32string_view(characters).substr(at))) {
            code += QLatin1StringView(word->initials.data(), static_cast<qsizetype>(word->initials.size()));
            at += word->text.size();
            continue;
        }
        ++at;
        if ((character >= U'A' && character <= U'Z') || (character >= U'0' && character <= U'9'))
            code += QChar(character);
        else if (character >= U'a' && character <= U'z')
            code += QChar(character - U'a' + U'A');
        else if (is_han(character))
            if (const char letter = han().initial(character))
                code += QLatin1Char(letter);
    }
    return code;
}

bool define_functions(vx::transaction& database)
{
    return database.define_function("GETPYCODE", pinyin_code);
}

} // namespace books
