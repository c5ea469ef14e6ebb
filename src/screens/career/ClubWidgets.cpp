/*
 * Fills the pieces that several career pages share: the club's banner, the row of staff faces and
 * the user's card. Each call writes the widgets from the club or user as it stands and keeps no
 * copy, so the page must call again after a change. The user's post and the club's standing are
 * worked out as plain text first, and the widgets show the result.
 */
#include "screens/career/ClubWidgets.h"

#include "game/career/ZEFUser.h"
#include "game/career/jobs/JobProspect.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "text/ScriptLocalization.h"
#include "ui/Avatar.h"
#include "ui/ClubBadge.h"
#include "ui/Indicators.h"
#include "ui/PanelManager.h"

#include <algorithm>

std::string PostOf(const ZEFUser& user)
{
    namespace Terms = ScriptLocalization;
    // Having no club means being out of work, except in the scene where the user is created, which
    // shows the post he is about to look for.
    if (!MyClub() && Presenter::Current().CurrentScene() != SceneID::UserCreation)
        return Localization::Text("Hub.OutOfWork");
    // The manager is asked about first, so that title wins if both answers were yes.
    return user.IsManager()    ? Utils::GetRoleString(StaffType::Manager)
           : user.IsChairman() ? Terms::Chairman()
                               : Terms::Director_of_Football();
}

std::string ClubBanner::Standing(const Club& club)
{
    const League* league = club.GetCurrentLeague();
    if (!league)
        return {};
    const std::string name = CompetitionManager::GetCompetitionName(league->_compID);
    // Before the first match a position would mean nothing, so the league's name stands alone.
    return club.GetLeagueInfo().played > 0 ? name + " (" + club.GetCurrentPositionString() + ")" : name;
}

void ClubBanner::SetClub(const Club& club) const
{
    const std::string standing = Standing(club);
    Set("colour", Utils::HexToColor(club._color1));
    ClubBadge(Find("crest")).SetBadge(&club);
    Text(Find("name")).SetText(club._clubName);
    Image(Find("flag")).SetPicture(PictureOf::Flag(club._countryID));
    // A club without a league has an empty standing and shows its country instead.
    Text(Find("league")).SetText(standing.empty() ? CompetitionManager::GetCountryName(club._countryID) : standing);
    Image(Find("kit")).SetPicture(PictureOf::Strip(club.GetHomeKit()));
}

void StaffFaces::SetStaff(const Club& club, const std::vector<StaffType>& roles)
{
    // Both assistants' posts side by side are told apart by their numbers; one alone keeps its plain name.
    const auto lists = [&roles](StaffType role) { return std::ranges::find(roles, role) != roles.end(); };
    const bool bothAssistants = lists(StaffType::AssistantManager1) && lists(StaffType::AssistantManager2);
    SetListData(roles, [&](Widget& face, StaffType role) {
        const Staff* holder = club.GetStaffMember(role);
        // A vacant post keeps its place in the row, with the blank portrait and the word for
        // vacant.
        Avatar(face.Find("avatar")).SetFromSeed(holder ? holder->_avatarID : AvatarSeed::kNoPortrait);
        Text(face.Find("name")).SetText(holder ? holder->_name : Localization::Text("Overview.Vacant"));
        Text(face.Find("role")).SetText(bothAssistants ? Utils::GetPostString(role) : Utils::GetRoleString(role));
    });
}

void UserCard::ShowUser() const
{
    const ZEFUser& user = User();
    const int rating = ToInt(user.GetRating());
    Avatar(Find("avatar")).SetUser();
    // A director without a first name is named by his surname, as everywhere else, not left without a name.
    Text(Find("name")).SetText(user.GetFormalName());
    Text(Find("role")).SetText(PostOf(user));
    Text(Find("nationality")).SetTextOrHide(user._nationality);
    Text(Find("badge")).SetText(user.GetCoachingLevelString());
    RatingColour(Find("rating")).SetRating(rating);
    const Meter standing = Find("standing");
    // Brings the rating from a scale of 100 to the meter's fraction: 75 fills it to 0.75.
    standing.SetValue(user.GetRating() / 100);
    // The rating is a whole number, as the chip beside it shows.
    standing.SetText(rating);
    standing.SetTone(RatingColour::GetRatingColour(rating));
}
