// Makes the desk's table of pinyin words from a phrase dictionary in the text form of the packaged
// input-method data ("word<TAB>syllables separated by spaces<TAB>weight" a line, after a "..." line).
// Of each word of two or more Han characters it keeps the initials of its most frequent reading, and
// writes them as a C++ source: the words one after the other in UTF-16, where each word's place
// and length are given, and the initials in the same order, a letter for each character.
//
//   make_pinyin_words <dictionary> <output.cpp>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct reading {
    std::string initials;
    long weight = -1;
};

/// The characters of a UTF-8 text as UTF-16 code units, or nothing where one is not a BMP Han.
bool han_only(const std::string& text, std::u16string& units)
{
    units.clear();
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if ((lead & 0xF0) != 0xE0 || at + 2 >= text.size())
            return false;
        const char16_t unit = static_cast<char16_t>(((lead & 0x0F) << 12) |
                                                    ((static_cast<unsigned char>(text[at + 1]) & 0x3F) << 6) |
                                                    (static_cast<unsigned char>(text[at + 2]) & 0x3F));
        const bool han = (unit >= 0x3400 && unit <= 0x4DBF) || (unit >= 0x4E00 && unit <= 0x9FFF) ||
                         (unit >= 0xF900 && unit <= 0xFAFF);
        if (!han)
            return false;
        units.push_back(unit);
        at += 3;
    }
    return true;
}

/// The upper-case initial of each syllable; empty where one does not start with a letter.
std::string initials_of(const std::string& syllables)
{
    std::istringstream words(syllables);
    std::string initials;
    for (std::string syllable; words >> syllable;) {
        const char first = syllable.front();
        if (first < 'a' || first > 'z')
            return {};
        initials += static_cast<char>(first - 'a' + 'A');
    }
    return initials;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_pinyin_words <dictionary> <output.cpp>\n";
        return 2;
    }
    std::ifstream dictionary(argv[1]);
    if (!dictionary) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    std::map<std::u16string, reading> words;
    bool in_entries = false;
    std::u16string units;
    for (std::string line; std::getline(dictionary, line);) {
        if (!in_entries) {
            in_entries = line == "...";
            continue;
        }
        std::istringstream fields(line);
        std::string text;
        std::string syllables;
        std::string weight = "0";
        if (line.empty() || line.front() == '#' || !std::getline(fields, text, '\t') ||
            !std::getline(fields, syllables, '\t'))
            continue;
        std::getline(fields, weight, '\t');
        const std::string initials = initials_of(syllables);
        if (!han_only(text, units) || units.size() < 2 || initials.size() != units.size())
            continue;
        reading& known = words[units];
        const long given = std::strtol(weight.c_str(), nullptr, 10);
        if (given > known.weight)
            known = {initials, given};
    }
    if (words.empty()) {
        std::cerr << "no words in " << argv[1] << '\n';
        return 1;
    }

    std::ofstream out(argv[2]);
    out << "// Made by make_pinyin_words from " << argv[1] << ": not to be edited.\n\n"
        << "#include \"database/pinyin_words.h\"\n\nnamespace books::pinyin_words {\n\n";
    out << "const char16_t characters[] = {";
    std::size_t count = 0;
    for (const auto& [text, read] : words)
        for (const char16_t unit : text)
            out << (count++ % 16 == 0 ? "\n    " : " ") << static_cast<unsigned>(unit) << ',';
    out << "\n};\n\nconst char initials[] = {";
    count = 0;
    for (const auto& [text, read] : words)
        for (const char letter : read.initials)
            out << (count++ % 32 == 0 ? "\n    " : " ") << '\'' << letter << "',";
    out << "\n};\n\n// Where each word starts; one more at the end.\nconst std::uint32_t starts[] = {";
    std::uint32_t start = 0;
    count = 0;
    for (const auto& [text, read] : words) {
        out << (count++ % 16 == 0 ? "\n    " : " ") << start << ',';
        start += static_cast<std::uint32_t>(text.size());
    }
    out << ' ' << start << ",\n};\n\nconst std::size_t word_count = " << words.size() << ";\n\n"
        << "} // namespace books::pinyin_words\n";
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
