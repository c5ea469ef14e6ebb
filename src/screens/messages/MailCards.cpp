/*
 * Copies the details of players, staff, clubs and sponsors into the cards and list lines that go
 * with a mail. The setters write straight to the nodes and keep no copy, so a card shows the
 * values of the moment it was filled and must be set again to follow a change. Players and staff
 * share the same layouts, which is why some setters also show or hide parts that suit only one of
 * them. List lines additionally link to the person they show.
 */
#include "screens/messages/MailCards.h"

#include "base/Enums.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/SponsorshipManager.h"
#include "game/core/Contract.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "screens/Links.h"
#include "screens/squad/PlayerLine.h"
#include "screens/staff/StaffDataCard.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr int kGoalkeepersNumber = 1;
constexpr Colour kGoalkeepersShirt = Colour::Rgb(0x808080);

// Gives the free agent wording when there is no club. For a player on loan, the club named is the
// one he has been lent to.
std::string ClubLine(const Player& player)
{
    const Club* club = player.GetClub();
    if (!club)
        return ScriptLocalization::FreeAgent();
    return player.IsOnLoan() ? ScriptLocalization::OnLoanTo(club->_clubName) : club->_clubName;
}

void ShowPosition(const PositionChip& chip, const Player& player)
{
    chip.SetVisible(true);
    chip.SetPlayingPosition(player._position);
}

} // namespace

void PersonCard::SetPlayer(const Player& player) const
{
    _avatar.SetPlayer(player);
    _name.SetText(player._playerName);
    _role.SetText(player.GetRoleString());
    ShowPosition(_position, player);
    _Club.SetText(ClubLine(player));
    _badge.SetBadge(player.GetClub());
    _rating.SetRating(ToInt(player._overall));
    _age.SetText(player.GetAge());
    _nationality.SetText(Utils::GetNationality(player._countryID));
    // Both left-sided values count as left-footed, and every other value is shown as right-footed.
    const bool leftFooted = IsOneOf(player._dominantFoot, Side::Left, Side::LeftPrefersRight);
    _dominantFoot.SetText(Localization::Text(leftFooted ? "Mail.LeftFoot" : "Mail.RightFoot"));
    _estimatedValue.SetText(ValueText(player));
    _wage.SetText(Utils::GetFormattedCurrency(player._wages));
    _contractStatus.SetContractStatus(player.GetContractStatus());
    // Without a club there is no contract to date, so the expiry is hidden, as is the shirt number
    // below.
    _contractExpiry.SetVisible(player.GetClub() != nullptr);
    _contractExpiry.SetText(Dates::Medium(Contract::WrittenEnd(player.GetContractExpiry())));

    _shirtNumber.SetVisible(player.GetClub() != nullptr);
    _shirtNumber.SetText(Localization::Format("Mail.ShirtNumber", player._shirtNumber));
    // Number 1 is drawn in grey whatever the kit, and whatever position its wearer plays; other
    // numbers take a colour from the player's kit.
    _shirtNumber.SetColour(player._shirtNumber == kGoalkeepersNumber ? kGoalkeepersShirt : player.GetKitColor(1));
    captain.SetVisible(player.IsCaptain());
    // An empty string hides the line, so a player who is neither suspended nor injured shows
    // neither notice.
    suspensionInfo.SetTextOrHide(player.IsSuspended() ? ScriptLocalization::Suspension(player.GetBanDuration()) : "");
    const std::string recovery = player.IsInjured() ? player.GetEstimatedDaysLeftUntilRecoveryString() : "";
    injuredText.SetTextOrHide(
        player.IsInjured() ? ScriptLocalization::InjuredExpectedReturn(Localization::InSentence(recovery)) : "");
    // The meters work on a scale where 1 is full, so a fitness of 100 is passed as 1.
    _fitness.SetValue(player._fitness / 100);
    _sharpness.SetValue(player.GetMatchSharpness() / 100);
}

void PersonCard::SetStaff(const Staff& staff) const
{
    // Staff may be without a club: the name is then left blank, and the badge and contract expiry
    // are hidden.
    const Club* club = staff.GetClub();
    _avatar.SetStaff(staff);
    _name.SetText(staff._name);
    _role.SetText(Utils::GetRoleString(staff));
    _Club.SetText(club ? club->_clubName : "");
    _badge.SetVisible(club != nullptr);
    _badge.SetBadge(club);
    _rating.SetRating(staff.GetRating());
    _age.SetText(staff.GetAge());
    _nationality.SetText(Utils::GetNationality(staff._countryID));
    _style.SetText(Utils::GetPlayingStyleString(staff._preferredPlaystyle()));
    _wage.SetText(Utils::GetFormattedCurrency(staff._wage));
    _contractStatus.SetContractStatus(staff.GetContractStatus());
    _contractExpiry.SetVisible(club != nullptr);
    _contractExpiry.SetText(Dates::Medium(Contract::WrittenEnd(staff.GetContractExpiry())));
    // These parts have no meaning for staff and are switched off explicitly, since the layout is
    // shared with players.
    for (const Node& playersOnly : std::initializer_list<Node>{_shirtNumber, captain, suspensionInfo, injuredText})
        playersOnly.SetVisible(false);
}

void SquadComparerEntry::SetPlayer(Player& player) const
{
    _avatar.SetPlayer(player);
    _name.SetText(player._playerName);
    _detail.SetText(Localization::Format("Mail.PersonDetail", player.GetAge(), ClubLine(player)));
    ShowPosition(_position, player);
    _rating.SetRating(player.GetRoundedOverallRating());
    // The handler keeps a reference, not a copy, so the player must outlive this line or its next
    // OnClick. The same holds for staff below.
    OnClick([&player] { Links::OpenPlayer(player); });
}

void SquadComparerEntry::SetStaff(Staff& staff) const
{
    _avatar.SetStaff(staff);
    _name.SetText(staff._name);
    // A physio or a commercial manager has no way of playing: his card calls it unknown, so his line gives his
    // qualification instead. A scout picks no team either, so his line gives his badge, as his card does.
    const StaffType role = staff.GetStaffRole(true);
    const bool scout = IsOneOf(role, StaffType::HeadScout, StaffType::OverseasScout, StaffType::YouthScout);
    // The off-pitch test comes first, then the scout test; only the remaining roles are described
    // by playing style.
    _detail.SetText(Localization::Format("Mail.PersonDetail", staff.GetAge(),
                                         IsOffThePitch(role) ? Staff::GetPhysioQualification(staff.GetRating())
                                         : scout             ? Staff::GetCoachingQualification(staff.GetRating())
                                                 : Utils::GetPlayingStyleString(staff._preferredPlaystyle())));
    // Undoes what SetPlayer does to the chip, so that a line used for a player before shows no
    // position for staff.
    _position.SetVisible(false);
    _rating.SetRating(staff.GetRating());
    OnClick([&staff] { Links::OpenStaff(staff); });
}

void ClubCard::SetClub(const Club& club) const
{
    clubBadge.SetBadge(&club);
    clubName.SetText(club._clubName);
    stadiumName.SetText(club.GetGroundName());
    clubRating.SetRating(club.GetClubRating());
}

void SponsorMailDataCard::SetSponsor(int sponsor) const
{
    // One sponsor number selects both the picture and the name, which keeps the two in step.
    sponsorImage.SetPicture(PictureOf::SponsorMark(sponsor));
    _name.SetText(SponsorshipManager::GetSponsorName(sponsor));
}
