// Sheets of all the game's art. A sketch that cannot be drawn fails the journey.

#include "base/Lists.h"
#include "base/Random.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/SponsorshipManager.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/domestic/League.h"
#include "game/core/AvatarSeed.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "tour/Tour.h"
#include "ui/art/AvatarManager.h"
#include "ui/art/PictureOf.h"

namespace {

using Ids = std::vector<std::string>;

// An otherwise empty panel that draws whatever list of picture ids is set on its root. One
// instance serves for all the sheets: kSheets adds it to the pop-ups and Show refills it.
class Gallery : public BasePanel {
public:
    Gallery() : BasePanel("kit/Gallery") {}
};

// Fills the gallery with the ids and saves the sheet as `<name>.png`. The panel must have been
// added before the first call.
void Show(Tour& tour, const std::string& name, const Ids& pictures)
{
    // An empty id means that no picture could be made. Checking before the sheet goes up lets the
    // failure name the sheet.
    tour.Require(!Contains(pictures, ""), "everything among the " + name + " has a picture");
    Panel<Gallery>().Root().Set("pictures", pictures);
    Panel<Gallery>().BringIn();
    tour.Settle();
    tour.Picture(name);
}

// Calls `picture` with 0 up to count - 1 and keeps that order, so an index can be read off a place
// on the sheet.
Ids Several(int count, const std::function<std::string(int)>& picture)
{
    Ids pictures;
    for (int index = 0; index < count; ++index)
        pictures.push_back(picture(index));
    return pictures;
}

// Even indices give a random player of the game, odd ones a face made up on the spot.
std::string Anybody(int index)
{
    if (index % 2 == 0)
        return PictureOf::Portrait(*Random::Pick(AllPlayers()));
    // The first argument is true for 1, 7, 13 and so on, which is one in three of the odd indices.
    return PictureOf::Portrait(AvatarSeed::Randomize(index % 6 == 1, -1).GetSeed());
}

/// Runs through every choice of every part.
Ids EveryStyle(int gender)
{
    return Several(AvatarManager::GetHairCount(gender), [gender](int index) {
        // The hair style sets the length of the sheet and the other parts cycle beside it. With 10
        // styles, 0 to 4 get age 0 and 5 to 9 age 1, so there must be at least two. The hair
        // colour is 2 + ((index * 3) % 7): index 1 gives 5, index 2 gives 8, index 3 gives 4.
        // Accessories appear at 24 to 31 alone.
        const AvatarSeed parts{._genderID = gender,
                               ._ageID = index / (AvatarManager::GetHairCount(gender) / 2),
                               ._faceID = index % 16,
                               ._skinColorID = index % 7,
                               ._hairStyleID = index,
                               ._facialHairID = index < 48 ? 7 : index % 8,
                               ._hairColorID = 2 + index * 3 % 7,
                               ._accessoryID = index / 8 == 3 ? index % 8 : AvatarSeed::kNoAccessory,
                               ._clothesID = index % 8};
        return PictureOf::Portrait(parts.GetSeed());
    });
}

void ShowPortraits(Tour& tour)
{
    Show(tour, "portraits", Several(100, Anybody));
    Ids large = Several(12, Anybody);
    // The first two portraits come again with a suffix, so that each variant can be compared with
    // its plain form on the same sheet.
    Append(large, Ids{large[0] + "/talk", large[1] + "/blink", PictureOf::Portrait(AvatarSeed::kNoPortrait)});
    Show(tour, "large-portraits", large);
    Show(tour, "men", EveryStyle(0));
    Show(tour, "women", EveryStyle(1));
}

void ShowCrests(Tour& tour)
{
    std::set<std::pair<Country, int>> designs;
    for (const Club* club : AllClubs()) {
        // `emplace` reports false when the pair is already in the set. Clubs of different
        // countries may share a badge; two of one country may not.
        const bool isNew = designs.emplace(club->GetCountry(), AvatarManager::GetClubBadge(club->_clubID)).second;
        tour.Require(isNew, club->_clubName + " has a crest that no other club of its country has");
    }

    Ids crests = Several(119, [](int index) { return PictureOf::Crest(AllClubs().at(index)); });
    // A null club must still yield an id, or Show fails. It makes the 120th picture.
    crests.push_back(PictureOf::Crest(nullptr));
    Show(tour, "crests", crests);
}

void ShowEmblems(Tour& tour)
{
    Ids emblems{"logo", "icon", "coin", "points", "ball"};
    for (int style = 1; style <= Kit::kLastStyle; ++style) {
        // A copy, so the club's own kit stays as it is when the style is overwritten. Taking the
        // club at that index varies the kits from style to style.
        Kit kit = AllClubs().at(style)->GetHomeKit();
        kit.style = style;
        Append(emblems, Ids{PictureOf::Shirt(kit), PictureOf::Strip(kit)});
    }
    for (const League* league : CompetitionManager::Leagues) {
        // Taking the top tier alone keeps a country's lower leagues from repeating its flag.
        if (league->_tier == 1)
            emblems.push_back(PictureOf::Flag(league->_country));
    }
    for (const char* id :
         {"F", "E_1", "SC1", "S_2", "B_1", "U23", "GS", "I_1C", "E_C2", "E_C3", "E_C4", "UEFA_1", "UEFA_2", "COPA_1"})
        emblems.push_back(PictureOf::Competition(id));
    Show(tour, "emblems", emblems);
}

void ShowTrophies(Tour& tour)
{
    Ids trophies = Several(4, [](int index) { return PictureOf::Trophy(Country::Max, false, index + 1); });
    for (const Competition* competition : CompetitionManager::Leagues)
        trophies.push_back(PictureOf::Trophy(competition->_compID));
    for (const char* id : {"E_1C", "E_C2", "E_C3", "E_C4", "ES", "GS", "B_1C", "I_1C", "SC1C", "S_1C"})
        trophies.push_back(PictureOf::Trophy(id));
    Show(tour, "trophies", trophies);
}

// The career comes first because the sheets read the world's clubs, players and leagues.
const Journey kSheets([](Tour& tour) {
    tour.StartCareer();
    PanelManager::Instance().Add<Gallery>(Groups::PopUps);
    ShowPortraits(tour);
    ShowCrests(tour);
    ShowEmblems(tour);
    ShowTrophies(tour);
    Ids sponsors = Several(Count(SponsorshipManager::Sponsors()), PictureOf::SponsorMark);
    // The count is taken before the list grows: 40 marks are followed by 40 hoardings, numbered
    // from 0 again.
    Append(sponsors, Several(Count(sponsors), PictureOf::SponsorHoarding));
    Show(tour, "sponsors", sponsors);
});

} // namespace
