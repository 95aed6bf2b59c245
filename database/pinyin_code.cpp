#include "database/pinyin_code.h"

#include "database/pinyin_words.h"
#include "runtime/core/runtime_fault.h"

#include <unicode/translit.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace books {

namespace {

struct medical_word {
    std::u16string_view text;
    std::string_view initials;
};

// Words that medicine reads otherwise than the phrase dictionary, or that it lacks. They come before
// the dictionary's words.
constexpr medical_word medical_words[] = {
    {u"膀胱", "PG"}, {u"粘度", "ND"}, {u"粘膜", "NM"}, {u"粘液", "NY"}, {u"粘连", "NL"},
    {u"弹性", "TX"}, {u"弹力", "TL"}, {u"人参", "RS"}, {u"丹参", "DS"}, {u"党参", "DS"},
    {u"洋参", "YS"}, {u"重复", "CF"}, {u"卒中", "CZ"}, {u"咯血", "KX"}, {u"给药", "JY"},
    {u"调节", "TJ"}, {u"调理", "TL"}, {u"校正", "JZ"}, {u"调脂", "TZ"},
};

// A character that medicine reads one way where no word takes it: 身长 and 股骨长 are lengths, 粘蛋白 is
// mucin. In place of the transliterator's reading, which is the general one.
constexpr medical_word medical_characters[] = {
    {u"椎", "Z"}, {u"咳", "K"}, {u"龈", "Y"}, {u"粘", "N"}, {u"长", "C"},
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

const medical_word* medical_word_at(std::u16string_view text)
{
    const medical_word* longest = nullptr;
    for (const auto& word : medical_words)
        if (text.starts_with(word.text) && (!longest || word.text.size() > longest->text.size()))
            longest = &word;
    return longest;
}

char medical_initial(char16_t character)
{
    for (const auto& known : medical_characters)
        if (known.text.front() == character)
            return known.initials.front();
    return '\0';
}

/// The phrase dictionary's words by their text, for the longest one at a place.
class phrase_words {
public:
    phrase_words()
    {
        using namespace pinyin_words;
        initials_.reserve(word_count);
        for (std::size_t word = 0; word < word_count; ++word) {
            const std::size_t length = starts[word + 1] - starts[word];
            initials_.emplace(std::u16string_view(characters + starts[word], length),
                              std::string_view(initials + starts[word], length));
            longest_ = std::max(longest_, length);
        }
    }

    /// The longest word that `text` starts with, and its initials; a length of 0 for none.
    std::pair<std::size_t, std::string_view> at_start_of(std::u16string_view text) const
    {
        for (std::size_t length = std::min(longest_, text.size()); length >= 2; --length)
            if (const auto found = initials_.find(text.substr(0, length)); found != initials_.end())
                return {length, found->second};
        return {0, {}};
    }

private:
    std::unordered_map<std::u16string_view, std::string_view> initials_;
    std::size_t longest_ = 0;
};

const phrase_words& phrases()
{
    static const phrase_words made;
    return made;
}

bool is_han(char32_t character)
{
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(character), &status) == USCRIPT_HAN && U_SUCCESS(status);
}

} // namespace

QString pinyin_code(const QString& text)
{
    const std::u16string_view characters(reinterpret_cast<const char16_t*>(text.utf16()),
                                         static_cast<std::size_t>(text.size()));
    // Medicine's readings come first: a word of the dictionary that reaches into one of its words
    // (西洋 of 西洋参) gives way to it.
    std::vector<const medical_word*> medical(characters.size() + 1, nullptr);
    for (std::size_t at = 0; at < characters.size(); ++at)
        medical[at] = medical_word_at(characters.substr(at));
    QString code;
    for (std::size_t at = 0; at < characters.size();) {
        if (const auto* word = medical[at]) {
            code += QLatin1StringView(word->initials.data(), static_cast<qsizetype>(word->initials.size()));
            at += word->text.size();
            continue;
        }
        const std::u16string_view rest = characters.substr(at);
        if (rest.front() >= u'\u3400') {
            std::size_t room = 1;
            while (at + room < characters.size() && !medical[at + room])
                ++room;
            if (const auto [length, initials] = phrases().at_start_of(rest.substr(0, room)); length > 0) {
                code += QLatin1StringView(initials.data(), static_cast<qsizetype>(initials.size()));
                at += length;
                continue;
            }
        }
        char32_t character = rest.front();
        ++at;
        if (QChar::isHighSurrogate(character) && rest.size() > 1 && QChar::isLowSurrogate(rest[1])) {
            character = QChar::surrogateToUcs4(rest[0], rest[1]);
            ++at;
        }
        if ((character >= U'A' && character <= U'Z') || (character >= U'0' && character <= U'9'))
            code += QChar(character);
        else if (character >= U'a' && character <= U'z')
            code += QChar(character - U'a' + U'A');
        else if (const char medical_letter =
                     character <= 0xFFFF ? medical_initial(static_cast<char16_t>(character)) : '\0')
            code += QLatin1Char(medical_letter);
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
