#!/usr/bin/env bash
# sweep.sh PLAYTEST FIRST_SEED LAST_SEED [SECONDS]
# Lets the monkey loose once for each seed, starting in turn from the boot, the menu, the map, each level and
# each minigame.
# The script, the trace and the output of a run that fails are kept, and their folder is printed.
set -euo pipefail
steps=$(dirname "$(readlink -f "$0")")/steps
places=(Boot MainMenu WorldMap Lobby1 Lobby2 Lobby3 Lobby4 Lobby5 Bath1 Bath2 Minigame:LockPicking Minigame:Fingerprints Minigame:UVLamp Minigame:Chromatography Minigame:Molecules Minigame:Footprints TeosNight)

way_to() {
    # The way there reads the story's scenes, the game's opening first; the monkey meets them as it comes.
    echo "story read"
    [[ $1 == Boot ]] && echo "story off" && return
    echo "until event startOfShift 120"
    case $1 in
        MainMenu) echo "debug GotoLocation MainMenu" ;;
        WorldMap) printf '%s\n' "back to Day1" "debug WinLevel Lobby/Lobby2" ;;
        Minigame:*) echo "debug CheatLaunchMiniGame ${1#Minigame:}/<none>" ;;
        *) printf '%s\n' "debug GotoLevel $1" "until event levelReady" ;;
    esac
    echo "story off"
}

status=0
for seed in $(seq "$2" "$3"); do
    place=${places[seed % ${#places[@]}]}
    run=$(mktemp -d -t kessa-monkey-XXXXXX)
    { way_to "$place"; echo "monkey ${4:-360}"; echo "story read"; echo "include $steps/recover.play"; } >"$run/run.play"
    # What it says goes to the console too, with the failing line and any sanitizer report.
    if "$1" "$run/run.play" --seed "$seed" --trace "$run/trace.jsonl" 2> >(tee "$run/stderr" >&2); then
        echo "seed $seed from $place: passed"
        rm -r "$run"
    else
        echo "seed $seed from $place: FAILED, see $run"
        status=1
    fi
done
exit $status
