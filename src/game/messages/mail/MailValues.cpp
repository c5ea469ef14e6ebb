/*
 * Turns the fields of a mail into the pieces of text that fill the placeholders of subject lines
 * and bodies. Gather runs a row of source functions over one mail and collects their results in
 * order. A source answers with nothing when its person, club or competition is missing, and that
 * makes the whole row fail.
 */
#include "game/messages/mail/MailValues.h"

#include "game/calendar/generation/FixtureGenerator.h"
#include "game/clubs/finance/SponsorshipManager.h"
#include "game/competitions/CompetitionManager.h"

namespace MailValues {

std::optional<std::vector<std::string>> Gather(std::span<const Source> sources, Mail& mail)
{
    std::vector<std::string> values;
    for (const Source source : sources) {
        // A null source ends the row: PlayerName, Amount<2>, null gives two values, and anything
        // after the null is ignored.
        if (!source)
            break;
        Value value = source(mail);
        // One missing value discards those already gathered, so a caller can tell a failed row
        // from a row that is simply empty.
        if (!value)
            return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

Value PlayerName(Mail& mail)
{
    return mail.GetPlayer() ? Value(mail.GetPlayer()->_playerName) : std::nullopt;
}

Value StaffName(Mail& mail)
{
    return mail.GetStaff() ? Value(mail.GetStaff()->_name) : std::nullopt;
}

Value PersonName(Mail& mail)
{
    return mail.GetPlayer() ? PlayerName(mail) : StaffName(mail);
}

Value ClubName(Mail& mail)
{
    return mail.GetClub() ? Value(mail.GetClub()->_clubName) : std::nullopt;
}

Value StaffMembersRole(Mail& mail)
{
    return mail.GetStaff() ? Value(Utils::GetRoleString(*mail.GetStaff())) : std::nullopt;
}

Value FixedText(Mail& mail)
{
    // Missing text counts as an empty string, so it does not make the row fail.
    return mail._fixedString1.value_or("");
}

Value RoleName(Mail& mail)
{
    // A number that is no staff role is looked up as StaffType::Max and does not fail the row.
    return Utils::GetRoleString(StaffRoleFromNumber(mail._value1).value_or(StaffType::Max));
}

Value SponsorshipName(Mail& mail)
{
    return SponsorshipManager::GetSponsorShipTypeString(mail._value1);
}

Value CountryName(Mail& mail)
{
    return Utils::GetCountryString(static_cast<Country>(mail._value1));
}

Value Campaign(Mail& mail)
{
    return CampaignName(mail._value1);
}

Value CupName(Mail& mail)
{
    return mail._fixedString1 ? Value(CompetitionManager::GetCompetitionName(*mail._fixedString1)) : std::nullopt;
}

Date TournamentDate()
{
    return FixtureGenerator::GetGameDateFromTargetDate(
        {.targetWeek = 50, .targetDay = DayOfWeek::Friday, .matchCount = 1, .round = 1});
}

Value TournamentYear(Mail&)
{
    // The year comes from the calculated fixture date and not from the mail.
    return std::to_string(TournamentDate().Year());
}

} // namespace MailValues
