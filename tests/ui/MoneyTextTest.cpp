#include "game/core/Utils.h"
#include "support/DeviceTest.h"
#include "text/Localization.h"

#include <QTextBoundaryFinder>

namespace {

using MoneyText = DeviceTest;

// "A week ago: −" on one line and "£15,000,000" on the next reads as money in the bank: a line may break before an
// amount or after it, never inside it, in every language's way of writing it.
TEST_F(MoneyText, ALineNeverBreaksInsideAnAmountNorBetweenADebtAndItsSign)
{
    for (const char* language : {"en-GB", "en-US", "de-DE", "fr-FR", "pt", "ru", "zh-CN"}) {
        Localization::SetLanguage(language);
        for (const std::int64_t amount : {-15'000'000LL, -50LL, 1'484'184LL}) {
            const QString text = QString::fromStdString("A week ago: " + Utils::GetFormattedCurrency(amount));
            const qsizetype start = text.indexOf(':') + 2;
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
            breaks.setPosition(start);
            for (qsizetype at = breaks.toNextBoundary(); at != -1 && at < text.size(); at = breaks.toNextBoundary())
                ADD_FAILURE() << language << " " << text.toStdString() << " breaks before "
                              << text.mid(at).toStdString();
        }
    }
    Localization::SetLanguage("en-GB");
}

} // namespace
