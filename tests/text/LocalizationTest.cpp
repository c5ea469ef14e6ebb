#include "support/DeviceTest.h"
#include "text/ScriptLocalization.h"

namespace {

class Lookup : public DeviceTest {
protected:
    void SetUp() override
    {
        for (const std::string_view language : Localization::kLanguages) {
            _shipped[language] = Localization::TextsOf(language);
            Localization::ReplaceTexts(language, {});
        }
        Localization::ReplaceTexts("en-GB", {{"Back", "Back"}, {"Pitch", "pitch"}, {"{0}Squad", "{0} squad"}});
        Localization::ReplaceTexts("de-DE", {{"Back", "Zurück"}, {"Pitch", ""}, {"{0}Squad", "---"}, {"Rare", "rar"}});
    }

    void TearDown() override
    {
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
    EXPECT_EQ(Localization::Text("Rare"), "rar");

    Localization::SetLanguage("de-DE");
    Localization::SetLanguage("no such language");
    EXPECT_EQ(ScriptLocalization::Back(), "Zurück");
    EXPECT_EQ(Localization::Text("Pitch"), "pitch");
    EXPECT_EQ(ScriptLocalization::_0_Squad(), "");
    EXPECT_EQ(Localization::Format("Unknown", 1), "");
}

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
    EXPECT_EQ(Localization::InSentence("Около 3 мес."), "около 3 мес.");
    EXPECT_EQ(Localization::InSentence("约3个月"), "约3个月");
    EXPECT_EQ(Localization::InSentence(""), "");
}

TEST(Choices, TakeTheFormThatTheLanguageGivesTheNumber)
{
    const auto years = [](std::string_view language, std::string_view text, FormatArg number) {
        Localization::SetLanguage(language);
        const std::string written = Localization::Fill(text, std::initializer_list<FormatArg>{number, "x"});
        Localization::SetLanguage("en-GB");
        return written;
    };
    const std::string_view italian = "{0} {0|anno|anni} ({1})";
    EXPECT_EQ(years("it-IT", italian, 1), "1 anno (x)");
    EXPECT_EQ(years("it-IT", italian, 0.5), "0,5 anni (x)");
    EXPECT_EQ(years("it-IT", italian, 3), "3 anni (x)");
    EXPECT_EQ(years("fr-FR", "{0} {0|an|ans}", 1), "1 an");
    EXPECT_EQ(years("fr-FR", "{0} {0|an|ans}", 0.5), "0,5 an");
    EXPECT_EQ(years("fr-FR", "{0} {0|an|ans}", 2), "2 ans");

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
    EXPECT_EQ(Localization::Choose("{{0|a|b}} {2|a|b}", std::initializer_list<FormatArg>{1}), "{{0|a|b}} {2|a|b}");
}

TEST(NumberMarks, EveryLanguageGroupsAndWritesDecimalsAndPercentsItsOwnWay)
{
    const auto written = [](std::string_view language) {
        Localization::SetLanguage(language);
        const std::string text = Utils::StringFormat("{0:N0} {1:F2} {2} {3:P0} ", 1'484'184, 1.0f, 0.5f, 0.45) +
                                 FormatNumber(2000, "#,#") + " " + FormatPercent(7);
        Localization::SetLanguage("en-GB");
        return text;
    };
    EXPECT_EQ(written("en-GB"), "1,484,184 1.00 0.5 45% 2,000 7%");
    EXPECT_EQ(written("de-DE"), "1.484.184 1,00 0,5 45\u00A0% 2.000 7\u00A0%");
    EXPECT_EQ(written("fr-FR"), "1\u202F484\u202F184 1,00 0,5 45\u202F% 2\u202F000 7\u202F%");
    EXPECT_EQ(written("tr"), "1.484.184 1,00 0,5 %45 2.000 %7");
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
