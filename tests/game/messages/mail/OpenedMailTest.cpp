/*
 * Opens mails of every kind and checks what the user reads and what his answers do. Fitting
 * readies the club and supplies subjects for a kind, Receive delivers a mail and opens it, and
 * OnAccept or OnBack answers it; the tests then look at the club, its players, the mailbox and the
 * newspaper. Some mails are added through MailManager directly, where the sender matters or the
 * mail has to stay unopened. Language, terms, the user's role and the mailbox are shared state, so
 * tests set them before the mail that depends on them.
 */
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/TicketOffice.h"
#include "game/core/Fixture.h"
#include "game/messages/calls/PhoneCall.h"
#include "game/messages/mail/MailCard.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/market/TransferFees.h"
#include "support/ConversationTest.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"

using enum MailType;

class MailAnswers : public ConversationTest {
protected:
    /// A mail that waits for an answer, with every subject that its kind could want.
    MailOptions Fitting(MailType type)
    {
        // Answers can sell or release players, so the squad is filled up again at each call. A
        // squad of 18 may not sell, as a later test shows.
        while (club.Squad().GetPlayerCount() < 22)
            club.Squad().Hire(*FirstWhere(AllPlayers(), &Player::IsFreeAgent), 500, 0, 2);
        // Asks for a permanent coach, so a caretaker in the post does not count as having one.
        if (!club.GetPermanentStaffMember(StaffType::HeadCoach))
            club.Staffing().Hire(*FirstWhere(AllStaff(), &Staff::IsFreeAgent), 500, 0, 2, -1, StaffType::HeadCoach);
        // Done after the hirings, so that any mail or call they caused is gone before the mail
        // under test arrives.
        MailManager::ClearMail(true);
        PhoneCall::HardReset();

        // These ranges rely on the order of MailType: a kind moved or inserted across their ends
        // would change which club its mail is given.
        const bool aboutOurBooks = (type >= SponsorRenewal && type <= AllBudgetsIncreaseRequest) ||
                                   (type >= AdvertisingEmailGreat && type <= NamingRightsOffer);
        const bool aboutFixtures = IsOneOf(type, CupDraw, CupDrawFinal, Fixtures, Friendlies, CupGameTV, CupGameAutoTV);
        // Mails about fixtures find their match by its ID, so the club must have a fixture left;
        // for the others 1 serves as a plain number.
        const int number = aboutFixtures ? FixtureManager::GetNextFixtureForClub(&club)->_gameID : 1;
        return {.answer = MailAnswer::Due,
                .player = &SquadPlayer(),
                .staff = club.GetStaffMember(StaffType::HeadCoach),
                .club = aboutOurBooks ? &club : &rival,
                .value1 = IsOneOf(type, CupDraw, CupDrawFinal) ? 1 : number,
                .value2 = number,
                .value3 = number,
                .value4 = 1,
                .value5 = 1,
                .fixedString = "E_1C"};
    }

    // A bid of 100,000 from the rival in which the wage alone varies. The wage decides whether the
    // player goes at once or makes a demand.
    OpenedMail CheapBid(Player& player, int wage)
    {
        return Receive(
            OfferWithNoFee,
            {.answer = MailAnswer::Due, .player = &player, .club = &rival, .value1 = 100'000, .value2 = wage});
    }

    // Built from the count, so a kind added below kMailTypeCount joins the tests that loop over
    // this list without further work.
    static constexpr auto kEveryKind = EnumsBelow<MailType{kMailTypeCount}>();
};

TEST_F(MailAnswers, EveryKindHasASubjectLineAndABody)
{
    // A term that is missing while a mail is put together fails the test under its key.
    const Connection missing = Localization::TermMissing.Connect([](std::string_view key) { ADD_FAILURE() << key; });
    for (const MailType type : kEveryKind) {
        SCOPED_TRACE(Mail::GetTypeName(type));
        const OpenedMail mail = Receive(type, Fitting(type));
        // Job applications have neither subject line nor body. The seven PlayerBehaviour kinds
        // have a subject line but no body.
        const bool applicant = IsOneOf(type, StaffJobApply, StaffJobApply2);
        EXPECT_EQ(mail.header.empty(), applicant);
        EXPECT_EQ(mail.card.body.empty(), applicant || (type >= PlayerBehaviour1 && type <= PlayerBehaviour7));
        // A brace left in the text would mean a placeholder that got no value.
        EXPECT_FALSE(HasText(mail.header + mail.card.body, "{")) << mail.header << mail.card.body;
    }
    // A value outside the known kinds must give an empty mail without a face, not a failure.
    const OpenedMail unknown = Receive(MailType{255}, {});
    EXPECT_EQ(unknown.header + unknown.card.body, "");
    EXPECT_EQ(unknown.avatarSeed, -1);
}

TEST_F(MailAnswers, TermsTakenAsWrittenKeepTheirBracesAndBodiesWithoutValuesTakeNone)
{
    Word("EH_TeamOfTheWeek", "{{H}}");
    Word("EH_Fixtures", "{{F}}");
    Word("E_TransferBlocked", "{0}");
    EXPECT_EQ(Receive(TeamOfTheWeek, Fitting(TeamOfTheWeek)).header, "{{H}}");
    EXPECT_EQ(Receive(Fixtures, Fitting(Fixtures)).header, "{F}");

    // The player's name is not for this body: its term is shown unformatted, and the failure logged.
    EXPECT_EQ(Receive(TransferBlocked, Fitting(TransferBlocked)).card.body, "{0}");
    EXPECT_TRUE(
        std::ranges::any_of(logged, [](const std::string& line) { return HasText(line, "String format failed"); }));
    EXPECT_EQ(Mail::GetBody(ManagerOfTheMonth), "Variable1");
}

TEST_F(MailAnswers, ASenderWhoIsOnePersonSaysHisPostAndABodyOfPeopleGoesByItsName)
{
    struct Case {
        MailType type;
        const char* role;
    };
    // An empty role is expected where the kind names no single person as its writer.
    constexpr Case kCases[] = {
        {TransferOfferReceived1, "Manager"},  {PlayerWantsDeal, "Agent"},        {OverdraftExceeded, "Bank manager"},
        {StaffWantsBetterDeal, "Head coach"}, {JobEmail1, "Board of directors"}, {WeeklyFinance, ""},
        {MediaReportsManagerInDemand, ""},
    };
    for (const auto& [type, role] : kCases) {
        SCOPED_TRACE(Mail::GetTypeName(type));
        MailOptions options = Fitting(type);
        if (type == StaffWantsBetterDeal)
            options.player = nullptr; // A member of staff writes of himself alone.
        EXPECT_EQ(Receive(type, options).role, role);
    }
    // Here the sender's name is already the post, so the role stays empty and the same words do
    // not appear twice.
    MailManager::AddMail(JobEmail1, "Board of directors", Fitting(JobEmail1));
    EXPECT_EQ(OpenedMail(MailManager::GetMail().back()).role, "");
}

TEST_F(MailAnswers, AMailThatAddressesTheUserFormallyGreetsHimByHisFullName)
{
    User()._firstName = "Tom";
    User()._lastName = "Barker";
    MailManager::AddMail(JobEmail1, "Board of directors", Fitting(JobEmail1));
    const struct {
        const char* language;
        const char* greeting;
    } kCases[] = {
        {"en-GB", "Dear Tom"}, {"de-DE", "Guten Tag, Tom Barker"}, {"es", "Hola, Tom"}, {"tr", "Sayın Tom Barker"}};
    // One mail is opened four times. Its greeting is made at each opening, so it follows the
    // language set at that moment, and so does the choice between first and full name.
    for (const auto& [language, greeting] : kCases) {
        Localization::SetLanguage(language);
        EXPECT_EQ(OpenedMail(MailManager::GetMail().back()).greeting, greeting) << language;
    }
    // The language belongs to Localization and not to the mail, so it has to be put back by hand.
    Localization::SetLanguage("en-GB");
}

TEST_F(MailAnswers, AMailsSenderReadsInTheLanguageOfTheDayItIsReadNotTheDayItCame)
{
    // The board, the chairman's advisor, a commercial manager the club lacks, and a caretaker at another club.
    const MailOptions aboutBooks = Fitting(SponsorOfferAgreed);
    const MailOptions aboutABid = Fitting(TransferOfferReceived1);
    const MailOptions aboutContracts = Fitting(ContractExpired);
    // The sender's words are fixed in the language current at the call. The last mail is sent with
    // the user as chairman, and the role then returns to director, so that all are read under one
    // role.
    const auto post = [&] {
        MailManager::ClearMail(true);
        MailManager::AddMail(ContractExpired, MailManager::GetFromMyClubAddress(), aboutContracts);
        MailManager::AddMail(SponsorOfferAgreed, ScriptLocalization::Commercial_Manager(), aboutBooks);
        MailManager::AddMail(TransferOfferReceived1, ScriptLocalization::Caretaker(), aboutABid);
        MailManager::AddMail(TransferOfferReceived1, ScriptLocalization::Caretaker() + " · " + rival._clubName,
                             aboutABid);
        User().userRole = UserRole::Chairman;
        MailManager::AddMail(ContractExpired, MailManager::GetFromMyClubAddress(), aboutContracts);
        User().userRole = UserRole::Director;
    };
    // Opens each mail anew and notes sender and role together, as a translation could go wrong in
    // either.
    const auto senders = [] {
        std::vector<std::string> lines;
        for (const auto& mail : MailManager::GetMail()) {
            const OpenedMail opened(mail);
            lines.push_back(opened.sender + " / " + opened.role);
        }
        return lines;
    };
    // Into English, out of it, and between two other languages, so that English cannot serve as a
    // hidden middle step.
    constexpr std::pair<const char*, const char*> kSwitches[] = {
        {"en-GB", "de-DE"}, {"de-DE", "en-GB"}, {"fr-FR", "ko"}};
    for (const auto& [postedIn, readIn] : kSwitches) {
        SCOPED_TRACE(std::string(postedIn) + " to " + readIn);
        Localization::SetLanguage(readIn);
        post();
        // What the senders look like when posted and read in the reader's language is the
        // yardstick. The same mails are then posted in the other language and must read alike.
        const std::vector<std::string> postedInTheReadersLanguage = senders();
        Localization::SetLanguage(postedIn);
        post();
        Localization::SetLanguage(readIn);
        EXPECT_EQ(senders(), postedInTheReadersLanguage);
    }
    Localization::SetLanguage("en-GB");
}

TEST_F(MailAnswers, TheMonthOfTheAwardsIsNamedInTheLanguageTheMailIsReadIn)
{
    Localization::SetLanguage("de-DE");
    // The month is written and the mail opened while German is set. The text is kept, so the check
    // can wait until English is back.
    const std::string body = Receive(MonthlyAwards, {.fixedString = Date(2022, 10, 31).Format("MMMM")}).card.body;
    Localization::SetLanguage("en-GB");
    EXPECT_THAT(body, testing::HasSubstr("Oktober"));
    EXPECT_THAT(Receive(MonthlyAwards, {.fixedString = "October"}).card.body, testing::HasSubstr("October"));
}

TEST_F(MailAnswers, ACaretakerWhoHasNoNameSignsWithThePostHeStandsInFor)
{
    // Fixes both terms, so the expected sender does not hang on the shipped wording.
    Word("Caretaker", "Caretaker");
    Word("Mail.CaretakerSender", "{0} (caretaker)");
    MailManager::AddMail(TransferOfferReceived1, "Caretaker", Fitting(TransferOfferReceived1));
    const OpenedMail fromTheCaretaker(MailManager::GetMail().back());
    // The post is the one that goes with the kind of mail, here the manager. As the sender line
    // now names it, the role is left empty.
    EXPECT_EQ(fromTheCaretaker.sender, "Manager (caretaker)");
    EXPECT_EQ(fromTheCaretaker.role, "");
    // A sender with a name of his own is left alone: Receive signs its mails "Sender".
    EXPECT_EQ(Receive(TransferOfferReceived1, Fitting(TransferOfferReceived1)).sender, "Sender");
}

TEST_F(MailAnswers, FixtureDatesAreWrittenTheWayThePlayerReadsThem)
{
    constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The same call with which Fitting picks the fixture, so the date expected is that of the
    // match in the mail.
    const Date day = FixtureManager::GetNextFixtureForClub(&club)->_matchDate;
    // Day without a leading zero, month by name, full year: August 6, 2022 would be "6 Aug 2022".
    // Months count from 1, hence the - 1.
    const std::string written =
        std::to_string(day.Day()) + " " + kMonths[day.Month() - 1] + " " + std::to_string(day.Year());
    for (const MailType type : {Friendlies, CupDraw}) {
        SCOPED_TRACE(Mail::GetTypeName(type));
        const OpenedMail mail = Receive(type, Fitting(type));
        EXPECT_THAT(mail.card.body, testing::HasSubstr(written));
        // The short form used elsewhere must not appear beside it.
        EXPECT_THAT(mail.card.body, testing::Not(testing::HasSubstr(day.ToShortString())));
    }
}

TEST_F(MailAnswers, TheManagersLoanRunsToTheMonthItEndsInAndAYearWhenThatIsThisMonth)
{
    // Cuts the body down to its third value, the length in months.
    Word("E_ManagerAgreeLoanNew", "{2}");
    struct Case {
        Date today;
        int endMonth;
        const char* months;
    };
    // The end month less the current one, plus 12 if that is not above zero: October to January is
    // 1 - 10 + 12 = 3, and June to June is 12. The day of the month plays no part.
    constexpr Case kCases[] = {
        {{2022, 9, 1}, 12, "3"}, {{2022, 10, 3}, 1, "3"}, {{2023, 1, 10}, 6, "5"}, {{2022, 6, 7}, 6, "12"}};
    for (const auto& [today, endMonth, months] : kCases) {
        SCOPED_TRACE(today.ToShortString());
        DateManager::SetDate(today);
        EXPECT_EQ(
            Receive(ManagerAgreeLoan, {.player = &SquadPlayer(), .club = &rival, .value1 = 400, .value2 = endMonth})
                .card.body,
            months);
    }
}

TEST_F(MailAnswers, EveryAnswerFreesTheCalendarWhoeverHasGone)
{
    // The subjects are as the mail expects, or have since joined a third club, or are not given at
    // all. In each state both answers to every kind must leave the calendar free.
    enum class Subjects { Present, MovedOn, Unknown };
    for (const Subjects subjects : {Subjects::Present, Subjects::MovedOn, Subjects::Unknown}) {
        for (const MailType type : kEveryKind) {
            for (const auto answer : {&OpenedMail::OnBack, &OpenedMail::OnAccept}) {
                SCOPED_TRACE(Mail::GetTypeName(type));
                MailOptions options = subjects == Subjects::Unknown
                                          ? MailOptions{.answer = MailAnswer::Due, .value1 = -7}
                                          : Fitting(type);
                Club& third = ClubIn(Country::England, 1);
                if (subjects == Subjects::MovedOn) {
                    // Replaces the subjects that Fitting chose, while the rest of the mail stays
                    // as it would be.
                    options.player = third.Squad().GetPlayers().front();
                    options.staff = third.GetManager();
                }
                // A player who leaves the third club or is paid differently would shift its
                // average wage, so comparing the pair shows an answer that reached people no
                // longer ours.
                const auto wages = [&] { return std::pair(third.Squad().GetAverageWage(), third.GetManager()->_wage); };
                const auto before = wages();

                OpenedMail mail = Receive(type, options);
                (mail.*answer)();
                // Builds the mail a second time from the same object, since an answered mail must
                // still open after its answer has changed or removed what it speaks of.
                OpenedMail again(mail.GetMail().shared_from_this());

                EXPECT_FALSE(mail.GetMail().IsWaitingForUser());
                // Left out because accepting a loan may rightly bring in a player from another
                // club, which changes that club's average wage.
                if (type != LoanOfferClub) {
                    EXPECT_EQ(wages(), before);
                }
            }
        }
    }
}

TEST_F(MailAnswers, MailThatCannotBeAnsweredCountsAsAnsweredOnceRead)
{
    Staff& applicant = *FirstWhere(AllStaff(), &Staff::IsFreeAgent);
    // The list of IDs is text: the empty piece, the "x" and 32000 lead to nobody and are passed
    // over, so one applicant is left.
    const OpenedMail list =
        Receive(MultipleStaffJobApply,
                {.answer = MailAnswer::Due, .fixedString = ",x,32000," + std::to_string(applicant._staffID)});
    EXPECT_THAT(list.card.applicants, testing::ElementsAre(&applicant));

    Word("E_TransferOfferReceived1", "{0} bid {1}");
    Word("E_TransferOfferWithdrawn", "Withdrawn");
    // The body needs a player and has none, so there is neither text nor a button. Withdrawn takes
    // no values and is shown even with no subject.
    const OpenedMail orphan = Receive(TransferOfferReceived1, {.answer = MailAnswer::Due, .club = &rival});
    EXPECT_EQ(orphan.card.body, "");
    EXPECT_FALSE(orphan.card.HasButtons());
    EXPECT_EQ(Receive(TransferOfferWithdrawn, {}).card.body, "Withdrawn");

    Word("E_WageBudgetIncreaseRequest", "");
    // The handler throws while the card is being made. The error is logged with the kind of mail,
    // and the card is left without buttons.
    const Connection fault =
        Localization::TermMissing.Connect([](std::string_view) { throw std::runtime_error("no words"); });
    EXPECT_FALSE(Receive(WageBudgetIncreaseRequest, {.answer = MailAnswer::Due}).card.HasButtons());
    EXPECT_THAT(logged, testing::Contains("Mail WageBudgetIncreaseRequest, Exception - no words"));

    // Three of the four mails were due for an answer. Opening them settled that, and all four stay
    // in the inbox.
    EXPECT_FALSE(MailManager::GetMailWaitingForUser());
    EXPECT_EQ(MailManager::GetMail().size(), 4u);
}

TEST_F(MailAnswers, InterimManagerHoldsTheCalendarUntilHeHasAPostToReturnTo)
{
    UserMsgData().PromotedAssistantManagerToManager = true;
    OpenedMail mail = Receive(InterimManagerReturns, {.answer = MailAnswer::Due, .staff = &Manager()});
    // Accepting opens the staff list but does not settle the mail, which goes on holding the
    // calendar.
    mail.OnAccept();
    EXPECT_TRUE(presenter.WasAskedFor(Screen::StaffList));
    EXPECT_TRUE(MailManager::GetMailWaitingForUser());
}

TEST_F(MailAnswers, AcceptedBidSellsThePlayerOnceHeAgreesTheWage)
{
    const int fee = TransferFees::GetTransferNegotiationPayement(OfferWithNoFee, 100'000, 0);
    // Called for its effect on the squad; the options it returns are not needed.
    Fitting(OfferWithNoFee);
    // Both players are picked before the first sale, because a sale changes the squad that the
    // index counts through.
    Player& willing = SquadPlayer(0);
    Player& reluctant = SquadPlayer(1);

    // He accepts 20,000, so the sale goes through at once and the offer disappears. The reluctant
    // one is offered 50, stays, and sends a demand about payment.
    CheapBid(willing, 20'000).OnAccept();
    EXPECT_EQ(willing.GetClub(), &rival);
    EXPECT_EQ(MailManager::GetMail(TransferCompleted)->_value1, fee);
    EXPECT_FALSE(MailManager::DoesMailExist(OfferWithNoFee));

    CheapBid(reluctant, 50).OnAccept();
    EXPECT_EQ(reluctant.GetClub(), &club);
    OpenedMail demand(MailManager::GetMail(TransferAgreePayement));
    demand.OnAccept();
    // Accepting the demand a second time must not pay again: the costs come to one fifth of the
    // fee.
    demand.OnAccept();
    EXPECT_EQ(reluctant.GetClub(), &rival);
    EXPECT_EQ(club.Finances()._twTransferCosts, fee / 5);

    // At 18 players the sale is blocked: the squad keeps its size and a mail says why.
    while (club.Squad().GetPlayerCount() > 18)
        club.Squad().ReleasePlayer(SquadPlayer(), false);
    CheapBid(SquadPlayer(), 20'000).OnAccept();
    EXPECT_EQ(club.Squad().GetPlayerCount(), 18);
    EXPECT_TRUE(MailManager::DoesMailExist(TransferBlocked));
}

// The offer names the wage his club wants paid: the board lets him in only within what is left of the wage budget.
TEST_F(MailAnswers, ALoanOfferThatTheBoardWouldStopSaysSoBeforeItIsAnswered)
{
    const struct {
        int weeklyLeft;
        UserRole role;
        bool acceptable;
    } cases[] = {{700, UserRole::Director, true}, {482, UserRole::Manager, false}, {482, UserRole::Chairman, true}};
    const std::string note = Localization::Format("Mail.LoanOverWageBudget", Utils::GetFormattedCurrency(700),
                                                  Utils::GetFormattedCurrency(482));
    for (const auto& c : cases) {
        MailManager::ClearMail(true);
        User().userRole = c.role;
        club.Finances().SetWeeklyWageBudgetLeft(c.weeklyLeft);
        OpenedMail offer = Receive(
            LoanOfferClub,
            {.answer = MailAnswer::Due, .player = rival.Squad().GetPlayers().at(0), .club = &rival, .value1 = 700});
        SCOPED_TRACE(c.weeklyLeft);
        // An offer the board would stop can only be declined, so it has no accept button, carries
        // the note with both sums, and no longer counts as asking something.
        EXPECT_EQ(offer.card.rightButton.empty(), !c.acceptable);
        EXPECT_EQ(offer.card.leftButton, ScriptLocalization::Decline());
        EXPECT_EQ(HasText(offer.card.body, note), !c.acceptable) << offer.card.body;
        EXPECT_EQ(MailCard::AsksSomething(offer.GetMail()), c.acceptable);
        // Declining takes the offer away and must not bring the mail about a blocked transfer,
        // which belongs to a failed acceptance.
        offer.OnBack();
        EXPECT_FALSE(MailManager::DoesMailExist(LoanOfferClub));
        EXPECT_FALSE(MailManager::DoesMailExist(YourTransferBlocked));
    }
    // Now the wage fits exactly, but paying 1,000,000 out of an empty transfer budget overspends
    // that one, so the body gives the other reason.
    club.Finances().SetWeeklyWageBudgetLeft(700);
    club.Finances()._transferBudget = 0;
    club.Finances().PayTransferFee(nullptr, 1'000'000, false);
    User().userRole = UserRole::Director;
    EXPECT_THAT(
        Receive(LoanOfferClub,
                {.answer = MailAnswer::Due, .player = rival.Squad().GetPlayers().at(1), .club = &rival, .value1 = 700})
            .card.body,
        testing::HasSubstr(Localization::Text("Mail.LoanOverBudgets")));
}

TEST_F(MailAnswers, ALoanOfferIsTakenUpOnlyWhenItsWageFitsWhatIsLeftOfTheWageBudget)
{
    const struct {
        const char* name;
        int weeklyLeft;
        UserRole role;
        bool joins;
    } cases[] = {
        {"within", 700, UserRole::Director, true},
        {"218 over", 482, UserRole::Director, false},
        {"218 over, in the dugout", 482, UserRole::Manager, false},
        {"218 over, as chairman", 482, UserRole::Chairman, true},
    };
    FinanceController& books = club.Finances();
    // The index moves on with each case, so a player who joined in one case is not the subject of
    // the next.
    for (int index = 0; const auto& c : cases) {
        MailManager::ClearMail(true);
        User().userRole = c.role;
        Player& loanee = *rival.Squad().GetPlayers().at(index++);
        books.SetWeeklyWageBudgetLeft(c.weeklyLeft);
        const int bill = books.GetTotalWageBill(true);

        Receive(LoanOfferClub, {.answer = MailAnswer::Due, .player = &loanee, .club = &rival, .value1 = 700})
            .OnAccept();
        EXPECT_EQ(loanee.GetClub() == &club, c.joins) << c.name;
        EXPECT_EQ(MailManager::DoesMailExist(YourTransferBlocked), !c.joins) << c.name;
        EXPECT_FALSE(MailManager::DoesMailExist(LoanOfferClub)) << c.name;
        // The wage bill rises by the full 700 if he joins and by nothing if he does not, so a
        // refused loan may leave no cost behind.
        EXPECT_EQ(books.GetTotalWageBill(true), bill + (c.joins ? 700 : 0)) << c.name;
        // The chairman may go over the budget, so its remainder is not checked for him.
        if (c.role != UserRole::Chairman) {
            EXPECT_GE(books.GetRemainingWageBudget(true), 0) << c.name;
        }
    }
}

TEST_F(MailAnswers, SponsorsAreSignedAndRenewed)
{
    Word("The Board", "{{B}}"); // As the sender of the board's praise it goes through the formatter.
    const int kit = Index(SponsorshipType::Kit);
    // Two other offers wait: one for the same slot, which must go once the slot is taken, and one
    // for the next slot, which must stay.
    MailManager::AddMail(SponsorOfferNotGood, "", {.club = &club, .value1 = kit});
    MailManager::AddMail(SponsorOfferGood, "", {.club = &club, .value1 = kit + 1});
    // value2 is the sponsor, value3 the money and value4 the years: three from 2022 end in 2025.
    Receive(SponsorOfferGood, {.club = &club, .value1 = kit, .value2 = 9, .value3 = 50'000, .value4 = 3}).OnAccept();
    EXPECT_EQ(club.Finances().GetSponsor(SponsorshipType::Kit), 9);
    EXPECT_EQ(club.Finances().GetSponsorExpiry(SponsorshipType::Kit).Year(), 2025);
    const auto praise = FirstWhere(MailManager::GetPendingMail(),
                                   [](const auto& mail) { return mail->_mailType == BoardLikesSponsorDeal; });
    ASSERT_TRUE(praise);
    EXPECT_EQ(praise->_sender, "{B}");
    // The commercial manager's news and the board's praise of one deal read as two mails, both of the same slot.
    const auto news = FirstWhere(MailManager::GetPendingMail(),
                                 [](const auto& mail) { return mail->_mailType == SponsorshipDealAgreed; });
    ASSERT_TRUE(news);
    // Drops the four characters of "Re: " to get the name of the slot, which must also end the
    // subject line of the board's mail.
    const std::string slot = news->GetHeader().substr(std::string_view("Re: ").size());
    EXPECT_EQ(news->GetHeader(), "Re: " + slot);
    EXPECT_EQ(praise->GetHeader(), "Well negotiated: " + slot);
    ASSERT_EQ(MailManager::GetMail().size(), 1u) << "Only the offer for the other slot stays";

    // The renewal names no sponsor. The money becomes 700, and the card of the mail that confirms
    // it still shows sponsor 9 from the first deal.
    Receive(SponsorRenewal, {.club = &club, .value1 = kit, .value2 = 700, .value3 = 2}).OnAccept();
    EXPECT_EQ(club.Finances().GetSponsorshipRevenue(SponsorshipType::Kit, false), 700);
    const auto agreed = MailManager::GetPendingMail().back();
    ASSERT_EQ(agreed->_mailType, SponsorshipRenewalAgreed);
    EXPECT_EQ(MailCard::For(*agreed).sponsor, 9);
}

TEST_F(MailAnswers, DemandsMoveWagesContractsAndMorale)
{
    Player& player = SquadPlayer();
    const int expiry = player.GetContractExpiryYear();
    player._morale = 70;
    // Turning him down takes his morale from 70 to 30. Accepting the same demand sets the wage and
    // adds two years to the contract he had.
    Receive(PlayerWantsImprovedContract, {.player = &player, .value1 = 3'000, .value2 = 2}).OnBack();
    EXPECT_EQ(player._morale, 30);
    Receive(PlayerWantsImprovedContract, {.player = &player, .value1 = 3'000, .value2 = 2}).OnAccept();
    EXPECT_EQ(player._wages, 3'000);
    EXPECT_EQ(player.GetContractExpiryYear(), expiry + 2);

    Staff& coach = *club.GetStaffMember(StaffType::HeadCoach);
    const MailOptions approach{.staff = &coach, .club = &rival, .value1 = 10'000, .value2 = 4'000};
    // At a morale of 60 a coach refused permission stays and asks for more: 1,200 to 1,600 is 120
    // to 160 per cent of his 1,000.
    coach._morale = 60;
    coach._wage = 1'000;
    Receive(StaffApproachStaffRequest, approach).OnBack();
    const auto demand = MailManager::GetPendingMail().back();
    ASSERT_EQ(demand->_mailType, StaffWantsBetterDeal);
    EXPECT_THAT(demand->_value3, testing::AnyOf(1'200, 1'300, 1'400, 1'500, 1'600));

    // At 29 the same refusal makes him leave for the rival, at the wage in value2.
    coach._morale = 29;
    Receive(StaffApproachStaffRequest, approach).OnBack();
    EXPECT_EQ(coach.GetClub(), &rival);
    EXPECT_EQ(coach._wage, 4'000);
}

TEST_F(MailAnswers, StaffWhoMayTalkToAnotherClubLeaveOnlyForAFairWage)
{
    Staff& coach = *Fitting(StaffApproachRequest).staff;
    coach._morale = 70;
    coach._wage = 100'000; // He will go for seven tenths of it.
    // 100,000 × 0.7 = 70,000, so 69,000 keeps him and 71,000 takes him. The failing offer comes
    // first, as he has to be still at the club for the second.
    for (const auto& [wage, employer] : {std::pair(69'000, &club), {71'000, &rival}}) {
        Receive(StaffApproachRequest, {.staff = &coach, .club = &rival, .value2 = wage}).OnAccept();
        EXPECT_EQ(coach.GetClub(), employer);
    }
}

TEST_F(MailAnswers, TurningDownAJobMakesThePapersOnlyWhileTheUserHasOne)
{
    const auto declineMakesNews = [&] {
        // Clears the headlines each time, so that the story from the first refusal cannot pass for
        // one from the second.
        Newspaper::ClearNewspaperHeadlines();
        Receive(AgentJobOffer, {.answer = MailAnswer::Due, .club = &rival}).OnBack();
        return Newspaper::IsNewspaperHeadlinePending(NewsPaperHeadline::YouJobReject);
    };
    EXPECT_TRUE(declineMakesNews());
    // Takes the user's club away. With no job to hold on to, his refusal is no news.
    GameController::Instance().SetClub(nullptr, 0, false, false, UserRole::Director);
    EXPECT_FALSE(declineMakesNews());
}

// A mail that the calendar waits for the user to read asks nothing of him; one that waits for an answer does.
TEST_F(MailAnswers, OnlyAMailThatWaitsForAnAnswerAsksSomething)
{
    const auto asks = [](MailType type, const MailOptions& options) {
        MailManager::ClearMail(true);
        MailManager::AddMail(type, MailManager::GetFromMyClubAddress(), options);
        // The mail is judged unopened, since opening can itself settle a mail that was waiting.
        return MailCard::AsksSomething(*MailManager::GetMail().back());
    };
    EXPECT_FALSE(asks(TransferWindowClosing, {.answer = MailAnswer::MustOpen}));
    EXPECT_FALSE(asks(
        SquadAnnouncedQ,
        {.answer = MailAnswer::MustOpen, .value1 = Index(Country::England), .fixedString = SquadPlayer()._playerName}));
    MailOptions offer = Fitting(AllBudgetsIncreaseRequest);
    EXPECT_TRUE(asks(AllBudgetsIncreaseRequest, offer));
    // The same mail with the same subjects: the answer state alone decides whether it asks
    // something.
    offer.answer = MailAnswer::None;
    EXPECT_FALSE(asks(AllBudgetsIncreaseRequest, offer));
}
