/*
 * Fills in the texts of the back and advance buttons on a set of message options; the named pairs
 * all go through TwoButtons, which leaves the caller's other options as they were.
 */
#pragma once

#include "game/messages/advisor/TickerTapeList.h"
#include "text/ScriptLocalization.h"

// The usual pairs of buttons under an advisor message, added to its other options.

inline MessageOptions TwoButtons(Term back, Term advance, MessageOptions options = {})
{
    // Calling a Term yields its text, so the wording is settled here, when the options are built.
    options.backBtnText = back();
    options.advanceBtnText = advance();
    return options;
}

inline MessageOptions OkayOr(Term advance, MessageOptions options = {})
{
    return TwoButtons(ScriptLocalization::ButtonOkay, advance, std::move(options));
}

inline MessageOptions NotNowOr(Term advance, MessageOptions options = {})
{
    return TwoButtons(ScriptLocalization::NotNow, advance, std::move(options));
}

inline MessageOptions NoOrYes(MessageOptions options = {})
{
    return TwoButtons(ScriptLocalization::BtnNo, ScriptLocalization::BtnYes, std::move(options));
}

inline MessageOptions DeclineOrAccept(MessageOptions options = {})
{
    return TwoButtons(ScriptLocalization::Decline, ScriptLocalization::Accept, std::move(options));
}
