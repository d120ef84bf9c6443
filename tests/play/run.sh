#!/usr/bin/env bash
# run.sh PLAYTEST SCRIPT.play
# Plays a script with the options of its "# options:" line. SCRIPT.2.play, SCRIPT.3.play and so on follow,
# each in a new process with the same saves. Relative paths are from the root of the repository. A first script
# with a "# saves: unreadable" line starts on a save file that is not one, and one with "# saves: folder" on a
# folder in the save file's place.
set -euo pipefail
# The game starts in the desktop's language, and the scripts expect English.
export LC_ALL=C
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
if grep -q '^# saves: unreadable' "$2"; then
    printf 'These are the notes of a shopping list, not saves.\n' >"$saves/preferences.db"
elif grep -q '^# saves: folder' "$2"; then
    mkdir "$saves/preferences.db"
fi
for script in "$2" "${2%.play}".[2-9].play; do
    if [[ -f $script ]]; then
        read -ra options <<<"$(sed -n 's/^# options://p' "$script")"
        "$1" "$script" --data-dir "$saves" "${options[@]}"
    fi
done
