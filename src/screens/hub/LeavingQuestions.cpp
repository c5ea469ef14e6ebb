/*
 * Runs the two questions about leaving: resigning from the club and starting the career again.
 * Prepare stores what the resignation is for, Refresh words the question to match, and the button
 * passes the stored values on to JobActions. The restart pop-up shows two cards, one for each
 * kind, filled from the current offer.
 */
#include "screens/hub/LeavingQuestions.h"

#include "game/career/JobActions.h"
#include "game/career/Restart.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"

namespace Terms = ScriptLocalization;

ResignPopup::ResignPopup() : BasePanel("hub/Resign")
{
    _stay.OnClick([this] { Dismiss(); });
    _resign.OnClick([this] {
        Dismiss();
        JobActions::ResignPressed(resignToJoinClub, term);
    });
}

void ResignPopup::Prepare(const ScreenRequest& request)
{
    // Both values are replaced with each request, so a club from an earlier one does not linger. A
    // null club means leaving outright.
    resignToJoinClub = request.club;
    term = request.value;
}

void ResignPopup::Refresh()
{
    avatar.SetBoard(MyClub());
    Text(Find("name")).SetText(User().IsChairman() ? Terms::Advisor() : Terms::Chairman());
    Text(Find("role")).SetTextOrHide(User().IsChairman() ? "" : Terms::Board_of_Directors());

    const int daysToWait = JobActions::DaysUntilHeCanResign();
    // Resigning is offered only when no days remain. With 3 days to wait the button is hidden, the
    // other one turns into a plain okay, and the words name the date 3 days from today, whether or
    // not a club is waiting.
    _resign.SetVisible(daysToWait == 0);
    _resign.SetText(Localization::Text(resignToJoinClub ? "Resign.Apply" : "Resign.Action"));
    _stay.SetText(daysToWait == 0 ? Localization::Text("Resign.Stay") : Terms::ButtonOkay());
    if (daysToWait > 0)
        _words.SetText(Localization::Format("Resign.TooSoon", JobActions::kDaysBeforeResigning,
                                            Dates::Medium(Today().AddDays(daysToWait))));
    else if (resignToJoinClub)
        _words.SetText(Localization::Format("Resign.QuestionToJoin", resignToJoinClub->_clubName));
    else
        _words.SetText(Localization::Text("Resign.Question"));
}

SimpleQuestionPopUp::SimpleQuestionPopUp() : BasePanel("hub/RestartQuestion")
{
    OnClick("decline", [this] { Dismiss(); });
}

void SimpleQuestionPopUp::Refresh()
{
    // The offers are read and the handlers set anew at each refresh, so the cards show the cost
    // and the remaining coins of that moment.
    for (const bool soft : {false, true}) {
        const OfferCard& card = soft ? _soft : _full;
        card.Show(soft);
        card.accept.OnClick([this, soft] {
            // If the restart is not accepted, the question stays open.
            if (Restart::Accept(soft))
                Dismiss();
        });
    }
}

void SimpleQuestionPopUp::OfferCard::Show(bool soft) const
{
    const Restart::Offer offer = Restart::GetOffer(soft);
    const std::string cost = FormatNumber(offer.cost, "N0");
    avatar.SetUser();
    title.SetText(soft ? Terms::SoftRestartTitle() : Terms::FullRestartTitle());
    subText.SetText(soft ? Terms::SoftRestartSubText() : Terms::FullRestartSubText());
    rating.SetRating(offer.rating);
    coins.SetText(FormatNumber(offer.coinsLeft, "N0"));
    coachingLevel.SetText(offer.coachingLevel);
    // The button repeats the card's title, so the title must have been set by now.
    accept.SetText(title.GetText());
    accept.Set("detail", soft ? Terms::SoftRestartCost(cost) : Terms::HardRestartCost(cost));
}
