#pragma once

#include "base/Event.h"

#include <memory>
#include <string>

class Club;
class Player;
class Staff;

enum class PhoneCallType { None, NegotateLoan, NegotiateSponsor, SackedByBoard, Max };

/// What a club is ready to pay each week to borrow a player.
struct LoanFeeOffer {
    int fee = 0;       ///< The opening offer.
    int increment = 0; ///< Added at each refusal.
    int maxFee = 0;    ///< The club gives up on reaching it.
};

struct SponsorCallTerms {
    int sponsor = 0;     ///< The number in the sponsor catalogue.
    int sponsorType = 0; ///< A `SponsorshipType` value.
    int weeklyAmount = 0;
    int years = 0;
    int remainingOffers = 0;
};

/// An incoming call: a manager who wants a player on loan, a sponsor's agent, or the chairman with bad news.
/// Only one runs at a time. Whoever shows it passes on the buttons, and calls `Close` once it is `Ending` or `HungUp`.
/// There is no other way out of a call: the back key must not close it.
class PhoneCall {
public:
    enum class Phase {
        Ringing, ///< Answer or hang up.
        Talking, ///< Agree or disagree.
        Ending,  ///< The caller says his last words.
        HungUp,
    };

    struct Caller {
        std::string name;
        std::string role; ///< Empty when the name says it.
        std::string organisation;
        int avatarSeed = -1;
        const Club* club = nullptr; ///< For the crest.
        int sponsor = -1;           ///< For the logo.
        std::string about;          ///< Whom the call is about; empty when nobody in particular.
    };

    /// The time that the phone stays silent before it rings again.
    static constexpr float kSecondsToCallBack = 1;

    /// A call has used up or settled an offer for one of the user's players.
    static inline Event<> LoanOffersChanged;

    // Each start does nothing while another call runs, or in a scene without a phone.
    /// A call from the user's own board.
    static void StartPhoneCall(PhoneCallType type);
    /// `loanExpireMonth` 0 means the end of the season.
    static void StartLoanCall(const Staff& staffCaller, Player& player, int loanExpireMonth, const LoanFeeOffer& offer);
    static void StartSponsorCall(const SponsorCallTerms& terms);

    /// The running call, or null.
    static PhoneCall* Current() { return s_current.get(); }
    static bool inPhoneCall() { return s_current != nullptr; }
    /// Puts the phone down. A call that was never answered rings once more, and stays `Current()`.
    static void Close();
    static void HardReset() { s_current.reset(); }

    // The one call that can wait in the career record for the next stop of the calendar.
    static void SetPendingPhoneCall(PhoneCallType type);
    static bool IsPendingPhoneCall();
    static void MakePendingCall();

    static LoanFeeOffer GetLoanFeeBaseOffer(const Player& player, const Club& club);

    virtual ~PhoneCall() = default;

    PhoneCallType GetType() const { return phoneCallType; }
    Phase GetPhase() const { return _phase; }
    const Caller& GetCaller() const { return _caller; }
    /// The caller's present words; empty until the call is answered.
    const std::string& GetWords() const { return displayText; }
    virtual bool CanDisagree() const { return true; }

    // A button that does not belong to the phase does nothing.
    void OnAnswer();
    void OnHangUp();
    void OnAgree();
    void OnDisagree();

protected:
    PhoneCall(PhoneCallType type, Caller caller);

    void Say(std::string words) { displayText = std::move(words); }
    void EndAfterWords() { _phase = Phase::Ending; }
    void EndAtOnce() { _phase = Phase::HungUp; }
    bool IsLastRing() const { return timesCalledBack > 0; }

private:
    static bool CanRing();
    static void Ring(std::unique_ptr<PhoneCall> call);

    virtual void Greet() = 0;
    virtual void Agree() = 0;
    virtual void Disagree() {}
    virtual void Refuse() {}
    /// After the call is over for good.
    virtual void Finish() = 0;

    static inline std::unique_ptr<PhoneCall> s_current;

    PhoneCallType phoneCallType;
    Caller _caller;
    Phase _phase = Phase::Ringing;
    int timesCalledBack = 0;
    std::string displayText;
};
