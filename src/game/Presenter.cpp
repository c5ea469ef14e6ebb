/*
 * Keeps the current presenter, and lends a do-nothing one while none is installed.
 */
#include "game/Presenter.h"

namespace {
Presenter* s_current = nullptr;
}

Presenter::~Presenter()
{
    if (s_current == this)
        s_current = nullptr;
}

Presenter& Presenter::Current()
{
    static Presenter nobody;
    return s_current ? *s_current : nobody;
}

void Presenter::Install()
{
    s_current = this;
}
