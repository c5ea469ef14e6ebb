/*
 * Turns a ticker entry into the text the user sees, or into nothing. GetMessage calls Build, which
 * finds the rule for the type, checks its condition, gathers its values in order, gets the key
 * from KeyOf and fills the localized text. Build signals a dropped message with an empty string,
 * which GetMessage turns into no value. The value functions and conditions near the end are there
 * for the topics' rule tables.
 */
#include "game/messages/advisor/texts/MessageText.h"
#include "game/clubs/finance/Money.h"

#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/squad/SquadNeeds.h"
#include "text/Localization.h"

namespace MessageText {
namespace {

using enum MessageType;

const Rule& RuleFor(MessageType type)
{
    // Static, because the function returns a reference to it. It has no condition and no values,
    // so types without a row are shown with their text alone.
    static constexpr Rule kPlainText{};
    for (const auto topic :
         {ManagerRules(), StaffRules(), PlayerRules(), BoardRules(), CareerRules(), FinanceRules()}) {
        // The first topic with a row for the type wins, so a second row in a later topic would
        // have no effect.
        if (const Rule* rule = RowFor(topic, type))
            return *rule;
    }
    return kPlainText;
}

/// Of the texts without values, these are shown as written. In the others a brace is written doubled.
bool IsShownAsWritten(MessageType type)
{
    // The test goes by position in MessageType, so moving an enumerator can change how a text's
    // braces are read. Types before ManagersThoughts3, YouthIntake, and the range from
    // PlayerComplainsTeam to EndOfSeasonBoardBenefit, ends included, go through Fill.
    return type >= ManagersThoughts3 && type != YouthIntake &&
           (type < PlayerComplainsTeam || type > EndOfSeasonBoardBenefit);
}

std::string Build(const Entry& entry)
{
    // A slot without a target has nothing to announce, and its message goes like any other without words.
    if (entry.panelType == BoardTargetForSlot)
        return User().targets.GetBoardTargetString(entry.param1);

    const Rule& rule = RuleFor(entry.panelType);
    // This has to come before the values, since some value functions dereference the club that the
    // condition vouches for.
    if (rule.applies && !rule.applies(entry))
        return {};
    std::vector<FormatArg> values;
    for (const auto describe : rule.values) {
        // The first unset slot ends the list, so a row cannot leave a gap between its values.
        if (!describe)
            break;
        const Value value = describe(entry);
        if (!value)
            return {};
        values.push_back(*value);
    }

    const std::string_view key = KeyOf(entry);
    if (key.empty())
        return {};
    const std::string& text = Localization::Text(key);
    return values.empty() && IsShownAsWritten(entry.panelType) ? text : Localization::Fill(text, values);
}

} // namespace

Value UsersStyle(const Entry&)
{
    return Utils::GetPlayingStyleInSentence(static_cast<int>(User().PreferredPlaystyle));
}

Value SpeakersStyle(const Entry& entry)
{
    return Of(entry.GetMsgStaff(),
              [](Staff& staff) { return Utils::GetPlayingStyleInSentence(staff._preferredPlaystyle()); });
}

Value UsersNameToAddress(const Entry&)
{
    return User().GetNameToAddress();
}

Value ExpectedFinishOfMyClub(const Entry&)
{
    return Of(MyClub(), &Club::GetExpectedFinishAsString);
}

Value WeeklyWageBudget(const Entry&)
{
    return Of(MyClub(), [](Club& club) {
        return Utils::GetFormattedCurrency(club.Finances().GetTotalWageBudget() / Money::kWeeksPerYear);
    });
}

Value TransferBudget(const Entry&)
{
    return Of(MyClub(),
              [](Club& club) { return Utils::GetFormattedCurrency(club.Finances().GetRemainingTransferBudget(true)); });
}

bool UserHasClub(const Entry&)
{
    return MyClub() != nullptr;
}

bool SpeakerStillWorksHere(const Entry& entry)
{
    return IsUsersStaff(entry.GetMsgStaff());
}

bool SubjectStillWorksHere(const Entry& entry)
{
    return IsUsersStaff(Entry::GetStaff(entry.param1));
}

} // namespace MessageText

std::optional<std::string> TickerTapeEntry::GetMessage() const
{
    // The squad report's two paragraphs are shown even while they are empty.
    if (panelType == MessageType::ManagersThoughts1)
        return SquadNeeds::GetManagersThoughts1();
    if (panelType == MessageType::ManagersThoughts2)
        return SquadNeeds::GetManagersThoughts2();

    // Both the rule functions and the localization calls run inside the try, so an exception
    // derived from std::exception costs this one message only.
    try {
        if (std::string text = MessageText::Build(*this); !text.empty())
            return text;
    } catch (const std::exception& error) {
        // Dropping the message keeps it from hiding those behind it.
        Log::Error("{0} failed with exception {1}", MessageText::NameOf(panelType), error.what());
    }
    return std::nullopt;
}
