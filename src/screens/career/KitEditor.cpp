/*
 * Tries a kit on a club while it is being designed: the designer's changes reach KitChange through
 * Try, and the apply and cancel buttons settle it.
 */
#include "screens/career/KitEditor.h"

#include "text/Localization.h"
#include "ui/art/PictureOf.h"

KitEditor::KitEditor() : BasePanel("career/KitEditor")
{
    OnClick("apply", [this] {
        if (_change)
            _change->Apply(_designer.GetKit());
        OnKitChanged();
        Dismiss();
    });
    OnClick("cancel", [this] {
        if (_change)
            _change->Back();
        Dismiss();
    });
}

void KitEditor::Prepare(const ScreenRequest& request)
{
    editClub = request.club;
    homeKit = request.value != 0;
}

void KitEditor::Refresh()
{
    Root().Set("title", Localization::Text(homeKit ? "Kit.Home" : "Kit.Away"));
    _change.reset();
    // SetKit calls Try before it returns. `_change` already holds the new change by then, as
    // emplace runs first to supply the argument.
    if (editClub)
        _designer.SetKit(_change.emplace(*editClub, homeKit).StartKit());
}

void KitEditor::Try()
{
    if (_change)
        _change->Try(_designer.GetKit());
    _designer.SetCrest(PictureOf::Crest(editClub));
}
