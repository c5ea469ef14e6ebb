/*
 * Decides whether a club's manager keeps his tactics or takes up new ones, in the summer and again
 * in mid-season, and carries out what the user promised when he was hired. Both checks stop at
 * once if there is no manager or the user manages the side himself. Otherwise they weigh
 * personality and results, look for a replacement formation in a table, and post a message with
 * the outcome. The summer check depends on values left behind by the season's end, such as
 * `_lastTier` and the user's `HitTargets`.
 */
#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/generators/Captions.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>
#include <optional>
#include <span>

namespace {

using enum FormationID;

struct FormationChange {
    FormationID from;
    FormationID to;
};
// A formation without a row here has no safer alternative, so its manager keeps it after
// promotion. One promotion moves one step: Preset_424 becomes Preset_442, not Preset_4411.
constexpr FormationChange kSaferAfterPromotion[] = {
    {Preset_352, Preset_541},  {Preset_343, Preset_541}, {Preset_334, Preset_532}, {Preset_3421, Preset_4321},
    {Preset_442, Preset_4411}, {Preset_424, Preset_442}, {Preset_433, Preset_451},
};
// Preset_442D leads to Preset_3421, which has no row of its own, so a manager who gets there finds
// no further alternative in this table.
constexpr FormationChange kFreshAfterFailure[] = {
    {Preset_352, Preset_532},  {Preset_343, Preset_541},  {Preset_334, Preset_442},   {Preset_3412, Preset_4321},
    {Preset_451, Preset_433},  {Preset_442, Preset_4411}, {Preset_442D, Preset_3421}, {Preset_424, Preset_451},
    {Preset_433, Preset_4141}, {Preset_4231, Preset_451}, {Preset_4321, Preset_3412}, {Preset_4411, Preset_442},
    {Preset_4141, Preset_433}, {Preset_532, Preset_352},  {Preset_541, Preset_343},
};
// Indexed by the present value.
constexpr int kFreshMentality[] = {1, 2, 0};
constexpr int kFreshTactic[] = {1, 0, 1};

constexpr int kPersonalityThatRethinksInSummer = 4;
constexpr int kPersonalityThatRethinksInWinter = 3;
// This limit and the next are exclusive: five places missed, or nine behind, are the least that
// count.
constexpr int kPlacesMissedThatCallForChange = 4;
constexpr int kPlacesBehindThatCallForChange = 8;

std::optional<FormationID> Alternative(FormationID formation, std::span<const FormationChange> changes)
{
    const auto change = std::ranges::find(changes, formation, &FormationChange::from);
    return change == changes.end() ? std::nullopt : std::optional(change->to);
}

// A value outside the table comes back unchanged: a mentality of 2 turns into 0, but 3 stays 3.
int Fresh(int value, std::span<const int> table)
{
    return value >= 0 && value < std::ssize(table) ? table[value] : value;
}

bool Chance(int percent)
{
    return Random::Range(0, 100) < percent;
}

void AnnounceFreshTactics(Staff& manager, FormationID formation, MessageType type, MessageOptions options)
{
    const int mentality = Fresh(manager._mentality, kFreshMentality);
    const int tactic = Fresh(manager._tactic, kFreshTactic);
    options.param1 = static_cast<int>(formation);
    options.param2 = mentality;
    options.param3 = tactic;
    TickerTapeList::NewMessage(manager, type, options);
    manager._preferredFormation = formation;
    manager._mentality = mentality;
    manager._tactic = tactic;
}

template <class Measure>
bool IsInBottomHalf(const Club& club, Measure measure)
{
    // Sorts its own copy, highest value first, and leaves the league's order alone. Clubs with
    // equal values keep their table order.
    std::vector<Club*> clubs = club.GetCurrentLeague()->GetLeagueTable();
    std::ranges::stable_sort(clubs, std::greater{}, measure);
    const auto place = std::ranges::find(clubs, &club);
    // In a league of 20 the bottom half starts at place 11; in one of 5 it starts at place 3, as 5
    // / 2 is 2. A club missing from the table gives false.
    return place != clubs.end() && place - clubs.begin() + 1 > std::ssize(clubs) / 2;
}

bool IsUnderdog(const Club& club)
{
    return club.GetCurrentLeague() && IsInBottomHalf(club, &Club::GetClubRating) &&
           IsInBottomHalf(club, [](const Club* rival) { return rival->Finances().GetTotalWageBudget(); });
}

void RethinkAfterPromotion(const Club& club, Staff& manager)
{
    const auto safer = Alternative(manager._preferredFormation, kSaferAfterPromotion);
    if (!safer || !IsUnderdog(club) || Chance(25)) {
        TickerTapeList::NewMessage(manager, MessageType::ManagerSameGoodTactics);
        return;
    }
    TickerTapeList::NewMessage(manager, MessageType::ManagerNewTacticsAfterPromotion,
                               {.param1 = static_cast<int>(*safer)});
    // Mentality and tactic stay as they are here, unlike in AnnounceFreshTactics.
    manager._preferredFormation = *safer;
}

void RethinkAfterFailure(Staff& manager, const MessageOptions& buttons)
{
    const auto fresh = Alternative(manager._preferredFormation, kFreshAfterFailure);
    // The difference is expected rank minus final rank: 11th when 6th was expected gives -5, which
    // is below -4; 10th gives -4 and changes nothing.
    if (fresh && User().LastSeasonTargetRankDiff < -kPlacesMissedThatCallForChange && !Chance(50))
        AnnounceFreshTactics(manager, *fresh, MessageType::ManagerNewTacticsToImprove, buttons);
    else
        TickerTapeList::NewMessage(manager, MessageType::ManagerSameTactics, buttons);
}

void ReleaseForNewManager(Club& club, std::initializer_list<StaffType> roles)
{
    for (StaffType role : roles) {
        Staff* staff = club.GetPermanentStaffMember(role);
        if (!staff)
            continue;
        club.Staffing().Fire(staff, true, false, true);
        // `staff` is used after Fire, so the object has to outlive the dismissal.
        MailManager::AddMail(MailType::TerminateContractAgreed, MailManager::GetFromMyClubAddress(),
                             {.expiry = 2, .staff = staff});
    }
}

} // namespace

// The user who manages the side himself keeps his tactics until he changes them, and is not told of them.
void Club::CheckManagersTacticsStartOfSeason()
{
    Staff* manager = GetPermanentStaffMember(StaffType::Manager);
    if (!manager || User().IsManager())
        return;
    const MessageOptions buttons = OkayOr(ScriptLocalization::ManagerProfile);
    // The first matching case wins. FinalWeeklyUpdate copies `_tier` to `_lastTier`, so a Promote
    // after it leaves, say, 2 against 3 and leads to RethinkAfterPromotion. Past the personality
    // test, a relegated club that missed its targets matches no case and gets no message.
    if (manager->_personality < kPersonalityThatRethinksInSummer)
        TickerTapeList::NewMessage(manager, MessageType::ManagerSameTactics, buttons);
    else if (_tier < _lastTier)
        RethinkAfterPromotion(*this, *manager);
    else if (User().HitTargets || _lastSeasonRank == 1)
        TickerTapeList::NewMessage(manager, MessageType::ManagerSameGoodTactics, buttons);
    else if (_tier == _lastTier)
        RethinkAfterFailure(*manager, buttons);
}

void Club::CheckManagersTacticsMidSeason()
{
    Staff* manager = GetManager();
    if (!manager || User().IsManager() || GetRankDifference() <= kPlacesBehindThatCallForChange)
        return;
    const auto fresh = Alternative(manager->_preferredFormation, kFreshAfterFailure);
    if (manager->_personality >= kPersonalityThatRethinksInWinter && Chance(20) && fresh)
        AnnounceFreshTactics(*manager, *fresh, MessageType::ManagerNewTacticsBehindTarget, {});
    else
        TickerTapeList::NewMessage(manager, MessageType::ManagerNoNewTacticsBehindTarget);
}

void Club::CarryOutNewManagersInterviewRequests()
{
    ZEFUser& user = User();
    const ManagerControl promised = user._managerHireConditions;
    // The tests compare positions in ManagerControl, so a low value can pass several of them, and
    // reordering the enumerators changes what is carried out.
    if (promised <= ManagerControl::ReleaseStaff)
        ReleaseForNewManager(*this, {StaffType::AssistantManager1, StaffType::AssistantManager2, StaffType::HeadCoach});
    if (promised <= ManagerControl::HireMinorStaff)
        ReleaseForNewManager(*this, {StaffType::AcademyManager, StaffType::U23Manager});

    const Staff* manager = GetPermanentStaffMember(StaffType::Manager);
    if (promised <= ManagerControl::Philosophy && manager) {
        user.PreferredPlaystyle = static_cast<PlayStyle>(manager->GetPreferredPlaystyle(true));
        user.ForceManagerToMatchYourPlayStyle = 0;
        user.ForceCoachToMatchYourPlayStyle = 0;
    }
}
