/*
 * Turns a mail into the card shown beside and below it. `For` hands the mail to `Build`, which
 * finds its rule in the topic tables, gathers the values for the text and furnishes the layout
 * with its player, staff member, sponsor or list. If a value or the card's subject is missing, the
 * result is a standard card without buttons. Nothing is kept between calls, so a card follows
 * changes in the game and may look different the next time it is built.
 */
#include "game/messages/mail/MailCard.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/messages/mail/Mail.h"
#include "game/messages/mail/cards/CardRule.h"
#include "game/squad/SquadController.h"

using Layout = MailCard::Layout;

namespace {

constexpr int kMostPlayersCompared = 5;

// The topics are searched in this order and the rows from top to bottom, so a row with a condition
// must precede a general row for the same kind. The condition is asked only once the kind matches.
// The returned pointer refers to a row of a static table and stays valid.
const CardRule* RuleFor(Mail& mail)
{
    for (const auto topic : {TransferCards(), ContractCards(), ClubCards(), MoneyCards(), FixtureCards()}) {
        for (const CardRule& rule : topic) {
            if (Contains(rule.kinds, mail._mailType) && (!rule.applies || rule.applies(mail)))
                return &rule;
        }
    }
    return nullptr;
}

/// The records whose ids the fixed text lists, as far as they can be found.
template <class Record>
std::vector<Record*> Listed(const Mail& mail, Record* (*find)(int))
{
    std::vector<Record*> records;
    // Items that are no number or whose record is gone are skipped, so "12,x,40" gives one record
    // if only 12 is found. The order of the list is kept, and so are duplicates.
    for (const std::string& item : Split(mail._fixedString1.value_or(""), ',')) {
        if (const auto id = ParseInt(item); id && find(*id))
            records.push_back(find(*id));
    }
    return records;
}

std::vector<Player*> RivalsFor(const Player* target)
{
    if (!target || !MyClub())
        return {};
    auto rivals =
        Filter(MyClub()->Squad().GetPlayers(), [&](Player* ours) { return ours->_position == target->_position; });
    SortByDescending(rivals, &Player::_overall);
    // The list is sorted first, so that the best rivals are the ones that stay. The smaller of
    // both counts is taken because `resize` would otherwise pad a short list with null pointers:
    // eight rivals become five, three stay three.
    rivals.resize(std::min(Count(rivals), kMostPlayersCompared));
    return rivals;
}

int PresentSponsor(Mail& mail)
{
    const auto type = SponsorshipTypeFromNumber(mail._value1);
    return mail.GetClub() && type ? mail.GetClub()->Finances().GetSponsor(*type) : kNoSponsor;
}

MailCard Furnish(Card card, Mail& mail)
{
    Player* player = mail.GetPlayer();
    switch (card) {
    case Card::Standard: break;
    case Card::Player:
    case Card::Bid: return {.layout = Layout::Player, .player = player, .showSquadReport = card == Card::Bid};
    case Card::Staff: return {.layout = Layout::Staff, .staff = mail.GetStaff()};
    // Calls itself once with a definite card. Without a player it becomes a staff card, and
    // `HasItsSubject` then turns it down if there is no staff member either.
    case Card::Person: return Furnish(player ? Card::Player : Card::Staff, mail);
    case Card::Comparison: return {.layout = Layout::Comparison, .player = player, .players = RivalsFor(player)};
    case Card::PlayerAndClub: return {.layout = Layout::PlayerAndClub, .player = player, .club = mail.GetClub()};
    case Card::SponsorOfValue1: return {.layout = Layout::Sponsor, .sponsor = mail._value1};
    case Card::SponsorOfValue2: return {.layout = Layout::Sponsor, .sponsor = mail._value2};
    case Card::PresentSponsor: return {.layout = Layout::Sponsor, .sponsor = PresentSponsor(mail)};
    case Card::Applicants: return {.layout = Layout::StaffList, .applicants = Listed(mail, FindStaff)};
    case Card::Targets:
        return {.layout = Layout::PlayerList, .players = Filter(Listed(mail, FindPlayer), [](Player* listed) {
                                                  return !IsMyClub(listed->GetClub());
                                              })};
    case Card::OwnPlayers: return {.layout = Layout::PlayerList, .players = Listed(mail, FindPlayer)};
    }
    return {};
}

// Only a missing player or staff member counts here. Lists may be empty, and neither a missing
// sponsor nor the missing club of a `PlayerAndClub` card is noticed.
bool HasItsSubject(const MailCard& card)
{
    if (IsOneOf(card.layout, Layout::Player, Layout::Comparison, Layout::PlayerAndClub))
        return card.player != nullptr;
    return card.layout != Layout::Staff || card.staff;
}

/// An offer to buy a loanee makes no sense once he has no club.
MailType KindToShow(Mail& mail)
{
    // The same test as `PlayerIsOutOfContract` in the transfer rules, which picks the row without
    // values or buttons. Change both together, or the text and the row will no longer fit each
    // other.
    const bool outOfContract =
        mail._mailType == MailType::LoanToBuy && mail.GetPlayer() && !mail.GetPlayer()->GetClub();
    return outOfContract ? MailType::LoanToBuyOutOfContract : mail._mailType;
}

MailCard Build(Mail& mail)
{
    const CardRule* rule = RuleFor(mail);
    if (!rule)
        return {.body = Mail::GetBody(mail._mailType)};
    const auto values = MailValues::Gather(rule->values, mail);
    MailCard card = Furnish(rule->card, mail);
    // A text with gaps can't be shown without its values, so the body is left empty; a text
    // without gaps is shown as it is. Whether there are gaps is read from the first source alone,
    // so a row must fill its values from the front.
    if (!values || !HasItsSubject(card))
        return {.body = rule->values.front() ? "" : Mail::GetBody(mail._mailType)};

    card.body = Mail::GetBody(KindToShow(mail), *values);
    if (const MailValues::Value note = rule->note ? rule->note(mail) : std::nullopt)
        card.body += "\n\n" + *note;
    // Captions are set only at this point, so the early returns above leave a card that asks for
    // nothing.
    card.leftButton = rule->buttons.left();
    card.rightButton = rule->buttons.right();
    return card;
}

} // namespace

MailCard MailCard::For(Mail& mail)
{
    try {
        // An exception from a source, a condition or a lookup ends here: it is logged with the
        // mail's kind, and the caller gets an empty card.
        return Build(mail);
    } catch (const std::exception& error) {
        Log::Error("Mail {0}, Exception - {1}", Mail::GetTypeName(mail._mailType), error.what());
        return {};
    }
}

bool MailCard::AsksSomething(Mail& mail)
{
    // A mail that must only be opened may offer a way to look at what it tells, but it waits for no answer.
    return mail._requiresAction >= MailAnswer::Due && For(mail).HasButtons();
}
