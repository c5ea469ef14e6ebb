/*
 * Sets up tests of talks with the advisors: it takes a job, fills the user's purse and lets the
 * advisor pop-up open, so that a test can trigger a message and read it back through the dialogue.
 * Texts replaced through Word belong to the whole program, so the fixture keeps the real ones and
 * puts them back at the end.
 */
#pragma once

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Strings.h"
#include "game/calendar/GameController.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/mail/OpenedMail.h"
#include "game/squad/SquadController.h"
#include "game/squad/staff/StaffController.h"
#include "support/WorldTest.h"

/// A director at a fourth-tier club with plenty to spend, and a pop-up for his advisors.
class ConversationTest : public WorldTest {
protected:
    // The members below are initialised first, so TakeJob has already given the user his club when
    // this body runs.
    ConversationTest()
    {
        User()._coins = 1'000'000;
        User()._directorsPoints = 1'000;
        presenter.screens = {Screen::AdvisorDialogue};
    }

    ~ConversationTest() override
    {
        for (auto& [language, texts] : _realTexts)
            Localization::ReplaceTexts(language, std::move(texts));
    }

    /// Gives a term words of the test's own, in every language.
    void Word(const std::string& key, const std::string& text)
    {
        for (const std::string_view language : Localization::kLanguages) {
            Localization::Texts texts = Localization::TextsOf(language);
            // Keeps only the first copy for each language, so a second call to Word cannot
            // overwrite the real texts with altered ones.
            _realTexts.try_emplace(language, texts);
            texts[key] = text;
            Localization::ReplaceTexts(language, std::move(texts));
        }
    }

    Staff& Manager() const { return *club.GetManager(); }
    Player& SquadPlayer(int index = 0) const { return *club.Squad().GetPlayers().at(index); }

    /// The type of the message on show.
    std::optional<MessageType> Said() const
    {
        return dialogue.IsShowingMsg() ? std::optional(dialogue.GetEntry().panelType) : std::nullopt;
    }

    // Relies on the newest mail standing last in the list.
    static OpenedMail Receive(MailType type, MailOptions options)
    {
        MailManager::AddMail(type, "Sender", options);
        return OpenedMail(MailManager::GetMail().back());
    }

    Club& club = TakeJob();
    // The third strongest club of the second tier, so never the user's own, which TakeJob picks
    // from the fourth.
    Club& rival = ClubIn(Country::England, 2, 3);
    AdvisorDialogue& dialogue = AdvisorDialogue::Instance();

private:
    std::map<std::string_view, Localization::Texts> _realTexts;
};
