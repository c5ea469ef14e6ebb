#pragma once

// The bands in which a board states its expectation. The top tier uses Win to AvoidRelegation; lower tiers use
// Promotion, Playoffs and UpperMid in place of the first three.
enum class ExpectedFinish {
    Win,
    TopFour,
    QualifyEuropa,
    MidTable,
    LowerMid,
    AvoidRelegation,
    Promotion,
    Playoffs,
    UpperMid,
};
