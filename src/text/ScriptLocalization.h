#pragma once

#include "text/Term.h"

// The term catalogue: `ScriptLocalization::ButtonOkay()` is the text of the key "ButtonOkay".
//
// The build makes one `Term` for each line of data/text/keys.txt. In its name every character of the key that is no
// letter or digit becomes "_", a leading digit gets "_" in front, and the name is cut at 50 characters. The part of
// a key before its last "/" names a nested namespace.
#include "text/TermList.h"
