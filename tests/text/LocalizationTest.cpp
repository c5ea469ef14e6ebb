/*
 * Checks how texts are looked up by key, how a word is read back from one language into another,
 * and how plurals and number marks follow the language. The current language and the table of
 * texts of each language are state shared by the whole program. The Lookup fixture swaps in small
 * tables of its own and gives the shipped ones back, and the plain tests that switch language
 * return to en-GB before they end. The KeptWords test reads the packaged files itself, so that its
 * expected words do not come from the lookup it checks.
 */
#include "support/DeviceTest.h"
#include "text/ScriptLocalization.h"

#include <nlohmann/json.hpp>

namespace {

// The keys of the map are views of the names in kLanguages, not copies of them.
class Lookup : public DeviceTest {
protected:
    void SetUp() override
    {
        // Each language is emptied, not just the two filled below, so that a borrowed text can
        // come from English or German alone.
        for (const std::string_view language : Localization::kLanguages) {
            _shipped[language] = Localization::TextsOf(language);
            Localization::ReplaceTexts(language, {});
        }
        Localization::ReplaceTexts("en-GB", {{"Back", "Back"}, {"Pitch", "pitch"}, {"{0}Squad", "{0} squad"}});
        // German covers the cases apart: a plain text, an empty one, one of three dashes, and a
        // key that English lacks.
        Localization::ReplaceTexts("de-DE", {{"Back", "Zurück"}, {"Pitch", ""}, {"{0}Squad", "---"}, {"Rare", "rar"}});
    }

    void TearDown() override
    {
        // The saved texts are moved out, as the fixture serves a single test and does not need
        // them again.
        for (auto& [language, texts] : _shipped)
            Localization::ReplaceTexts(language, std::move(texts));
    }

private:
    std::map<std::string_view, Localization::Texts> _shipped;
};

} // namespace

TEST_F(Lookup, FollowsTheLanguageAndBorrowsWhatItLacks)
{
    EXPECT_EQ(ScriptLocalization::_0_Squad("Home"), "Home squad");
    // English has no "Rare" here, so the German "rar" is borrowed.
    EXPECT_EQ(Localization::Text("Rare"), "rar");

    Localization::SetLanguage("de-DE");
    // An unknown language changes nothing: the lines below still read German.
    Localization::SetLanguage("no such language");
    EXPECT_EQ(ScriptLocalization::Back(), "Zurück");
    // An empty text counts as lacking, so the English "pitch" stands in for it.
    EXPECT_EQ(Localization::Text("Pitch"), "pitch");
    // Three dashes mean a text that is blank on purpose: the result is empty, and the English "{0}
    // squad" is not borrowed.
    EXPECT_EQ(ScriptLocalization::_0_Squad(), "");
    // A key that no table has gives an empty text and no exception, even with values to fill in.
    EXPECT_EQ(Localization::Format("Unknown", 1), "");
}

TEST_F(Lookup, AButtonsWordIsReadInTheCurrentLanguageAsItsTextsStandNow)
{
    Localization::ReplaceTexts("en-GB", {{"Back", "Back"}, {"Home", "Heim"}});
    Localization::ReplaceTexts("de-DE", {{"Back", "Zurück"}, {"Home", "Heim"}});
    // Both languages write "Heim" for the key Home at this point, so the word comes back as it
    // went in.
    EXPECT_EQ(Localization::InCurrentLanguage("Heim"), "Heim");
    // The word is found among the German texts under the key Back, and that key's English text is
    // the answer.
    EXPECT_EQ(Localization::InCurrentLanguage("Zurück"), "Back");
    // A word that is no key's text is handed back unchanged.
    EXPECT_EQ(Localization::InCurrentLanguage("Nowhere"), "Nowhere");

    // The English texts change: the German word is read as the key's new English text.
    Localization::ReplaceTexts("en-GB", {{"Back", "Back"}, {"Home", "Home"}});
    // An index of words built before the texts were replaced would still answer "Heim" here.
    EXPECT_EQ(Localization::InCurrentLanguage("Heim"), "Home");
    EXPECT_EQ(Localization::InCurrentLanguage("Home"), "Home");

    Localization::SetLanguage("de-DE");
    EXPECT_EQ(Localization::InCurrentLanguage("Back"), "Zurück");
    EXPECT_EQ(Localization::InCurrentLanguage("Heim"), "Heim");
    Localization::SetLanguage("en-GB");
    EXPECT_EQ(Localization::InCurrentLanguage("Zurück"), "Back");
}

/// A word kept in the language of its day, such as a mail's sender, is told from the texts of a few keys alone.
using KeptWords = DeviceTest;

TEST_F(KeptWords, ReadInTheCurrentLanguageWhateverLanguageTheyWereKeptIn)
{
    // Read here as the files stand, beside the lookup: the first file that gives a key has it.
    std::map<std::string_view, Localization::Texts> shipped;
    for (const std::string_view language : Localization::kLanguages) {
        for (const std::string& file : Platform::ListPackagedFiles("text/" + std::string(language)))
            if (file.ends_with(".json"))
                shipped[language].merge(
                    nlohmann::json::parse(Platform::ReadPackagedFile(file)).get<Localization::Texts>());
    }
    // The mail's senders, and texts that quote a word of their own or hold a key's words within them.
    std::vector<std::string_view> keys = {ScriptLocalization::The_Board.key, ScriptLocalization::Advisor.key,
                                          ScriptLocalization::Commercial_Manager.key, ScriptLocalization::Caretaker.key,
                                          ScriptLocalization::Back.key};
    // The added keys are views into the map's own strings, so shipped["en-GB"] must stay as it is
    // while keys is in use.
    for (const auto& [key, text] : shipped["en-GB"]) {
        // Five keys are named above, so at most twenty more are taken.
        if (std::ssize(keys) < 25 && text.find('"') != std::string::npos)
            keys.push_back(key);
    }
    // The first four keys are the senders; Back, the fifth, is left out on purpose for the check
    // near the end. The span points into the vector's memory, so it is taken after the last
    // push_back, which could move that memory.
    const std::span<const std::string_view> senders(keys.data(), 4);

    for (const auto& [language, texts] : shipped) {
        for (const std::string_view key : keys) {
            const auto text = texts.find(key);
            // A missing, empty or dashed text gives no word that could be read back.
            if (text == texts.end() || text->second.empty() || text->second == "---")
                continue;
            // Just this one key is offered, so another key with the same words cannot decide the
            // answer.
            EXPECT_EQ(Localization::InCurrentLanguage(text->second, std::span(&key, 1)), Localization::Text(key))
                << language << " " << key;
        }
        // Here all four senders compete for each word. Nothing is skipped, and at() throws if a
        // language lacks one of them.
        for (std::size_t sender = 0; sender < senders.size(); ++sender)
            EXPECT_EQ(Localization::InCurrentLanguage(texts.at(std::string(senders[sender])), senders),
                      Localization::Text(senders[sender]))
                << language;
    }
    EXPECT_EQ(Localization::InCurrentLanguage("Jo Bloggs", senders), "Jo Bloggs");
    // The German word for Back is a known text, but its key is not among those offered, so it
    // stays German.
    EXPECT_EQ(Localization::InCurrentLanguage(shipped["de-DE"].at("Back"), senders), shipped["de-DE"].at("Back"));

    Localization::SetLanguage("fr-FR");
    // From Russian to French: neither the language of the word nor the current one is English.
    EXPECT_EQ(Localization::InCurrentLanguage(shipped["ru"].at("The Board"), senders),
              shipped["fr-FR"].at("The Board"));
    EXPECT_EQ(Localization::InCurrentLanguage("The Board", senders), shipped["fr-FR"].at("The Board"));
}

// What an identifier cannot hold becomes an underscore: " & " gives three, and a leading digit
// gets one in front. The last slash of a key opens a scope, and a long name is cut short while its
// key stays whole.
TEST(Accessors, AreNamedAfterTheirKeysAndKeepThemWhole)
{
    EXPECT_STREQ(ScriptLocalization::Trinidad___Tobago.key, "Trinidad & Tobago");
    EXPECT_STREQ(ScriptLocalization::_1Year.key, "1Year");
    EXPECT_STREQ(ScriptLocalization::RulesIta_por::Hol.key, "RulesIta/por/Hol");
    EXPECT_STREQ(ScriptLocalization::Please_note_Loading_times_can_take_longer_on_older.key,
                 "Please note Loading times can take longer on older devices");
}

TEST(InSentence, LowersOnlyTheFirstLetterSoThatNounsKeepTheirCapitals)
{
    EXPECT_EQ(Localization::InSentence("Etwa 12 Monate"), "etwa 12 Monate");
    // A Cyrillic letter takes two bytes in UTF-8, so a whole character must be lowered and not a
    // single byte.
    EXPECT_EQ(Localization::InSentence("Около 3 мес."), "около 3 мес.");
    // The text starts with a character that has no lower case, and stays as it is.
    EXPECT_EQ(Localization::InSentence("约3个月"), "约3个月");
    EXPECT_EQ(Localization::InSentence(""), "");
}

TEST(Choices, TakeTheFormThatTheLanguageGivesTheNumber)
{
    // Value 0 is the number and value 1 is "x". The language is put back before the text is
    // returned, so one call does not affect the next.
    const auto years = [](std::string_view language, std::string_view text, FormatArg number) {
        Localization::SetLanguage(language);
        const std::string written = Localization::Fill(text, std::initializer_list<FormatArg>{number, "x"});
        Localization::SetLanguage("en-GB");
        return written;
    };
    // {0} writes the number and {0|anno|anni} picks a word by the same number, while {1} shows
    // that ordinary places are still filled beside a choice.
    const std::string_view italian = "{0} {0|anno|anni} ({1})";
    EXPECT_EQ(years("it-IT", italian, 1), "1 anno (x)");
    // Italian keeps the singular for 1, so 0.5 takes "anni"; French, below, counts 0.5 as singular
    // and writes "0,5 an".
    EXPECT_EQ(years("it-IT", italian, 0.5), "0,5 anni (x)");
    EXPECT_EQ(years("it-IT", italian, 3), "3 anni (x)");
    EXPECT_EQ(years("fr-FR", "{0} {0|an|ans}", 1), "1 an");
    EXPECT_EQ(years("fr-FR", "{0} {0|an|ans}", 0.5), "0,5 an");
    EXPECT_EQ(years("fr-FR", "{0} {0|an|ans}", 2), "2 ans");

    // Russian goes by the last digit: 1 takes the first form, 2 to 4 the second, the rest the
    // third. Numbers ending in 11 to 14 are the exception and take the third, hence "21 год" but
    // "11 лет".
    const std::string_view russian = "{0} {0|год|года|лет}";
    for (const auto& [number, written] : std::initializer_list<std::pair<int, std::string_view>>{{1, "1 год"},
                                                                                                 {3, "3 года"},
                                                                                                 {5, "5 лет"},
                                                                                                 {11, "11 лет"},
                                                                                                 {12, "12 лет"},
                                                                                                 {21, "21 год"},
                                                                                                 {24, "24 года"}})
        EXPECT_EQ(years("ru", russian, number), written);

    // One form serves every number, and a choice without its value stays for the formatter to refuse.
    EXPECT_EQ(years("de-DE", "{0} {0|Jahr}", 4), "4 Jahr");
    // Doubled braces are an escape and not a choice, and {2|a|b} asks for a third value where one
    // is given, so both pass through untouched.
    EXPECT_EQ(Localization::Choose("{{0|a|b}} {2|a|b}", std::initializer_list<FormatArg>{1}), "{{0|a|b}} {2|a|b}");
}

TEST(NumberMarks, EveryLanguageGroupsAndWritesDecimalsAndPercentsItsOwnWay)
{
    // P0 takes a fraction and FormatPercent a whole number of percent: 0.45 gives 45%, and 7 gives
    // 7%.
    const auto written = [](std::string_view language) {
        Localization::SetLanguage(language);
        const std::string text = Utils::StringFormat("{0:N0} {1:F2} {2} {3:P0} ", 1'484'184, 1.0f, 0.5f, 0.45) +
                                 FormatNumber(2000, "#,#") + " " + FormatPercent(7);
        Localization::SetLanguage("en-GB");
        return text;
    };
    EXPECT_EQ(written("en-GB"), "1,484,184 1.00 0.5 45% 2,000 7%");
    // The space before the percent sign is a no-break one, so that a line cannot end between the
    // number and its sign.
    EXPECT_EQ(written("de-DE"), "1.484.184 1,00 0,5 45\u00A0% 2.000 7\u00A0%");
    // French uses the narrow no-break space, both between groups and before the percent sign.
    EXPECT_EQ(written("fr-FR"), "1\u202F484\u202F184 1,00 0,5 45\u202F% 2\u202F000 7\u202F%");
    // Turkish puts the sign in front of the number.
    EXPECT_EQ(written("tr"), "1.484.184 1,00 0,5 %45 2.000 %7");
    // Russian groups with a no-break space but sets the percent sign right against the number.
    EXPECT_EQ(written("ru"), "1\u00A0484\u00A0184 1,00 0,5 45% 2\u00A0000 7%");
    EXPECT_EQ(written("zh-CN"), "1,484,184 1.00 0.5 45% 2,000 7%");
}

TEST(NumberMarks, FollowTheLanguageOnEveryScreenTextThatWritesThem)
{
    // The percent texts of the screens take the same form as the numbers the game writes.
    for (const std::string_view language : Localization::kLanguages) {
        Localization::SetLanguage(language);
        EXPECT_EQ(Localization::Format("Number.Percent", 45), FormatPercent(45)) << language;
    }
    Localization::SetLanguage("en-GB");
}
