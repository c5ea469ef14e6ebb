#include "base/Random.h"
#include "base/Rounding.h"
#include "game/calendar/DateManager.h"
#include "game/career/UserMessageData.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/AvatarSeed.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/staff/StaffController.h"
#include "text/ScriptLocalization.h"

#include <algorithm>

namespace {

// Promotion multiplies the wage by this and the return divides by it. As an int it undoes itself
// exactly: 1,500 becomes 3,000 and then 1,500 again, if nothing else changed the wage meanwhile.
constexpr int wageMultiplierWhenPromotingToManager = 2;
constexpr float kCaretakerWageFactor = 1.5f;
constexpr float kShareOfAssistantsRating = 0.8f;
constexpr int kLargestShortfallForTheTopJob = 2;
constexpr int kPermanentDealYears = 2;

// Priced before he has a rating, so every caretaker comes cheap.
void SetCaretakerWage(Staff& caretaker)
{
    // A minimum wage of 1,000 gives 1,500, and `minStaffWage` is the floor.
    caretaker.SetWage(std::max(ToInt(kCaretakerWageFactor * caretaker.GetMinimumWage()), Staff::minStaffWage));
}

// Call this last: the avatar seed reads the country and the age, so `_countryID` and
// `_dateOfBirth` must be set by then, and the rating must follow the wage.
void FinishCaretaker(Staff& caretaker, StaffType position, int rating)
{
    caretaker.SetStaffRole(position);
    caretaker.SetRating(rating, position);
    caretaker._avatarID = AvatarSeed::GetRandomSeed(caretaker._countryID, caretaker.GetAge(), position);
}

// The flag and the mail go together, since `RetryInterimManagersReturn` acts when it finds both.
void EndInterimSpell()
{
    UserMsgData().PromotedAssistantManagerToManager = false;
    MailManager::ClearMailOfType(MailType::InterimManagerReturns);
}

} // namespace

Staff& StaffController::AddCaretaker()
{
    // The list owns the caretaker through a `unique_ptr`, so the returned reference survives the
    // list's growth. He is not in any slot yet; that is the caller's job.
    Staff& caretaker = *_caretakers.emplace_back(std::make_unique<Staff>());
    caretaker._staffID = kCaretakerID;
    caretaker._name = ScriptLocalization::Caretaker();
    caretaker._dateOfBirth = Today().AddDays(-365 * Random::Range(30, 61));
    caretaker.SetClub(_parentClub);
    return caretaker;
}

Staff& StaffController::CreateCaretaker(StaffType position)
{
    Staff& caretaker = AddCaretaker();
    caretaker.preferredPlayStyle = static_cast<int>(_parentClub->_playingStyle);
    caretaker._preferredFormation = static_cast<FormationID>(Random::Range(0, static_cast<int>(FormationID::Count)));
    caretaker._mentality = Random::Range(0, 3);
    caretaker._tactic = Random::Range(0, 3);
    caretaker._personality = Random::Range(1, 6);
    caretaker._countryID = _parentClub->GetCountry();
    caretaker._morale = Random::Range(50.0f, 75.0f);
    caretaker.SetStaffRole(position);
    SetCaretakerWage(caretaker);
    // A tier of 1 gives a base of 60 - 5 = 55 and a tier of 3 gives 45, before the small random
    // part.
    FinishCaretaker(caretaker, position, 60 - 5 * _parentClub->GetTier(true) + Random::Range(-2, 3));
    return caretaker;
}

Staff& StaffController::CreateCaretakerFromAssistantManager(StaffType position)
{
    const Staff* assistant = GetRealStaffMember(StaffType::AssistantManager1);
    if (!assistant)
        return CreateCaretaker(position);
    Staff& caretaker = AddCaretaker();
    caretaker.preferredPlayStyle = assistant->_preferredPlaystyle();
    caretaker._preferredFormation = assistant->_preferredFormation;
    caretaker._mentality = assistant->_mentality;
    caretaker._tactic = assistant->_tactic;
    caretaker._personality = assistant->_personality;
    caretaker._countryID = assistant->_countryID;
    caretaker._morale = Random::Range(50.0f, 75.0f);
    SetCaretakerWage(caretaker); // A stand-in manager's wage, whatever the post.
    FinishCaretaker(caretaker, position, ToInt(kShareOfAssistantsRating * assistant->GetRating()));
    return caretaker;
}

void StaffController::PromoteAssistantManagerToManager(StaffType assistantRole)
{
    // Any filled post between `Manager` and `Max` passes, not just the two assistants' posts.
    if (assistantRole <= StaffType::Manager || assistantRole >= StaffType::Max || !Slot(assistantRole))
        return;
    // The reference is to the person, not the slot, so it stays good when his old slot is
    // overwritten below.
    Staff& promoted = *Slot(assistantRole);
    UserMsgData().PromotedAssistantManagerToManager = true;
    Install(promoted, StaffType::Manager);
    promoted.SetWage(promoted._wage * wageMultiplierWhenPromotingToManager);
    Slot(assistantRole) = ShouldHireCaretaker(assistantRole, _parentClub) ? &CreateCaretaker(assistantRole) : nullptr;
    // A contract ending this season or earlier is extended by 1, so the new manager does not run
    // out of contract at once.
    if (promoted.GetContractExpiryYear() <= DateManager::GetEndOfSeasonDate().Year())
        promoted.ExtendContract(1);
}

void StaffController::RestoreManagerToAssistantManager()
{
    Staff* interim = Slot(StaffType::Manager);
    if (!interim)
        return;
    // The first assistant's post is preferred, and the second is tried when a real person holds
    // the first. The check below can therefore succeed just when both posts are taken by real
    // people.
    const StaffType post =
        GetRealStaffMember(StaffType::AssistantManager1) ? StaffType::AssistantManager2 : StaffType::AssistantManager1;
    if (GetRealStaffMember(post)) {
        // He stays manager and the flag stays on. The existing mail keeps repeated tries from
        // sending another.
        if (!MailManager::DoesMailExist(MailType::InterimManagerReturns)) {
            MailManager::AddMail(MailType::InterimManagerReturns, MailManager::GetFromMyClubAddress(),
                                 {.expiry = 7, .answer = MailAnswer::Due, .staff = interim});
        }
        return;
    }

    EndInterimSpell();
    std::string displaced;
    if (const Staff* caretaker = Slot(post)) {
        displaced = caretaker->_name;
        _parentClub->Finances().PaySeverance(caretaker->GetDefaultSeverence());
    }
    Install(*interim, post);
    interim->SetWage(interim->_wage / wageMultiplierWhenPromotingToManager);
    Slot(StaffType::Manager) = &CreateCaretaker(StaffType::Manager);
    MailManager::AddMail(
        MailType::AssistantManagerReturns, MailManager::GetFromMyClubAddress(),
        {.expiry = 7, .delay = 1, .answer = MailAnswer::MustOpen, .staff = interim, .fixedString = displaced});
}

void StaffController::RetryInterimManagersReturn()
{
    // The mail exists after an attempt that found both posts taken; without it no return is
    // pending.
    if (IsMyClub(_parentClub) && UserMsgData().PromotedAssistantManagerToManager &&
        MailManager::DoesMailExist(MailType::InterimManagerReturns))
        RestoreManagerToAssistantManager();
}

Staff* StaffController::GetPromotedAssistant(StaffType assistantRole)
{
    // During the interim spell he sits in the manager's slot, so `assistantRole` is ignored. The
    // result can be null, which the callers check.
    return GetStaffMember(UserMsgData().PromotedAssistantManagerToManager ? StaffType::Manager : assistantRole);
}

int StaffController::CalcManagerWageWhenPromotingAsssistant(StaffType assistantRole)
{
    const Staff* promoted = GetPromotedAssistant(assistantRole);
    if (!promoted)
        return Staff::minStaffWage;
    const bool interim = promoted->GetStaffRole() == StaffType::Manager;
    const int assistantsWage = interim ? promoted->_wage / wageMultiplierWhenPromotingToManager : promoted->_wage;
    // Equal ratings give a factor of 2, and 10 points above the club gives 2.5. An interim wage of
    // 3,000 is first halved to 1,500, so the result is 3,750 before rounding. Halving first keeps
    // the promotion's raise from counting twice.
    const float factor = (promoted->GetRating() - _parentClub->GetClubRating()) / 20.0f + 2;
    return std::max(Utils::RoundToSignificantFigure(factor * assistantsWage), Staff::minStaffWage);
}

void StaffController::MakeAssistantManagerPromotionPermanent(StaffType assistantRole)
{
    Staff* promoted = GetPromotedAssistant(assistantRole);
    if (!promoted)
        return;
    // The wage must be worked out before the spell ends: once the flag is cleared,
    // `GetPromotedAssistant` would look in the assistant's slot instead of the manager's.
    promoted->SetWage(CalcManagerWageWhenPromotingAsssistant(assistantRole));
    EndInterimSpell();
}

void StaffController::AskToMakeAssistantManagerPromotionPermanent(bool assistantOfferedResignation,
                                                                  StaffType assistantRole)
{
    Staff* promoted = GetPromotedAssistant(assistantRole);
    if (!promoted)
        return;
    // With a club rating of 70, an assistant rated 68 gets the offer and one rated 67 is turned
    // down. Either way this just queues a message; wage and flag stay untouched.
    if (promoted->GetRating() < _parentClub->GetClubRating() - kLargestShortfallForTheTopJob) {
        TickerTapeList::NewMessage(promoted, MessageType::AssistantManPromoteNo,
                                   {.delay = kFrontOfQueue, .param1 = assistantOfferedResignation});
        return;
    }
    TickerTapeList::NewMessage(promoted, MessageType::AssistantManPromoteOfferYes,
                               {.backBtnText = ScriptLocalization::BtnNo(),
                                .advanceBtnText = ScriptLocalization::BtnYes(),
                                .delay = kFrontOfQueue,
                                .param1 = kPermanentDealYears,
                                .param2 = CalcManagerWageWhenPromotingAsssistant(assistantRole),
                                .param3 = assistantOfferedResignation});
}
