/*
 * Works out the answers to a message from its type, trying three sources in turn: a table of fixed
 * captions, a table of functions that can look at the state of the career, and the entry's own
 * advance caption. The dialogue reports an answer by its place in the returned list, so the order
 * of the buttons carries meaning. Buttons made from plain text have an empty term and can be told
 * apart only by place or caption.
 */
#include "game/messages/advisor/AnswerButtons.h"

#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/board/BoardBacking.h"
#include "game/core/Player.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeEntry.h"
#include "game/rewards/StoreManager.h"
#include "text/ScriptLocalization.h"

namespace {

using enum MessageType;
using Buttons = std::vector<AnswerButton>;
namespace Terms = ScriptLocalization;

constexpr int kPlayStyles = 4;

// The caption is put into words at once, while the term is kept so that the answer can be
// recognised in any language.
AnswerButton Button(Term term, std::optional<int> dpCost = {})
{
    return {term(), term, dpCost};
}

Buttons Captioned(std::initializer_list<Term> terms)
{
    Buttons buttons;
    for (const Term term : terms)
        buttons.push_back(Button(term));
    return buttons;
}

// The list only points at its captions. They last because the table is initialised in place at
// namespace scope; a row copied from a temporary would be left dangling.
struct FixedLayout {
    MessageType type;
    std::initializer_list<Term> captions;
};

// Places count from 0: for `StaffTrainingComplete`, `NotNow` is answer 0, `_1Year` is 1 and
// `_2Year` is 2. Reordering a row changes which number each answer reports.
constexpr FixedLayout kFixedLayouts[] = {
    {StaffTrainingComplete, {Terms::NotNow, Terms::_1Year, Terms::_2Year}},
    {RateApp, {Terms::RateButton, Terms::RateRemind, Terms::RateDontAskAgain}},
    {TalkToBoardIncreaseFunds, {Terms::IncreaseWageCap, Terms::IncreaseBudgets, Terms::Dismiss}},
    {TalkToBoardAvailableFundsQ1, {Terms::SquadDevelopment, Terms::IncreaseCapcity, Terms::Dismiss}},
    {TalkToManagerPerformance, {Terms::TM_PraisePerformance, Terms::TM_DemandImprovements}},
    {BoardTargetNotHappy, {Terms::NotEnoughBudget, Terms::TargetsUnrealistic}},
    {BoardTargetNotHappyTargets2, {Terms::AgreeToNewTarget, Terms::AgreeToOldTarget, Terms::Resign}},
    {AgentCountryRequest, {Terms::Preferredcountry, Terms::Anycountry}},
    {AgentJobSearchIntro, {Terms::HigherRatedJobs, Terms::LowerRatedJobs}},
    {PromoteAssistantManagerToManagerAllSeason, {Terms::PermanentManager, Terms::InterimManager}},
    {CommunityJoin, {Terms::Facebook, Terms::Twitter, Terms::Forums}},
    {ManagerFocusTraining, {Terms::Defending, Terms::Possession, Terms::Attacking, Terms::Finishing}},
    {PotentialReportPopRequest, {Terms::Scout, Terms::Expedite}},
};

Buttons PlayStyles(const TickerTapeEntry&)
{
    Buttons buttons;
    // Styles count from 1 and buttons from 0, so button 0 is style 1 and button 3 is style 4.
    for (int style = 1; style <= kPlayStyles; ++style)
        buttons.push_back({Utils::GetPlayingStyleString(style)});
    return buttons;
}

Buttons Bonuses(const TickerTapeEntry&)
{
    return {Button(Terms::Nothing), {"5%"}, {"10%"}};
}

Buttons BoardTopics(const TickerTapeEntry&)
{
    // `Dismiss` is button 1 when neither kind of backing is available and button 3 when both are,
    // so its place alone does not identify it.
    Buttons buttons{Button(Terms::Budgets)};
    // The user who manages the side asks the board to stand by him as its manager.
    if (BoardBacking::BackManagerAvailable())
        buttons.push_back(Button(User().IsManager() ? Terms::BackMeAsManager : Terms::BackManager,
                                 StoreManager::GetStandardDirectorsActionCost()));
    if (BoardBacking::BacDirectorAvailable())
        buttons.push_back(Button(Terms::BackMe, StoreManager::GetBoardBackMeDPCost()));
    buttons.push_back(Button(Terms::Dismiss));
    return buttons;
}

Buttons ManagerTopics(const TickerTapeEntry&)
{
    Buttons buttons = Captioned({Terms::Suggest_Tactics, Terms::TM_ForcePlaystyle});
    // Both end dates count: on 1 June and 15 August there are two topics, on 31 May and 16 August
    // four.
    const bool closeSeason = Today() >= Date(Today().Year(), 6, 1) && Today() <= Date(Today().Year(), 8, 15);
    if (!closeSeason)
        Append(buttons, Captioned({Terms::TM_Performance, Terms::TM_PoorDiscipline}));
    return buttons;
}

/// The first parameter is 0 after a poor month.
Buttons MonthlyTopics(const TickerTapeEntry& entry)
{
    // Any value but 0 brings praise, an unset -1 included.
    return Captioned({entry.param1 != 0 ? Terms::TM_PraisePerformance : Terms::TM_DemandImprovements,
                      Terms::TM_PoorDiscipline, Terms::Suggest_Tactics, Terms::Nothing});
}

Buttons ConvinceManager(const TickerTapeEntry&)
{
    return {Button(Terms::ConvinceManager, StoreManager::GetPersuadeManagerChangeTacticsCost())};
}

Buttons PointsTargets(const TickerTapeEntry&)
{
    // The back answer takes place 0, which shifts the targets by one: button 1 is 1.5 points,
    // button 2 is 2 and button 3 is 2.5.
    Buttons buttons{Button(Terms::BACK)};
    for (const float target : kSixGameTargets)
        buttons.push_back({Terms::AveragePtsPerGame(FormatNumber(target, "0.#"))});
    return buttons;
}

Buttons SeasonTargets(const TickerTapeEntry& entry)
{
    const Club* club = entry.GetMsgClub();
    // The empty set makes `SetUpActionBtns` fall back on the single advance button.
    if (!club)
        return {};
    const Country country = club->GetCountry();
    const int tier = club->GetTier(false);
    Buttons buttons;
    for (const int rank : Club::GetExpectedFinishOptions(club->_expectedRank, country, tier))
        buttons.push_back({Utils::GetExpectedFinishAsString(Club::GetExpectedFinish(rank, tier, country), country)});
    return buttons;
}

Buttons RepliesToResignation(const TickerTapeEntry&)
{
    // The manager's post is left out only when the user's club has a permanent manager. The
    // improved contract is therefore button 1 or button 2.
    if (MyClub() && MyClub()->GetPermanentStaffMember(StaffType::Manager))
        return Captioned({Terms::Acceptresignation, Terms::OfferImprovedContract});
    return Captioned({Terms::Acceptresignation, Terms::OfferManager, Terms::OfferImprovedContract});
}

Buttons StaffRoles(const TickerTapeEntry& entry)
{
    const Player* player = entry.GetMsgPlayer();
    if (!player || !player->GetClub())
        return {};
    Buttons buttons;
    for (const StaffType role : player->GetClub()->GetAvailableStaffRoleForRetiringPlayer(*player))
        buttons.push_back({Utils::GetRoleString(role)});
    return buttons;
}

Buttons RepliesToRetirement(const TickerTapeEntry& entry)
{
    // Asks for the same list that `StaffRoleWanted` lays out, so a role is offered only when there
    // is one to choose.
    if (StaffRoles(entry).empty())
        return Captioned({Terms::ButtonOkay, Terms::PlayAnotherSeason});
    return Captioned({Terms::ButtonOkay, Terms::OfferStaffRole, Terms::PlayAnotherSeason});
}

// Functions that have no use for the entry still take it, so that one table can hold them all.
struct VaryingLayout {
    MessageType type;
    Buttons (*layOut)(const TickerTapeEntry&);
};

constexpr VaryingLayout kVaryingLayouts[] = {
    {BoardSetPhilosophy, PlayStyles},
    {BoardSetPhilosophyForCustom, PlayStyles},
    {ManagerRequestsBonus, Bonuses},
    {TalkToBoardIntro, BoardTopics},
    {TalkToManagerIntro, ManagerTopics},
    {TalkToManagerMonthly, MonthlyTopics},
    {ManagerTacticsChangeAccept, ConvinceManager},
    {SixGameTargetSet, PointsTargets},
    {AdvisorTargets, SeasonTargets},
    {AssistantResigns, RepliesToResignation},
    {RetiringPerson, RepliesToRetirement},
    {StaffRoleWanted, StaffRoles},
};

} // namespace

std::vector<AnswerButton> SetUpActionBtns(const TickerTapeEntry& entry)
{
    if (const auto* layout = FindRow(kFixedLayouts, &FixedLayout::type, entry.panelType))
        return Captioned(layout->captions);
    // A set that comes out empty (no roles left to offer, no speaker) still leaves one button to answer with.
    if (const auto* layout = FindRow(kVaryingLayouts, &VaryingLayout::type, entry.panelType)) {
        if (Buttons buttons = layout->layOut(entry); !buttons.empty())
            return buttons;
    }
    // `NewMessage` puts the okay caption here when the sender gave none.
    return {{Localization::InCurrentLanguage(entry.advanceBtnText)}};
}
