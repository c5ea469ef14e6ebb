/*
 * Checks how a place in a ranking is written in each language of the game. Ordinals::Place reads
 * the shared current language, so PlacesIn sets that first and then writes the whole list, which
 * is compared with one row of a table. PlacesIn leaves its language set, and the fixture's
 * destructor goes back to en-GB.
 */
#include "text/Ordinals.h"
#include "support/DeviceTest.h"

namespace {

class Places : public DeviceTest {
protected:
    // A destructor also runs when a failed assertion has ended the test early.
    ~Places() override { Localization::SetLanguage("en-GB"); }

    static std::vector<std::string> PlacesIn(std::string_view language, std::initializer_list<int> places)
    {
        Localization::SetLanguage(language);
        std::vector<std::string> written;
        for (int place : places)
            written.push_back(Ordinals::Place(place));
        return written;
    }
};

} // namespace

TEST_F(Places, EachLanguageWritesThemInItsOwnWay)
{
    // In English 11, 12, 13 and 111 take "th" in spite of their last digit, while 21, 22 and 23 go
    // back to "st", "nd" and "rd".
    const std::initializer_list<int> places = {1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 111};
    using V = std::vector<std::string>;
    const std::pair<std::string_view, V> table[] = {
        {"en-GB", {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd", "23rd", "111th"}},
        {"en-US", {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd", "23rd", "111th"}},
        {"fr-FR", {"1er", "2e", "3e", "4e", "11e", "12e", "13e", "21e", "22e", "23e", "111e"}},
        {"de-DE", {"1.", "2.", "3.", "4.", "11.", "12.", "13.", "21.", "22.", "23.", "111."}},
        {"it-IT", {"1º", "2º", "3º", "4º", "11º", "12º", "13º", "21º", "22º", "23º", "111º"}},
        {"es", {"1.º", "2.º", "3.º", "4.º", "11.º", "12.º", "13.º", "21.º", "22.º", "23.º", "111.º"}},
        {"pt", {"1º", "2º", "3º", "4º", "11º", "12º", "13º", "21º", "22º", "23º", "111º"}},
        {"nl", {"1e", "2e", "3e", "4e", "11e", "12e", "13e", "21e", "22e", "23e", "111e"}},
        {"tr", {"1.", "2.", "3.", "4.", "11.", "12.", "13.", "21.", "22.", "23.", "111."}},
        {"ru", {"1-е", "2-е", "3-е", "4-е", "11-е", "12-е", "13-е", "21-е", "22-е", "23-е", "111-е"}},
        {"zh-CN",
         {"第1名", "第2名", "第3名", "第4名", "第11名", "第12名", "第13名", "第21名", "第22名", "第23名", "第111名"}},
        {"ko", {"1위", "2위", "3위", "4위", "11위", "12위", "13위", "21위", "22위", "23위", "111위"}},
    };
    // A language added to the game without a row here fails at this line, before the loop could
    // pass over it in silence.
    ASSERT_EQ(std::size(table), Localization::kLanguages.size());
    for (const auto& [language, expected] : table)
        EXPECT_EQ(PlacesIn(language, places), expected) << language;
}
