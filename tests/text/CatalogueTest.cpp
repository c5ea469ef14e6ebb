/*
 * Checks the shipped texts of every language against the English ones: that keys, placeholders and
 * lists match, that each text can be formatted, and that wording and punctuation follow set rules.
 * Catalogue holds the English texts and the helpers, and its tests run once. EveryLanguage builds
 * on it and runs its tests once for each language, with that language switched on, so both direct
 * lookups and terms read the same texts.
 */
#include "base/Strings.h"
#include "base/Utf8.h"
#include "support/DeviceTest.h"
#include "text/ScriptLocalization.h"

#include <nlohmann/json.hpp>

#include <set>

namespace {

namespace Terms = ScriptLocalization;
using testing::HasSubstr;

/// The English texts as they are shipped.
class Catalogue : public DeviceTest {
protected:
    static std::vector<std::string> ListedKeys()
    {
        const Bytes list = Platform::ReadPackagedFile("text/keys.txt");
        std::vector<std::string> keys = Split(std::string(list.begin(), list.end()), '\n');
        // A line break at the end of the list, or a blank line in it, leaves an empty entry that
        // is no key.
        std::erase(keys, "");
        return keys;
    }

    /// Unlike the parsed object, this has a key twice when the file does.
    static std::vector<std::string> KeysWrittenIn(const std::string& file)
    {
        using Json = nlohmann::json;
        std::vector<std::string> keys;
        // The parser calls this for each key as it reads it, before a repeated key can vanish into
        // the object. Returning true keeps what was parsed, so the result can still be tested as
        // an object.
        const auto noteKey = [&](int, Json::parse_event_t event, Json& parsed) {
            if (event == Json::parse_event_t::key)
                keys.push_back(parsed.get<std::string>());
            return true;
        };
        EXPECT_TRUE(Json::parse(Platform::ReadPackagedFile(file), noteKey).is_object()) << file;
        return keys;
    }

    // Compares the words in the language now switched on, so the caller must have set it. The set
    // refuses a text it already holds, and that marks the clash.
    static void ExpectAllDifferent(std::initializer_list<Term> terms)
    {
        std::set<std::string> seen;
        for (const Term& term : terms)
            EXPECT_TRUE(seen.insert(term()).second) << term.key << " reads like another: " << term();
    }

    const Localization::Texts& english = Localization::TextsOf("en-GB");
};

class EveryLanguage : public Catalogue, public testing::WithParamInterface<std::string_view> {
protected:
    EveryLanguage() { Localization::SetLanguage(GetParam()); }
    // The language is a setting of the whole program, so it goes back to English for the next
    // test.
    ~EveryLanguage() override { Localization::SetLanguage("en-GB"); }

    /// A choice of words by number, such as "{0|anno|anni}", is no placeholder of its own.
    static std::set<std::string> PlaceholdersOf(const std::string& text)
    {
        std::set<std::string> placeholders;
        for (size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
            // The piece starts at the opening brace and stops before the closing one, so "{0} of
            // {1}" yields "{0" and "{1". Being a set, it ignores order and repeats, which a
            // translation may change.
            const std::string inside = text.substr(at, text.find('}', at) - at);
            if (inside.find('|') == inside.npos)
                placeholders.insert(inside);
        }
        return placeholders;
    }

    const Localization::Texts& texts = Localization::TextsOf(GetParam());
};

// The names of parameterised tests may not contain a hyphen, so "en-GB" becomes "en_GB".
INSTANTIATE_TEST_SUITE_P(Texts, EveryLanguage, testing::ValuesIn(Localization::kLanguages),
                         [](const auto& language) { return Join(Split(language.param, '-'), "_"); });

} // namespace

TEST_F(Catalogue, EveryKeyHasATextWithThePlaceholdersThatItNames)
{
    const std::vector<std::string> keys = ListedKeys();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        const auto found = english.find(key);
        // A key without an entry is treated as an empty text, so both fail the same check.
        const std::string text = found == english.end() ? "" : found->second;
        EXPECT_NE(text, "") << key;
        for (const std::string placeholder : {"{0}", "{1}"}) {
            if (key.find(placeholder) != std::string::npos) {
                EXPECT_THAT(text, HasSubstr(placeholder)) << key;
            }
        }
    }
}

TEST_P(EveryLanguage, HasEveryTextWithTheSamePlaceholders)
{
    for (const auto& [key, text] : english) {
        const auto found = texts.find(key);
        if (found == texts.end() || found->second.empty())
            ADD_FAILURE() << "no text for " << key;
        else
            EXPECT_EQ(PlaceholdersOf(found->second), PlaceholdersOf(text)) << key;
    }
    // Every English key has been looked for above, so equal sizes mean that the language has no
    // extra keys either.
    EXPECT_EQ(texts.size(), english.size());
    // These texts are lists parted by commas, and a translation with an entry too few or too many
    // would shift or lose names.
    for (const char* list : {"Date.Days", "Date.Months", "Date.MonthsAfterADay", "Date.ShortMonths"})
        EXPECT_EQ(Split(Localization::Text(list), ',').size(), Split(english.at(list), ',').size()) << list;
}

TEST_P(EveryLanguage, EveryTextIsAWellFormedFormat)
{
    // Ten values cover the placeholders {0} to {9}. Choices of words by number are settled first,
    // since Choose must turn them into plain text before the format is tried.
    const std::vector<FormatArg> plentyOfValues(10, FormatArg(1));
    for (const auto& [key, text] : texts)
        EXPECT_TRUE(TryFormat(Localization::Choose(text, plentyOfValues), plentyOfValues).has_value())
            << key << ": " << text;
}

TEST_F(Catalogue, NoKeyIsWrittenTwice)
{
    std::map<std::string, std::string> homes;
    for (const std::string& file : Platform::ListPackagedFiles("text/en-GB")) {
        for (const std::string& key : KeysWrittenIn(file)) {
            // When the key is already there, emplace changes nothing and returns the earlier
            // entry, so the message can name both files.
            const auto [home, isNew] = homes.emplace(key, file);
            EXPECT_TRUE(isNew) << key << " is in " << home->second << " and again in " << file;
        }
    }
    // Ties the files to the loaded texts: together they must hold as many different keys as the
    // game has English texts.
    EXPECT_EQ(homes.size(), english.size());
}

TEST_P(EveryLanguage, ChoicesThatAreToldApartByTheirTextsDiffer)
{
    // Only terms within one call are compared. The same word may appear in two different groups.
    ExpectAllDifferent({Terms::RegisterInterest, Terms::UnRegisterInterest});
    ExpectAllDifferent({Terms::Passing, Terms::Direct, Terms::Long_Ball, Terms::Counter_Attack});
    ExpectAllDifferent({Terms::Easygoing, Terms::Relaxed, Terms::Flexible, Terms::Assertive, Terms::Controlling});
    ExpectAllDifferent({Terms::Budgets, Terms::BackManager, Terms::BackMe, Terms::Dismiss});
    ExpectAllDifferent({Terms::Your_Club, Terms::England, Terms::France, Terms::Germany, Terms::Italy, Terms::Spain,
                        Terms::Argentina, Terms::Brazil, Terms::Mexico, Terms::Netherlands, Terms::Portugal,
                        Terms::Russia, Terms::Turkey, Terms::Scotland, Terms::USA, Terms::ChampionsLeague,
                        Terms::UEFACup, Terms::CopaLibatores});
}

TEST_P(EveryLanguage, AFormGuideHasOneLetterForEachResult)
{
    const auto results = {Terms::WonShort, Terms::DrawnShort, Terms::LostShort};
    ExpectAllDifferent(results);
    // The length is counted in letters, not bytes, because a letter outside plain ASCII takes
    // several bytes in UTF-8.
    for (const Term& result : results)
        EXPECT_EQ(Utf8::Length(result()), 1) << result.key;
}

TEST_P(EveryLanguage, AShootOutWritesTheMatchScoreAsTheChipDoes)
{
    // The chip during the kicks and the line after them stand on one scoreboard.
    const std::string score = Localization::Format("Live.ShootOutScore", 4, 3);
    const std::string after = Localization::Format("Live.AfterPenalties", 1, 1);
    // The dash between the numbers is an en dash in both lines, and a hyphen would not match.
    EXPECT_THAT(score, HasSubstr("4–3"));
    EXPECT_THAT(after, HasSubstr("1–1"));
}

// French sets its tall marks apart from the word before them with a space that never breaks: a narrow one before ";",
// "?" and "!", a full one before ":".
// What a manager says to the press after a match is read as he says it, to its last letter: every line ends as a
// sentence does, its closing quote after the mark.
TEST_P(EveryLanguage, EveryLineOfAManagerAfterTheMatchEndsAsASentence)
{
    // Takes its own copy because it cuts closing quotes off the end before looking for the mark:
    // "Well played!" in quotes is judged by its exclamation mark. Quotes and marks may be several
    // bytes long, so each is compared and removed whole.
    const auto endsAsASentence = [](std::string text) {
        for (const std::string_view quote : {"\"", "\u201D", "\u00BB", "\u300D"})
            while (text.ends_with(quote))
                text.resize(text.size() - quote.size());
        for (const std::string_view mark : {".", "!", "?", "\u2026", "\u3002", "\uFF01", "\uFF1F"})
            if (text.ends_with(mark))
                return true;
        return false;
    };
    int lines = 0;
    for (const auto& [key, text] : texts) {
        if (!key.starts_with("PostMatch") && !key.starts_with("MatchStatsText"))
            continue;
        ++lines;
        // Trimmed first, since a blank at the end would hide the mark.
        EXPECT_TRUE(endsAsASentence(std::string(Trim(text)))) << key << ": " << text;
    }
    // Guards the choice of keys above: if the prefixes no longer matched, the loop would check
    // nothing and still pass.
    EXPECT_GT(lines, 200);
}

TEST_F(Catalogue, FrenchKeepsItsTallMarksOnTheLineOfTheWordBeforeThem)
{
    for (const auto& [key, text] : Localization::TextsOf("fr-FR")) {
        for (size_t at = text.find_first_of(";:?!"); at != text.npos; at = text.find_first_of(";:?!", at + 1)) {
            const std::string before = text.substr(0, at);
            // A mark with no space before it is left alone, as in a time such as 10:30. Only a
            // mark that is set apart must have the right kind of space.
            const bool spaced = before.ends_with(' ') || before.ends_with("\u00A0") || before.ends_with("\u202F");
            if (!spaced)
                continue;
            EXPECT_TRUE(before.ends_with(text[at] == ':' ? "\u00A0" : "\u202F"))
                << key << " has a breaking or wrong space before \"" << text[at] << "\": " << text;
        }
    }
}
