#!/bin/sh
# usage: layers.sh CHECK_INCLUDES
check=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/game"

passes() {
    echo "#include $1" >"$folder/game/Rule.cpp"
    "$check" "$folder/game" base text 2>/dev/null
}

for include in '"base/Date.h"' '"game/core/Player.h"' '<vector>'; do
    passes "$include" || { echo "refused $include"; exit 1; }
done
for include in '"ui/BasePanel.h"' '<screens/hub/Hub.h>' '"../ui/BasePanel.h"' '<QString>' '<QtCore/QString>' '<AL/al.h>'; do
    ! passes "$include" || { echo "let $include through"; exit 1; }
done
