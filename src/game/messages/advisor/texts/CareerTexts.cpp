/*
 * Fills the messages about the user's rewards, badge and agent, and about dealings with the agents
 * of players and staff. CareerRules hands its table to RuleFor, and Build then passes on the entry
 * that the value functions read their numbers from. An approach price or contract length that
 * cannot be found leaves the message unsent.
 */
#include "game/calendar/generation/FixtureGenerator.h"
#include "game/career/ZEFUser.h"
#include "game/messages/OfferedTerms.h"
#include "game/messages/advisor/texts/MessageText.h"
#include "text/Dates.h"

namespace MessageText {
namespace {

using enum MessageType;

Value FormalName(const Entry&)
{
    return User().GetFormalName();
}

Value BadgeReached(const Entry& entry)
{
    return Staff::GetCoachingStringForLevel(entry.param1);
}

Value AgentsCost(const Entry& entry)
{
    return Utils::GetAgentCost(entry.agent);
}

Value FriendlyDate(const Entry&)
{
    // The date depends on this fixed slot in week 0 and not on the entry, which the function
    // ignores.
    constexpr TargetDate kSaturdayBeforeWeekOne{.targetWeek = 0, .targetDay = DayOfWeek::Saturday, .matchCount = 1};
    return Dates::InWords(FixtureGenerator::GetGameDateFromTargetDate(kSaturdayBeforeWeekOne));
}

Value ApproachPrice(const Entry& entry)
{
    const auto price = OfferedTerms::ApproachPrice(entry);
    return price ? Value(*price) : std::nullopt;
}

Value WageForOneMoreYear(const Entry& entry)
{
    return Utils::GetFormattedCurrency(OfferedTerms::OneMoreYear(entry).wage);
}

Value PriceOfOneMoreYear(const Entry& entry)
{
    return OfferedTerms::OneMoreYear(entry).price;
}

// The auto parameter lets one body serve players and staff. Without a client, or with one who has
// no club, there are no months to give and the termination message is dropped.
Value MonthsUnderContract(const auto* client)
{
    return client && client->GetClub() ? Value(client->GetRemainingContractMonths()) : std::nullopt;
}

Value PlayersMonthsLeft(const Entry& entry)
{
    return MonthsUnderContract(Entry::GetPlayer(entry.param1));
}

Value StaffMembersMonthsLeft(const Entry& entry)
{
    return MonthsUnderContract(Entry::GetStaff(entry.param1));
}

// Both termination types use the term TerminateClientContractSeverance, so their two rows must
// keep the same order: months left, then the amount.
constexpr Rule kRules[] = {
    // Rewards and milestones.
    {{DailyBonus, DPAward, CoinRewardSup}, {Number<1>}},
    {{AwardCoachingBadgeType}, {BadgeReached}},
    {{FirstWin}, {UsersNameToAddress}}, // As every other line of the board names him.
    {{FriendlyGameSelect}, {FriendlyDate}},
    {{TalkToManagerMatchPlaystyle}, {UsersStyle}},

    // The user's agent.
    {{AgentOffer}, {UsersNameToAddress}},
    {{AgentRenewal}, {AgentsCost}},
    {{AgentJobSearchIntro, AgentAdviceClubToGoodWithAgent, AgentAdviceClubToGoodNoAgent, AgentAdviceSackingWithAgent,
      AgentAdviceSackingWithoutAgent, AgentAdviceResignWithAgent, AgentAdviceResignWithoutAgent},
     {FormalName}},

    // Other people's agents.
    {{AgentBribe}, {ApproachPrice}},
    {{PostponeRetiring}, {WageForOneMoreYear, PriceOfOneMoreYear}},
    {{TerminateClientContractPlayer}, {PlayersMonthsLeft, Amount<2>}},
    {{TerminateClientContractStaff}, {StaffMembersMonthsLeft, Amount<2>}},
};

} // namespace

std::span<const Rule> CareerRules()
{
    return kRules;
}

} // namespace MessageText
