/*
 * Works out which localization key a message uses. KeyOf asks TermOf, which tries the tables in a
 * fixed order: types whose term depends on the entry, wordings for a user who manages, wordings
 * for a user with an agent, and fixed exceptions. A type found in none of them uses its own
 * enumerator name as the key. Build in MessageText.cpp calls KeyOf once the values are gathered
 * and drops the message if the key is empty.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/messages/advisor/texts/MessageText.h"
#include "game/squad/SquadController.h"

namespace MessageText {
namespace {

using enum MessageType;
namespace Terms = ScriptLocalization;

struct TermRow {
    MessageType type;
    // An empty term, as for ManagerRequestSpecialistTraining, means there is no text: KeyOf
    // returns an empty key and Build sends nothing. That differs from having no row, which makes
    // the type's name the key.
    Term term;
};

/// The types whose key is not their own name.
constexpr TermRow kOtherTerms[] = {
    {ManagerRequestSpecialistTraining, {}},
    {WarnManagerForceHire, Terms::InterviewCurrentManagerNone},
    {TalkToBoardIntro, Terms::TB_Intro},
    {TalkToBoardIncreaseFunds, Terms::TB_Fundsintro},
    {TalkToBoardIncreaseFundsReply, Terms::TB_FundsEnd},
    {TalkToBoardIncreaseFundsAlreadyAsked, Terms::TB_FundsEndAlreadyAsked},
    {TalkToBoardAvailableFundsQ1, Terms::TB_FundsQ1},
    {TalkToBoardNewContract, Terms::TB_ContractResponse},
    {TalkToManagerIntro, Terms::TM_Intro},
    {TalkToManagerPerformance, Terms::TM_PerformIntro},
    {TalkToManagerPraisePerformanceAbove, Terms::TM_PraisePerf1},
    {TalkToManagerPraisePerformanceBelow, Terms::TM_PraisePerf2},
    {TalkToManagerPraiseDemandImprovementsAbove, Terms::TM_PraisePerf3},
    {TalkToManagerPraiseDemandImprovementsBelowWageLower, Terms::TM_PraisePerf4},
    {TalkToManagerPraiseDemandImprovementsBelowWageHigher, Terms::TM_PraisePerf5},
    {TalkToManagerDiscipline, Terms::TM_PoorDiscipline1},
    {TalkToManagerMatchPlaystyle, Terms::TM_Playstylematch},
    {BoardSacksYou, Terms::E_BoardSacksYou},
    {U23ManagerHired, Terms::u23ManagerHired},
    {ManagersThoughtsIntro, Terms::Above_is_my_strongest_11_in_my_preferred_formation},
    {ManagerUnhappyAtYou, Terms::ManagerUnhappyatyou},
    {ManagerNotImpressedWithSquadInvestment, Terms::ManagerNotimpressedwithsquadinvestment},
    {ManagerQuitsNoInvestmentAndBehindTarget, Terms::ManagerQuitsnoinvestmentandbehindtarget},
    {ManagerImpressedWithRecruitment, Terms::ManagerImpressedwithrecruitment},
    {BoardSacksManagerWithoutTelling, Terms::Boardsacksmanagerwithouttelling},
    {TooManyPlayersNoU23Manager, Terms::Tomanyplayers23managerhired},
    {TooManyPlayersU23ManagerHired, Terms::Tomanyplayers23managerhired},
    {PlayerRetiresDueToInjury, Terms::Playerretiresduetoinjury},
    {BillionaireInvestmentNoDeal, Terms::BillionaireInvestmentnonewdeal},
    {AgentJobSearchIntro, Terms::AgentJobText},
    {AgentBribe, Terms::PersuadeAgentText},
    {PromoteAssistantManagerToManager, Terms::PromoteAssistantInfo},
    {PromoteAssistantManagerToManagerAllSeason, Terms::PromoteAssistantManagerToManager},
    {Physiorequestupgrade, Terms::PhysioRequestUpgrade},
    {SportsSrequestsUpgrade, Terms::SportSRequestUpgrade},
    {TalkToManagerMonthly, Terms::TM_IntroMonthly},
    {NewBillionaireInvestment, Terms::NEWBillionaireInvestment},
    {NewBillionaireInvestmentNonewDeal, Terms::NEWBillionaireInvestmentnonewdeal},
    {ScoutPlayer, Terms::ScoutPopUpText},
    {InjuredOnDuty, Terms::E_Injuredonduty},
    {ManagerUnhappyAtBudgetCut, Terms::ManagerUnhappyatBudgetCut},
    {BoardOfferChooseAnyClubLowOffer, Terms::BoardOfferChooseAnyClublowoffer},
    {LoanWatch, Terms::E_LoanWatch},
    {PlayerWantHigherWage, Terms::Playerwanthigherwage},
    {SixGameTargetHard, Terms::_6GameTargetHard},
    {SixGameTargetMed, Terms::_6GameTargetMed},
    {SixGameTargetGood, Terms::_6GameTargetGood},
    {SixGameTargetSet, Terms::_6GameTargetSet},
    {SixGameTargetAchieved, Terms::_6GameTargetAchieved},
    {SixGameTargetFailed, Terms::_6GameTargetFailed},
    {BoardFinancespoor, Terms::Boardfinancespoor},
    // The agent names the pay-off here. The termination pop-up has no amount to give, so it keeps the plain term.
    {TerminateClientContractPlayer, Terms::TerminateClientContractSeverance},
    {TerminateClientContractStaff, Terms::TerminateClientContractSeverance},
    {OverLimited, Terms::E_OverLimited},
    {FundRaiserConfirm, Terms::FundraiserConfirm},
    {KeyStaffInPlace, Terms::KeyStaffNotInPlace},
    {ManagerQuitsNoStaff, Terms::ManagerQuitsGeneric},
};

/// What is said instead to a user who manages the team himself.
constexpr TermRow kManagerModeTerms[] = {
    {PlayerDislikesManager, Terms::PlayerDislikesManagerManager},
    {PlayerLikesManagerStyle, Terms::PlayerLikesManagerStyleManager},
    {PlayerLikesManager, Terms::PlayerLikesManagerManager},
    {PlayersWantStyleChange, Terms::PlayersWantStyleChangeManager},
    {CoachDoesntSuitManager, Terms::CoachDoesntSuitManagerManager},
    {CommunityJoin, Terms::CommunityJoinManager},
    {MTB_BackManager, Terms::MTB_BackManagerManager},
    {BoardWelcome1, Terms::BoardWelcome1Manager},
    {ManagerRequestsBonus, Terms::ManagerRequestsBonusManager},
    {PlayerBehaviour4, Terms::PlayerBehaviour4Manager},
    {BoardConcernedWithForm, Terms::BoardConcernedWithFormManager},
    {BoardProgressConcernsDec, Terms::BoardProgressConcernsDecManager},
    {BoardProgressConcernsJan, Terms::BoardProgressConcernsJanManager},
    {NewBoardWantsNewDirector, Terms::NewBoardWantsNewDirectorManager},
    {CoachTrainingInfo, Terms::CoachTrainingInfoManager},
    {NewBoardInvestment, Terms::NewBoardInvestmentManMode},
};

/// What is said instead to a user who has an agent.
constexpr TermRow kWithAgentTerms[] = {
    {EndSeasonContractNewDeal2Year, Terms::EndSeasonContractNewDeal2YearWithAgent},
    {EndSeasonExpireNewDeal2Year, Terms::EndSeasonExpireNewDeal2YearWithAgent},
    {EndSeasonExpireNewDeal1Year, Terms::EndSeasonExpireNewDeal1YearWithAgent},
};

Term WhyPlayerIsNotInPlans(const Entry& entry)
{
    constexpr Term kReasons[] = {Terms::ManagerPlayerNotInPlans, Terms::ManagerPlayerNotInPlansAdvises,
                                 Terms::ManagerPlayerNotInPlansSquadSize, Terms::ManagerPlayerNotInPlansOverBudget};
    // param2 is the reason by position: 0 gives the plain wording, 2 the one on squad size and 3
    // the one over budget. For -1 or 4 the empty term drops the message.
    return entry.param2 >= 0 && entry.param2 < Count(kReasons) ? kReasons[entry.param2] : Term{};
}

Term DressingRoomVerdict(const Entry&)
{
    // The limits must fall from row to row, because the loop takes the first one the rating
    // reaches: 60 misses 65 and gives Supportive, exactly 45 still gives Divided, and 34.9 reaches
    // none and ends as Disruptive.
    constexpr std::pair<float, Term> kVerdicts[] = {
        {65, Terms::DressingRoomPositiveManager},
        {55, Terms::DressingRoomSupportiveManager},
        {45, Terms::DressingRoomDividedManager},
        {35, Terms::DressingRoomNegativeManager},
    };
    if (!MyClub())
        return {};
    const float rating = MyClub()->Squad().GetDressingRoomRating();
    for (const auto& [lowestRating, verdict] : kVerdicts) {
        if (rating >= lowestRating)
            return verdict;
    }
    return Terms::DressingRoomDisruptiveManager;
}

Term WhatToPlan(const Entry& entry)
{
    // param1 is a month here, and June alone gets the pre-season wording.
    return entry.param1 == June ? Terms::PlanForPreSeason : Terms::PlanForNextMonth;
}

Term WhoReportsOnPotential(const Entry& entry)
{
    const Player* player = Entry::GetPlayer(entry.param1);
    // A scholar counts as ours whatever club he is with. A player who is not found counts as not
    // ours, and the && keeps the null pointer from being used.
    const bool ours = player && (IsMyClub(player->GetClub()) || player->IsScholar());
    return ours ? Terms::AcademyPotReport : Terms::PotentialReportPop;
}

Term WhatWasDrilled(const Entry& entry)
{
    // By training focus; a report made before the focus was kept with it has no drills to name.
    constexpr Term kDrills[] = {Terms::ManagerTrainingGeneric1Defending, Terms::ManagerTrainingGeneric1Possession,
                                Terms::ManagerTrainingGeneric1Attacking, Terms::ManagerTrainingGeneric1Finishing};
    // A number outside 0 to 3 falls back to the generic wording instead of dropping the message as
    // WhyPlayerIsNotInPlans does: 1 gives Possession, -1 the generic text.
    return entry.param1 >= 0 && entry.param1 < Count(kDrills) ? kDrills[entry.param1] : Terms::ManagerTrainingGeneric1;
}

struct ChosenTermRow {
    MessageType type;
    // The result is final: TermOf returns it even when it is empty and does not go on to the other
    // tables.
    Term (*choose)(const Entry&);
};

constexpr ChosenTermRow kChosenTerms[] = {
    {ManagerPlayerNotInPlans, WhyPlayerIsNotInPlans},
    {ManagersThoughts3, DressingRoomVerdict},
    {PlanForNextMonth, WhatToPlan},
    {PotentialReportPopRequest, WhoReportsOnPotential},
    {ManagerTrainingGeneric1, WhatWasDrilled},
};

bool AgentTakesPart(MessageType type)
{
    // In any-club mode the one-year deal keeps its plain wording even if the user has an agent;
    // the other two types with an agent's wording are not affected.
    return User().HasAgent() && !(type == EndSeasonExpireNewDeal1Year && User().playingAnyClubMode);
}

// No value means the type's own name is the key, while an empty term means there is no text, so
// the two must not be merged.
std::optional<Term> TermOf(const Entry& entry)
{
    const MessageType type = entry.panelType;
    if (const auto* row = FindRow(kChosenTerms, &ChosenTermRow::type, type))
        return row->choose(entry);
    // A row counts only in manager mode. Otherwise the search goes on, and BoardWelcome1, which
    // has no row further down, ends with its own name as key.
    if (const auto* row = FindRow(kManagerModeTerms, &TermRow::type, type); row && User().IsManager())
        return row->term;
    if (const auto* row = FindRow(kWithAgentTerms, &TermRow::type, type); row && AgentTakesPart(type))
        return row->term;
    if (const auto* row = FindRow(kOtherTerms, &TermRow::type, type))
        return row->term;
    return std::nullopt;
}

} // namespace

std::string_view NameOf(MessageType type)
{
    // The template argument is the last enumerator, one below the count, so kMessageTypeCount has
    // to keep pace with the enum. The names double as keys: renaming a type without a row in the
    // tables changes the text it looks up.
    return EnumName<static_cast<MessageType>(kMessageTypeCount - 1)>(type);
}

std::string_view KeyOf(const Entry& entry)
{
    const std::optional<Term> term = TermOf(entry);
    if (!term)
        return NameOf(entry.panelType);
    return *term ? term->key : "";
}

} // namespace MessageText
