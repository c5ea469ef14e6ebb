#include "game/career/ZEFUser.h"
#include "game/core/Utils.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/OfferedTerms.h"
#include "game/messages/PaidApproach.h"
#include "game/messages/advisor/answers/MessageAnswer.h"
#include "game/messages/mail/MailManager.h"

namespace {

using enum MessageType;
namespace Terms = ScriptLocalization;

void MyAgentSays(MessageType type, const Reply& reply = {})
{
    if (User().HasAgent())
        Say(User().GetAgent(), type, reply);
}

void ChooseAgent(MessageAnswer& answer)
{
    answer.Open({.screen = Screen::HireAgent});
}

void TurnAgentDown(MessageAnswer& answer)
{
    Say(answer.entry.agent, AgentNo);
}

void RenewAgent(MessageAnswer& answer)
{
    if (answer.Paid(StoreManager::HireAgent(answer.entry.agent)))
        Say(answer.entry.agent, AgentYes);
}

void DropAgent(MessageAnswer&)
{
    User().SetAgent(ZEFUser::kNoAgent);
}

void StartJobSearch(MessageAnswer&)
{
    MyAgentSays(AgentJobSearchIntro);
}

void HireAgentForJobSearch(MessageAnswer& answer)
{
    if (answer.Paid(StoreManager::HireAgent(answer.entry.agent)))
        StartJobSearch(answer);
}

void ChooseLevelOfJob(MessageAnswer& answer)
{
    MyAgentSays(AgentCountryRequest, {.param1 = answer.Chose(Terms::HigherRatedJobs)});
}

void ChooseCountryOfJob(MessageAnswer& answer)
{
    const int higherRated = answer.entry.param1;
    const int homeCountry = answer.Chose(Terms::Preferredcountry);
    if (!MyClub()) {
        answer.Open({.screen = Screen::AgentJobSearch, .value = higherRated, .value2 = homeCountry});
    } else if (User().HasAgent()) { // An agent who has left him meanwhile can neither search nor confirm.
        MailManager::AddMail(
            MailType::AgentJobFind, Utils::GetAgentName(User().GetAgent()),
            {.expiry = 14, .delay = 1, .answer = MailAnswer::MustOpen, .value1 = higherRated, .value2 = homeCountry});
        MyAgentSays(AgentConfirm, {.param1 = 0});
    }
}

/// The first parameter names a player or else the second a staff member; the third is 1 for a change of role.
void PayForApproach(MessageAnswer& answer)
{
    const TickerTapeEntry& request = answer.entry;
    const auto price = OfferedTerms::ApproachPrice(request);
    if (!price || !answer.PayDP(*price))
        return;
    const bool forPlayer = request.param1 != -1;
    User().AddPaidToApproachPlayerStaff(forPlayer ? request.param1 : request.param2);
    if (!forPlayer && request.param3 == 1 && IsUsersStaff(TickerTapeEntry::GetStaff(request.param2)))
        PaidApproach::SetupPaidForNewRole = true;
    else
        PaidApproach::SetupPaidForBid = true;
    Utils::BoostAgentConfidenceOnBribe(request.agent);
}

constexpr AnswerRule kRules[] = {
    {{AgentOffer}, ChooseAgent, TurnAgentDown},
    {{AgentRenewal}, RenewAgent, DropAgent},
    {{AgentAdviceClubToGoodWithAgent, AgentAdviceSackingWithAgent, AgentAdviceResignWithAgent}, StartJobSearch},
    {{AgentAdviceClubToGoodNoAgent, AgentAdviceSackingWithoutAgent, AgentAdviceResignWithoutAgent},
     HireAgentForJobSearch},
    {{AgentJobSearchIntro}, ChooseLevelOfJob},
    {{AgentCountryRequest}, ChooseCountryOfJob},
    {{AgentBribe}, PayForApproach},
};

} // namespace

std::span<const AnswerRule> AgentAnswers()
{
    return kRules;
}
