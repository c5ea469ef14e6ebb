/*
 * Shows the user why something was refused, as a warning with a speaker, a portrait and a text.
 * Refuse looks the refusal up in a fixed table, lets From fill in the speaker, adds the words and
 * queues the result. Two refusals have no fixed words; theirs are worked out from the club's
 * current figures when the warning is made.
 */
#include "game/squad/dealings/Refusal.h"

#include "base/Lists.h"
#include "game/clubs/Club.h"
#include "game/clubs/board/BoardNotices.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/WarningPopUpList.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;

// The three agent voices look the same in From. They differ only in what Refuse adds: AgentForHim
// marks the warning as a player's, AgentOpenToPayment attaches the player himself.
enum class Voice { Board, Manager, SellingClub, Himself, Agent, AgentForHim, AgentOpenToPayment };

struct Wording {
    Refusal refusal;
    Voice voice;
    Term words;
};

// Every refusal handed to Refuse needs a row, since the lookup result is used without a test.
// Empty words mean that the text is computed; a further row left empty would get the foreign
// player text unless Refuse is given a branch for it.
constexpr Wording kWordings[] = {
    {Refusal::OutOfSeason, Voice::Board, T::NoTransactions},
    {Refusal::BankFreeze, Voice::Board, T::BankBlockSpend},
    {Refusal::OverBudget, Voice::Board, T::BoardBlocksOffers},
    {Refusal::SquadFull, Voice::Board, T::BoardBlocksApprochSquadTooBig},
    {Refusal::ForeignPlayerRule, Voice::Board, {}},
    {Refusal::NoMoreOffersToday, Voice::Board, T::NoMoreOffersToday},
    {Refusal::OfferPending, Voice::Board, T::OfferForPlayerPending},
    {Refusal::BeyondTransferBudget, Voice::Board, {}},
    {Refusal::NoFunds, Voice::Board, T::ClubDoesNotHaveFunds},
    {Refusal::MedicalCentreIsBest, Voice::Board, T::MedicalRehabWarning},
    {Refusal::TooManyLoans, Voice::Manager, T::MaxThreeLoanPlayers},
    {Refusal::ClubTiredOfBids, Voice::SellingClub, T::NotAcceptingOffersForPlayerNow},
    {Refusal::WontRetrain, Voice::Himself, T::NotInterestedInSpecialistTraining},
    {Refusal::SoldThisSeason, Voice::Agent, T::ThanksWontBeRejoiningClub},
    {Refusal::NotAvailable, Voice::Agent, T::NotAcceptingOffersForPlayerNow},
    {Refusal::AgentOffended, Voice::Agent, T::AgentBusy},
    {Refusal::ClubTooSmall, Voice::Agent, T::NoInterestInJoiningClubOfYourSize},
    {Refusal::ClubTooSmallToLeaveFor, Voice::AgentForHim, T::NoInterestInJoiningClubOfYourSize},
    {Refusal::WantsPersuading, Voice::AgentOpenToPayment, T::NoInterestInJoiningClubOfYourSize},
    {Refusal::WantsNoNewDeal, Voice::Agent, T::ThanksForInterestClientNotInterested},
    {Refusal::LeavingAtEndOfDeal, Voice::AgentOpenToPayment, T::ThanksForInterestClientLeaveEndOfDeal},
    {Refusal::DealHasYearsLeft, Voice::Agent, T::ThanksForInterestFewYearsLeft},
};

// Asks for the policy again, since the refusal does not carry it. The club must therefore be
// unchanged since the check, or the text may name another rule.
std::string ExplainForeignPlayerRule(const Club& club, const Player& player)
{
    using enum Utils::ForeignPlayerPolicy;
    switch (club.CanClubSignPlayer(player)) {
    case WorkPermit: return T::LeagueRulesWorkPermit();
    // The limit is written out by hand in each case and has to agree with the policy's name; the
    // count beside it is the club's present one.
    case Max6NonEU: return T::LeagueRulesNonEu(club.GetNumNonEUPlayers(), 6);
    case Max8NonEU: return T::LeagueRulesNonEu(club.GetNumNonEUPlayers(), 8);
    case Max6Foreign: return T::LeagueRulesNoForeign(club.GetNumForeignPlayers(), 6);
    case Max8Foreign: return T::LeagueRulesNoForeign(club.GetNumForeignPlayers(), 8);
    case Max10Foreign: return T::LeagueRulesNoForeign(club.GetNumForeignPlayers(), 10);
    case Max14Foreign: return T::LeagueRulesNoForeign(club.GetNumForeignPlayers(), 14);
    default: return T::LocalPlayerRules();
    }
}

/// The board's own check, with its figures: his value, what is left of the transfer budget or how far it is over.
std::string ExplainTransferBudget(const Club& club, const Player& player)
{
    // The same call and the same factor as in CheckBid, so the ceiling shown is the one that was
    // applied. With -500 left, the text says 500 over. Widening comes before the minus sign
    // because the lowest int has no positive counterpart.
    const int left = club.Finances().GetRemainingTransferBudget(true);
    const std::string value = Utils::GetFormattedCurrency(player.GetGenericPlayerValuation());
    if (left < 0)
        return T::BoardBlocksApproachBudgetOver(value, Utils::GetFormattedCurrency(-int64_t{left}));
    return T::BoardBlocksApproachBudgetLeft(value, Utils::GetFormattedCurrency(left),
                                            Utils::GetFormattedCurrency(int64_t{kTimesTheTransferBudgetLeft} * left));
}

// Fills in everything but the words. The role is set only for agents.
WarningEntry From(Voice voice, Player& player)
{
    const auto from = [](std::string title, int portrait, std::string role = {}) {
        WarningEntry warning{std::move(title), {}, portrait};
        warning.role = std::move(role);
        return warning;
    };
    switch (voice) {
    case Voice::Board: return WarningFromBoard();
    case Voice::Manager: return from(T::UnableToLoan(), MyClub()->GetManager()->_avatarID);
    // Requires a player with a club. ClubTiredOfBids, the one refusal with this voice, comes from
    // CheckBid, which is reached only when a fee is needed and so only when he has one.
    case Voice::SellingClub:
        return from(player.GetClub()->_clubName,
                    player.GetClub()->GetStaffMember(StaffType::CommercialManager)->_avatarID);
    case Voice::Himself: return from(player._playerName, player._avatarID);
    default: return from(Utils::GetAgentName(player), Utils::GetAgentAvatar(player), T::Agent());
    }
}

/// The refusals whose words go through the formatter with no values; the others are shown as written.
constexpr Term kFormattedWords[] = {T::NoMoreOffersToday,
                                    T::OfferForPlayerPending,
                                    T::NotAcceptingOffersForPlayerNow,
                                    T::NoInterestInJoiningClubOfYourSize,
                                    T::ThanksWontBeRejoiningClub,
                                    T::MedicalRehabWarning};

std::string WordsOf(const Term& words)
{
    // Terms are compared with the list, not refusals, so two refusals that share their words are
    // always treated alike.
    return Contains(kFormattedWords, words) ? words.Formatted() : words();
}

} // namespace

void Refuse(Refusal refusal, Player& player)
{
    const Wording& wording = *FindRow(kWordings, &Wording::refusal, refusal);
    WarningEntry warning = From(wording.voice, player);
    // The table's words win; only without them does the refusal itself decide which explanation is
    // built. Both explanations need the user's club.
    warning.messageText = wording.words                              ? WordsOf(wording.words)
                          : refusal == Refusal::BeyondTransferBudget ? ExplainTransferBudget(*MyClub(), player)
                                                                     : ExplainForeignPlayerRule(*MyClub(), player);
    warning.isPlayer = wording.voice == Voice::Himself || wording.voice == Voice::AgentForHim;
    // Only WantsPersuading and LeavingAtEndOfDeal get here. The warning holds a pointer to the
    // caller's player, who must outlive its use.
    if (wording.voice == Voice::AgentOpenToPayment)
        warning.player = &player;
    WarningPopUpList::NewWarning(std::move(warning));
}
