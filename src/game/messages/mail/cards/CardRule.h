#pragma once

#include "game/messages/mail/MailValues.h"

#include <array>
#include <initializer_list>

/// What is shown beside a mail's body. A card whose subject has gone falls back to `Standard`, without buttons.
enum class Card {
    Standard,
    Player,
    Staff,
    Person, ///< The player, or else the staff member.
    Comparison,
    PlayerAndClub,
    Bid, ///< The player, with a way to the squad report.
    SponsorOfValue1,
    SponsorOfValue2,
    PresentSponsor, ///< The club's sponsor of the type in the first value.
    Applicants,
    Targets, ///< The listed players, less the user's own.
    OwnPlayers,
};

struct MailButtons {
    Term left{};
    Term right{};
};

constexpr MailButtons Single(Term caption)
{
    return {{}, caption};
}

constexpr MailButtons kRejectOrAccept{ScriptLocalization::Reject, ScriptLocalization::Accept};
constexpr MailButtons kDeclineOrAccept{ScriptLocalization::Decline, ScriptLocalization::Accept};
constexpr MailButtons kDeclineOrAgree{ScriptLocalization::Decline, ScriptLocalization::AGREE};
constexpr MailButtons kDeclineOrView{ScriptLocalization::Decline, ScriptLocalization::ViewProfile};
constexpr MailButtons kBackOrView{ScriptLocalization::BackToInbox, ScriptLocalization::ViewProfile};

/// How some kinds of mail are shown. The first row that names a kind and applies is used; a kind without one is a
/// plain text with no buttons.
struct CardRule {
    std::initializer_list<MailType> kinds;
    Card card = Card::Standard;
    std::array<MailValues::Source, 9> values{};
    MailButtons buttons{};
    bool (*applies)(Mail&) = nullptr;
    /// A paragraph that follows the body, such as why an offer can no longer be taken up.
    MailValues::Source note = nullptr;
};

std::span<const CardRule> TransferCards();
std::span<const CardRule> ContractCards();
std::span<const CardRule> ClubCards();
std::span<const CardRule> MoneyCards();
std::span<const CardRule> FixtureCards();
