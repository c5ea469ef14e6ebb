/*
 * Shows one opened mail beside the inbox list and passes presses on its buttons and cards to that
 * mail's own handlers. Prepare swaps in a new OpenedMail for each request, and Refresh fills the
 * list, the letter and the cards from it; while no mail is held, Refresh leaves the widgets as
 * they were. Two further hooks, one run while the panel is active and one after a dismissal, lead
 * back to the inbox when there is no longer anything to show here.
 */
#include "screens/messages/MailDisplay_Panel.h"

#include "game/messages/mail/MailManager.h"
#include "text/Dates.h"
#include "text/Localization.h"
#include "ui/PanelGroup.h"

using Layout = MailCard::Layout;

MailDisplay_Panel::MailDisplay_Panel() : BasePanel("messages/Mail")
{
    // An answer may open the next mail, so the one being answered is kept until it has run.
    const auto forward = [this](const Button& button, auto operation) {
        // The handler reads _opened when it is pressed, not when it is set up, so one binding
        // serves each mail in turn and does nothing while none is held.
        button.OnClick([this, operation] {
            if (const std::shared_ptr<OpenedMail> opened = _opened)
                std::invoke(operation, *opened);
        });
    };
    forward(_button1, &OpenedMail::OnBack);
    forward(_button2, &OpenedMail::OnAccept);
    forward(_playerPreview, &OpenedMail::OnSelectPlayerCard);
    forward(_staffPreview, &OpenedMail::OnSelectStaffCard);
    forward(_clubPreview, &OpenedMail::OnSelectClub);
    // Bound directly, without the null check above, because this handler works without an opened
    // mail.
    squadReportBtn.OnClick(OpenedMail::OnSquadReport);
}

void MailDisplay_Panel::Prepare(const ScreenRequest& request)
{
    // A request without a mail clears the old one, so GetMail gives null and the forwarded buttons
    // fall silent.
    _opened = request.mail ? std::make_shared<OpenedMail>(request.mail) : nullptr;
    // The same panes serve each mail; without this a new one would open at the offset where the
    // last was left.
    for (const ScrollView& pane : {_scroll, _letter, _enclosure})
        pane.ScrollToTop();
    // The advance button opens a mail that waits for an answer in the hub's own place: the finger that tapped it
    // must rest before the mail takes an answer.
    if (_opened && !_opened->card.rightButton.empty())
        TapGuard::Hold(kSecondsToReadBeforeTaps, true);
    TapGuard::KeepAnswersClear(Root());
}

void MailDisplay_Panel::Refresh()
{
    if (!_opened)
        return;
    _inbox.PopulateList(GetMail());
    ShowLetter(*_opened);
    ShowCards(_opened->card);
    _button1.SetTextOrHide(_opened->card.leftButton);
    _button2.SetTextOrHide(_opened->card.rightButton);
    squadReportBtn.SetVisible(_opened->card.showSquadReport);
}

void MailDisplay_Panel::ShowLetter(const OpenedMail& mail) const
{
    _avatar.SetFromSeed(mail.avatarSeed);
    _senderText.SetText(mail.sender);
    _roleText.SetTextOrHide(mail.role);
    _headerText.SetTextOrHide(mail.header);
    _dateText.SetText(Dates::Medium(mail.GetMail()._appearDate));
    _toText.SetText(Localization::Format("Mail.To", mail.to));
    _recipientText.SetTextOrHide(mail.greeting);
    _body.SetText(mail.card.body);
    _signoffText.SetText(mail.sender);
}

void MailDisplay_Panel::ShowCards(const MailCard& card)
{
    // A card needs both its data and a layout with room for it: PlayerAndClub with a null club
    // shows the player alone. These flags also guard the dereferences further down.
    const bool player = card.player && IsOneOf(card.layout, Layout::Player, Layout::Comparison, Layout::PlayerAndClub);
    const bool staff = card.staff && card.layout == Layout::Staff;
    const bool club = card.club && card.layout == Layout::PlayerAndClub;
    const bool sponsor = card.layout == Layout::Sponsor;
    Root().Set("enclosure", card.layout != Layout::Standard);
    _playerPreview.SetVisible(player);
    _staffPreview.SetVisible(staff);
    _clubPreview.SetVisible(club);
    _sponsorPreview.SetVisible(sponsor);
    if (player)
        _playerPreview.SetPlayer(*card.player);
    if (staff)
        _staffPreview.SetStaff(*card.staff);
    if (club)
        _clubPreview.SetClub(*card.club);
    if (sponsor)
        _sponsorPreview.SetSponsor(card.sponsor);
    ShowPeople(card);
}

void MailDisplay_Panel::ShowPeople(const MailCard& card)
{
    // Comparison shows this list as well as the player card set in ShowCards.
    _people.SetVisible(IsOneOf(card.layout, Layout::Comparison, Layout::PlayerList, Layout::StaffList));
    if (card.layout == Layout::StaffList)
        _entries.SetListData(card.applicants,
                             [](const SquadComparerEntry& row, Staff* staff) { row.SetStaff(*staff); });
    else
        _entries.SetListData(card.players, [](const SquadComparerEntry& row, Player* each) { row.SetPlayer(*each); });
    _people.Set("heading", Localization::Text(card.layout == Layout::StaffList    ? "Mail.Applicants"
                                              : card.layout == Layout::Comparison ? "Mail.Comparison"
                                                                                  : "Mail.Players"));
    // Has to follow SetListData, so that the count is that of this mail's rows.
    _people.Find("empty").SetVisible(_entries.Count() == 0);
}

void MailDisplay_Panel::OnBack()
{
    Presenter::Current().Open({.screen = Screen::Inbox});
}

/// A mail may be settled on another screen, or thrown away while that screen is up.
void MailDisplay_Panel::ActivePanelUpdate()
{
    // No mail at all counts the same as one that has left the inbox. IsCurrent keeps a covered
    // panel from opening the inbox over the screen above it.
    if (IsCurrent() && !(_opened && MailManager::IsInInbox(_opened->GetMail())))
        OnBack();
}

void MailDisplay_Panel::DismissCompleteEvent()
{
    // If another panel of the group is already up, opening the inbox would take the user away from
    // it.
    if (!GetParentGroup().IsPanelActive())
        OnBack();
}
