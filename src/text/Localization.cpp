#include "text/Localization.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "base/Utf8.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

using Localization::kLanguages;
using Localization::Texts;

namespace {

constexpr std::string_view kMeantToBeEmpty = "---";

std::string_view s_current = kLanguages.front();
std::map<std::string, Texts, std::less<>> s_texts;

Texts ReadTexts(std::string_view language)
{
    Texts texts;
    for (const std::string& file : Platform::ListPackagedFiles("text/" + std::string(language))) {
        if (!file.ends_with(".json"))
            continue;
        try {
            texts.merge(nlohmann::json::parse(Platform::ReadPackagedFile(file)).get<Texts>());
        } catch (const std::exception& error) {
            Log::Error("The texts of {0} cannot be read: {1}", file, error.what());
        }
    }
    return texts;
}

/// The texts of one language, to tell at once whether a word is one of them. Kept for the language last asked about,
/// which is the current one; the words lie in that language's own texts, so it goes when they are replaced.
struct WordsOfALanguage {
    std::string language;
    std::unordered_set<std::string_view> words;
};
WordsOfALanguage s_words;

bool IsTextOf(std::string_view language, std::string_view word)
{
    if (s_words.language != language) {
        s_words.words.clear();
        for (const auto& [key, text] : Localization::TextsOf(language))
            s_words.words.insert(text);
        s_words.language = language;
    }
    return s_words.words.contains(word);
}

const std::string* OwnText(std::string_view language, std::string_view key)
{
    const Texts& texts = Localization::TextsOf(language);
    const auto found = texts.find(key);
    return found == texts.end() || found->second.empty() ? nullptr : &found->second;
}

/// The texts of a few keys in the languages whose texts have not been read whole, each language's files looked
/// through once for the keys asked: a word that the game kept in the language of its day is told by them, and reading
/// eleven languages whole for it would take some megabytes and a good part of a second from then on.
std::map<std::string, Texts, std::less<>> s_keyTexts;

constexpr std::string_view kJsonSpace = " \t\n\r";

/// The text that a file's flat object of texts gives the key written `quotedKey` (as JSON writes it), as its whole
/// reading takes it: the last that the file gives. A quote within a text is escaped, so only a key stands between
/// `{` or `,` and a colon.
std::optional<std::string> TextInFile(std::string_view json, std::string_view quotedKey)
{
    std::optional<std::string> text;
    for (std::size_t at = json.find(quotedKey); at != std::string_view::npos; at = json.find(quotedKey, at + 1)) {
        const std::size_t before = json.find_last_not_of(kJsonSpace, at == 0 ? std::string_view::npos : at - 1);
        if (at == 0 || before == std::string_view::npos || (json[before] != '{' && json[before] != ','))
            continue;
        const std::size_t colon = json.find_first_not_of(kJsonSpace, at + quotedKey.size());
        if (colon == std::string_view::npos || json[colon] != ':')
            continue;
        const std::size_t open = json.find_first_not_of(kJsonSpace, colon + 1);
        if (open == std::string_view::npos || json[open] != '"')
            continue;
        std::size_t close = open + 1;
        while (close < json.size() && json[close] != '"')
            close += json[close] == '\\' ? 2 : 1;
        if (close >= json.size())
            continue;
        try {
            text = nlohmann::json::parse(json.data() + open, json.data() + close + 1).get<std::string>();
        } catch (const std::exception&) {
            continue;
        }
    }
    return text;
}

/// Makes sure that `s_keyTexts` knows what each of `keys` reads in `language`, whose texts are not read whole. As
/// when they are, the first file in alphabetical order that gives a key a text has it, an empty one too.
void FindKeyTexts(std::string_view language, std::span<const std::string_view> keys)
{
    struct Sought {
        std::string_view key;
        std::string quoted;
        std::optional<std::string> text;
    };
    Texts& known = s_keyTexts[std::string(language)];
    std::vector<Sought> sought;
    for (const std::string_view key : keys) {
        if (!known.contains(key))
            sought.push_back({key, nlohmann::json(key).dump(), {}});
    }
    if (sought.empty())
        return;
    for (const std::string& file : Platform::ListPackagedFiles("text/" + std::string(language))) {
        if (!file.ends_with(".json"))
            continue;
        const Bytes bytes = Platform::ReadPackagedFile(file);
        const std::string_view json(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        for (Sought& each : sought) {
            if (!each.text)
                each.text = TextInFile(json, each.quoted);
        }
    }
    for (Sought& each : sought)
        known.emplace(each.key, std::move(each.text).value_or(""));
}

/// A key's own text in a language, whether or not its texts have been read whole.
const std::string* KeyText(std::string_view language, std::string_view key)
{
    if (s_texts.contains(language))
        return OwnText(language, key);
    const auto& texts = s_keyTexts.find(language)->second;
    const auto found = texts.find(key);
    return found == texts.end() || found->second.empty() ? nullptr : &found->second;
}

const std::string* BorrowedText(std::string_view key)
{
    const auto base = [](std::string_view code) { return code.substr(0, code.find('-')); };
    for (const bool kindred : {true, false}) {
        for (const std::string_view language : kLanguages) {
            if ((base(language) == base(s_current)) != kindred)
                continue;
            if (const std::string* text = OwnText(language, key))
                return text;
        }
    }
    return nullptr;
}

// How each language writes its numbers, in the order of `kLanguages`. French and Russian group with a space that
// never breaks a line, and the percent sign keeps to the number with one. French, German, Italian and Spanish put
// the pound after the amount, as they do their own currency ("563.000 £", as the texts' "10 Mio. £"); the others
// before it, as their texts write "£10 milhões" or "£10 млн".
const std::array<NumberMarks, kLanguages.size()> kNumberMarks = {{
    {",", ".", "{0}%", "{1}{0}"},
    {",", ".", "{0}%", "{1}{0}"},
    {"\u202F", ",", "{0}\u202F%", "{0}\u00A0{1}"},
    {".", ",", "{0}\u00A0%", "{0}\u00A0{1}"},
    {".", ",", "{0}%", "{0}\u00A0{1}"},
    {".", ",", "{0}%", "{0}\u00A0{1}"},
    {".", ",", "{0}%", "{1}{0}"},
    {".", ",", "{0}%", "{1}{0}"},
    {".", ",", "%{0}", "{1}{0}"},
    {"\u00A0", ",", "{0}%", "{1}{0}"},
    {",", ".", "{0}%", "{1}{0}"},
    {",", ".", "{0}%", "{1}{0}"},
}};

} // namespace

std::string_view Localization::CurrentLanguage()
{
    return s_current;
}

void Localization::SetLanguage(std::string_view code)
{
    const int index = IndexOf(kLanguages, code);
    if (index < 0 || code == s_current)
        return;
    s_current = kLanguages[index];
    SetNumberMarks(kNumberMarks[index]);
    LanguageChanged();
}

const std::string& Localization::Text(std::string_view key)
{
    static const std::string empty;
    const std::string* text = OwnText(s_current, key);
    if (!text)
        text = BorrowedText(key);
    if (!text)
        TermMissing(key);
    return text && *text != kMeantToBeEmpty ? *text : empty;
}

const Texts& Localization::TextsOf(std::string_view language)
{
    auto found = s_texts.find(language);
    if (found == s_texts.end())
        found = s_texts.emplace(language, ReadTexts(language)).first;
    return found->second;
}

void Localization::ReplaceTexts(std::string_view language, Texts texts)
{
    if (s_words.language == language)
        s_words = {};
    s_texts[std::string(language)] = std::move(texts);
}

std::string Localization::InCurrentLanguage(std::string_view word, std::span<const std::string_view> keys)
{
    for (const std::string_view language : kLanguages) {
        if (!s_texts.contains(language))
            FindKeyTexts(language, keys);
    }
    for (const std::string_view key : keys) {
        const bool isThisWord = std::ranges::any_of(kLanguages, [&](std::string_view language) {
            const std::string* text = KeyText(language, key);
            return text && *text == word;
        });
        if (isThisWord)
            return Text(key);
    }
    return std::string(word);
}

std::string Localization::InCurrentLanguage(std::string_view word)
{
    const auto keyOf = [word](std::string_view language) -> const std::string* {
        for (const auto& [key, text] : TextsOf(language)) {
            if (text == word)
                return &key;
        }
        return nullptr;
    };
    if (word.empty() || IsTextOf(s_current, word))
        return std::string(word);
    for (const std::string_view language : kLanguages) {
        if (const std::string* key = keyOf(language))
            return Text(*key);
    }
    return std::string(word);
}

std::string Localization::InSentence(std::string_view text)
{
    const std::string first = Utf8::Substring(text, 0, 1);
    return Utf8::ToLower(first) + std::string(text.substr(first.size()));
}

namespace {

/// Which of a choice's forms the language gives a number.
size_t FormFor(std::string_view language, double number)
{
    const double size = std::abs(number);
    if (language == "zh-CN" || language == "ko" || language == "tr")
        return 0;
    if (language == "fr-FR")
        return size < 2 ? 0 : 1;
    if (language == "ru") {
        if (size != std::floor(size))
            return 1;
        const long long whole = static_cast<long long>(size);
        if (whole % 10 == 1 && whole % 100 != 11)
            return 0;
        return whole % 10 >= 2 && whole % 10 <= 4 && (whole % 100 < 12 || whole % 100 > 14) ? 1 : 2;
    }
    return size == 1 ? 0 : 1;
}

} // namespace

std::string Localization::Choose(std::string_view text, std::span<const FormatArg> values)
{
    std::string written;
    size_t done = 0;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        if (open + 1 < text.size() && text[open + 1] == '{') {
            ++open;
            continue;
        }
        const size_t close = text.find('}', open);
        const size_t bar = text.find('|', open);
        if (close == text.npos || bar > close)
            continue;
        const std::string_view index = text.substr(open + 1, bar - open - 1);
        char* end = nullptr;
        const std::string digits(index);
        const long at = std::strtol(digits.c_str(), &end, 10);
        if (digits.empty() || *end != '\0' || at < 0 || static_cast<size_t>(at) >= values.size())
            continue;
        const std::vector<std::string> forms = Split(text.substr(bar + 1, close - bar - 1), '|');
        if (forms.empty())
            continue;
        const double number = std::strtod(values[at].ToString().c_str(), nullptr);
        written.append(text.substr(done, open - done));
        written += forms[std::min(FormFor(s_current, number), forms.size() - 1)];
        done = close + 1;
        open = close;
    }
    written.append(text.substr(done));
    return written;
}

std::string Localization::Fill(std::string_view text, std::span<const FormatArg> values)
{
    return Utils::StringFormatList(text.find('|') == text.npos ? std::string(text) : Choose(text, values), values);
}
