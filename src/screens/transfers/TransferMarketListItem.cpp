/*
 * Fills a market row with a player's figures, his interest and whoever shortlisted him, and fills
 * the chips that show the club's budgets. Facts that depend on scouting give way to a question
 * mark. The user's club is looked up at each call and nothing is kept between calls.
 */
#include "screens/transfers/TransferMarketListItem.h"

#include "base/Log.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/squad/market/TransferMarket.h"
#include "text/ScriptLocalization.h"
#include "ui/Indicators.h"

using Utils::GetFormattedCurrency;

// Any response but the two with marks of their own gets the quiet one, and so does every player
// while the user has no club.
void InterestMark::SetResponse(ClubApproachResponse response) const
{
    const bool keen = response == ClubApproachResponse::Interested;
    SetText(keen ? "thumb_up" : response == ClubApproachResponse::Persuadable ? "thumbs_up_down" : "remove");
    SetTone(keen ? Tone::Good : response == ClubApproachResponse::Persuadable ? Tone::Caution : Tone::Quiet);
}

void TransferMarketListItem::SetPlayer(Player* player) const
{
    // A null player is logged and the row keeps what it showed before.
    if (!player)
        return Log::Error("Null Player");
    Link(*player);
    const bool scouted = player->PlayerScouted();
    Put("style", scouted ? Utils::GetPlayingStyleString(player->_preferredPlaystyle) : "?");
    // A free agent earns nothing until he signs: unless he still names his last wage, what he asks is for the talks to
    // find out.
    const bool wageToAgree = player->IsFreeAgent() && player->_wages <= 0;
    // The order matters: a free agent at 0 gets the words and not a sum of nothing, a player
    // without a club shows a last wage of, say, 5000 even unscouted, and an unscouted player at a
    // club gets the question mark.
    Put("wage", wageToAgree                     ? Localization::Text("Market.WageToAgree")
                : scouted || !player->GetClub() ? ScriptLocalization::WageAmount(GetFormattedCurrency(player->_wages))
                                                : "?");
    Put("value", ValueText(*player));
    Put("ends", player->GetClub() ? player->GetContractExpiryYearString() : "");
    interest.SetResponse(MyClub() ? player->GetApproachResponsForRole(MyClub()) : ClubApproachResponse::NotInterested);
    Offer("loanable", MyClub() && player->IsPlayerLoanableByClub(MyClub(), true));

    const StaffType listedBy = TransferMarket::GetShortlistedByAsHeard(*player);
    // Stays null when no staff member listed him or the post has no holder. In the second case the
    // role is still named below, but no face is shown.
    const Staff* lister = listedBy == StaffType::Max ? nullptr
                          : listedBy == StaffType::AssistantManager1
                              ? (MyClub() ? MyClub()->GetAssistantManager() : nullptr)
                              : HolderOf(MyClub(), listedBy);
    // Max alone does not point to the user, since a player on nobody's shortlist can have it too;
    // that case leaves the name blank.
    const bool byUser = TransferMarket::IsShortlisted(*player) && listedBy == StaffType::Max;
    Put("listedBy", byUser                       ? ScriptLocalization::You()
                    : listedBy == StaffType::Max ? ""
                                                 : Utils::GetRoleString(listedBy));
    shortlistAvatar.SetVisible(byUser || lister);
    if (byUser)
        shortlistAvatar.SetUser();
    else if (lister)
        shortlistAvatar.SetStaff(*lister);
}

void ShowBudgets(const Node& budgets, Term wageWords)
{
    budgets.SetVisible(MyClub());
    if (!MyClub())
        return;
    const FinanceController& finances = MyClub()->Finances();
    const auto show = [&](const char* name, const std::string& words, int amount) {
        const Text chip = budgets.Find(name);
        chip.SetText(words);
        // The tone goes by the number, not the words: 0 still counts as good, and -1 is bad.
        chip.SetTone(amount < 0 ? Tone::Bad : Tone::Good);
    };
    const int funds = finances.GetRemainingTransferBudget(true);
    const int wages = finances.GetRemainingWageBudget(true);
    show("funds", TransferBudgetLeftText(funds, ScriptLocalization::TransferFundsAmount), funds);
    show("wages", WageBudgetLeftText(wages, wageWords), wages);
}
