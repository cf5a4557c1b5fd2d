#!/bin/sh
# Retakes the pictures in docs/ in a real window (under a virtual display when there is no
# screen), at the phone's portrait shape and at the default window: the age gate, the home
# menu, the coin store, the reward store, level 1 mid-level, level 1's complete screen and the
# pause dialog of level 2; then the kitchen mid-breakfast and the kid's walk at the phone's
# shape, and the demo scene, the house from level 1's start point and the hospital's waiting area
# in the default window; and the mini-game panel, the rank panel, the quiz, a puppy level and a
# night level, before and during a scripted chore, and a later one mid-step, at the phone's shape;
# the low-memory menu and its house's first level at the phone's shape, and the menu and each
# level of the house's cycle at both shapes; the runner bonus level
# mid-run and at its box; the hospital's check-up and drive home with the bot playing; the night's
# chores in their close-ups; the egg crate, the row sort, the diaper race, the cots and the slide; the supermarket's
# aisle with the cart and its check-out, the bot playing; and the throw game's own menu.
# Then the house's later level types, each under way at the phone's shape, in docs/levels/.
#   scripts/screenshots.sh [BINARY]      (default build/release/wendmoor)
set -eu
cd "$(dirname "$0")/.."
game=${1:-build/release/wendmoor}
docs=$(pwd)/docs
window() {
    if [ -n "${DISPLAY:-}" ]; then "$game" "$@"; else xvfb-run -a -s '-screen 0 1920x1920x24' "$game" "$@"; fi
}
# seconds into the bot's hospital runs at which the check-up and the drive are on screen
checkup_after=22 drive_after=27
# and into the supermarket's check-out run at which the card is on the counter
checkout_after=16
# A saved game in data folder $1, past the age gate, its story at plan $2, position $3; the
# further script lines follow.
story_at() {
    data=$1 plan=$2 position=$3
    shift 3
    { printf '%s\n' "frames 1" 'select "Canvas/AgeCheckPanel/Day" "1"' 'select "Canvas/AgeCheckPanel/Month" "6"' \
        'select "Canvas/AgeCheckPanel/Year" "1996"' 'tap "OK"' "wait-scene Home 5" "set-pref cpKey int $plan" \
        "set-pref cp_level_key int $position"
      [ $# -eq 0 ] || printf '%s\n' "$@"; } | "$game" --headless --data "$data" --date 2026-06-01 --script - >/dev/null
}
for shape in 540x1170 1280x720; do
    data=$(mktemp -d)
    # a fresh install: the age gate, answered, then the home menu once its loading bar is done
    window --window "$shape" --data "$data" --date 2026-06-01 --script - <<SCRIPT >/dev/null
frames 30
screenshot "$docs/age-gate-$shape.png"
select "Canvas/AgeCheckPanel/Day" "1"
select "Canvas/AgeCheckPanel/Month" "6"
select "Canvas/AgeCheckPanel/Year" "1996"
tap "OK"
wait-scene Home 5
wait 5.5
screenshot "$docs/home-$shape.png"
tap MainMenu/Buttons/Store
wait 1
screenshot "$docs/store-$shape.png"
tap GameManager/StoreCanvas/StorePanel/Close
wait 1
tap MainMenu/Buttons/Collectables
wait 1
screenshot "$docs/reward-store-$shape.png"
tap GameManager/RewardStorePanel/Close
SCRIPT
    # the autoplayer on its way through level 1: instruction, checklist, countdown, mini-map
    window --window "$shape" --data "$data" --date 2026-06-01 --bot --screenshot "$docs/level1-$shape.png" --after 37
    # level 1 played to its end, its complete screen, then level 2's pause dialog
    window --window "$shape" --data "$data" --date 2026-06-01 --script - <<SCRIPT >/dev/null
wait-scene Home 5
wait 5.2
tap MainMenu/Buttons/Play
wait-scene House 8
bot 1 240
wait 2
screenshot "$docs/level-complete-$shape.png"
tap Next
wait 4
tap PlayScreen/PauseButton
wait 0.5
screenshot "$docs/pause-dialog-$shape.png"
SCRIPT
    rm -rf "$data"
done
# the kitchen mid-breakfast: a saved game at the breakfast (plan 0, position 4), the autoplayer
# at the toaster for the second toast
data=$(mktemp -d)
story_at "$data" 0 4
window --window 540x1170 --data "$data" --date 2026-06-01 --bot --screenshot "$docs/breakfast.png" --after 26
rm -rf "$data"
# the menus' panels at the phone's shape, for a player at plan 0, position 4: the mini-game
# panel, the rank panel with its claims, and the traits quiz on its first question
data=$(mktemp -d)
story_at "$data" 0 4
window --window 540x1170 --data "$data" --date 2026-06-01 --script - <<SCRIPT >/dev/null
wait-scene Home 5
wait 5.5
tap MainMenu/Buttons/Events
wait 0.5
screenshot "$docs/minigames.png"
tap GameManager/EventsPanel/Back
wait 3
tap MainMenu/Buttons/Rank
wait 1
screenshot "$docs/ranks.png"
tap GameManager/Ranks/Panel/Back
wait 3
call GameManager/Quiz TraitsQuizManager StartQuiz 0
wait 0.5
screenshot "$docs/quiz.png"
SCRIPT
rm -rf "$data"
# a kid's level: the house run on its own, its menu's school-bag level, the kid walking out of his room
data=$(mktemp -d)
window --window 540x1170 --data "$data" --date 2026-06-01 --scene House --script - <<SCRIPT >/dev/null
frames 30
level-select 5
tap "OK"
wait 4
goto Environment/LivingRoom/Pram
aim Environment/KidsRoom/Kid
wait 0.3
screenshot "$docs/kid.png"
SCRIPT
rm -rf "$data"
# a puppy level: the sleeping puppy ahead, the instruction line and the countdown (plan 9,
# position 3: the bone level)
data=$(mktemp -d)
story_at "$data" 9 3 "set-pref control_t int 1" "set-pref mcutscene int 1"
window --window 540x1170 --data "$data" --date 2026-06-01 --script - <<SCRIPT >/dev/null
wait-scene Home 5
wait 5.2
tap MainMenu/Buttons/Play
wait-scene Puppy 15
wait 3
screenshot "$docs/puppy.png"
SCRIPT
rm -rf "$data"
data=$(mktemp -d)
# A night level at the phone's shape from the story at plan $1, position $2: Play on the home
# menu, then the further script lines in the night.
night_at() {
    local night
    night=$(mktemp -d)
    story_at "$night" "$1" "$2" "set-pref control_t int 1" "set-pref mcutscene int 1"
    shift 2
    { printf '%s\n' "wait-scene Home 5" "wait 5.2" "tap MainMenu/Buttons/Play" "wait-scene Night 30"
      printf '%s\n' "$@"; } |
        window --window 540x1170 --data "$night" --date 2026-06-01 --script - >/dev/null
    rm -rf "$night"
}
# a night level under way: the feeder level's step, countdown and mini-map, at the counter where
# its work is
night_at 10 1 'wait-text "Take the milk pack" 20' "aim Environment/Kitchen/NightMilk" "look 0 60" "wait 2" \
    "screenshot $docs/night.png"
# a scripted night level: the milk poured into the feeder from the counter
night_at 10 1 'wait-text "Take the milk pack" 20' "call NightManager NC_LevelManager InstructionEnd" \
    "call Levels/Level2 Level2 OnMilkPourStart" "wait 1.2" "screenshot $docs/night-level.png"
# a later night level mid-step: the sponge taken and the first plate soaped at the sink (plan 10,
# position 5), by walking up and tapping Use as a person does
night_at 10 5 'wait-text "Take the sponge by the sink" 20' "goto Environment/Kitchen/NightSponge" \
    "aim Environment/Kitchen/NightSponge" "wait 1" "use" 'wait-text "Soap the dirty plate" 10' \
    "goto Environment/Kitchen/NightPlatesDirty/NightPlateDirty0" \
    "aim Environment/Kitchen/NightPlatesDirty/NightPlateDirty0" "wait 1" "use" "wait 0.6" "look 0 20" "wait 0.4" \
    "screenshot $docs/night-plates.png"
window --data "$data" --scene Demo --screenshot "$docs/demo.png" --after 1
window --data "$data" --scene 1 --screenshot "$docs/house.png" --after 1
rm -rf "$data"
# the hospital's waiting area from level 1's start point, the level under way (plan 7, position 1)
data=$(mktemp -d)
story_at "$data" 7 1 "set-pref control_t int 1" "set-pref mcutscene int 1"
window --data "$data" --date 2026-06-01 --script - <<SCRIPT >/dev/null
wait-scene Home 5
wait 5.2
tap MainMenu/Buttons/Play
wait-scene Hospital 20
wait 5
screenshot "$docs/hospital.png"
SCRIPT
rm -rf "$data"
# a device with little memory: its own menu at the phone's shape
data=$(mktemp -d)
window --window 540x1170 --memory-mb 2295 --data "$data" --date 2026-06-01 --script - <<SCRIPT >/dev/null
frames 30
select "Canvas/AgeCheckPanel/Day" "1"
select "Canvas/AgeCheckPanel/Month" "6"
select "Canvas/AgeCheckPanel/Year" "1996"
tap "OK"
wait-scene HomeLite 5
wait 1
screenshot "$docs/lowmem.png"
tap "Play"
wait-scene HouseLite 15
wait-text "Find the pacifier" 10
look 500 0
wait 1
screenshot "$docs/lowmem-house.png"
SCRIPT
rm -rf "$data"
# the low-memory menu and each level of its house's cycle, the bot a few seconds into it, at
# both shapes: the pacifier, the toy, the toilet, the music and the diaper change; then the
# kitchen fire
for shape in 540x1170 1280x720; do
    data=$(mktemp -d)
    window --window "$shape" --memory-mb 2295 --data "$data" --date 2026-06-01 --script - <<SCRIPT >/dev/null
frames 30
select "Canvas/AgeCheckPanel/Day" "1"
select "Canvas/AgeCheckPanel/Month" "6"
select "Canvas/AgeCheckPanel/Year" "1996"
tap "OK"
set-pref control_t int 1
wait-scene HomeLite 5
wait 1
screenshot "$docs/lowmem-menu-$shape.png"
SCRIPT
    entry=0
    # each with the seconds after which the bot is on its way (the toy level is soon over)
    for level_after in pacifier:9 toy:3 toilet:9 music:9 diaper:9; do
        level=${level_after%:*}
        printf 'set-pref currentlevelled int %s\n' "$entry" |
            "$game" --headless --memory-mb 2295 --data "$data" --date 2026-06-01 --script - >/dev/null
        window --window "$shape" --memory-mb 2295 --data "$data" --date 2026-06-01 --bot \
            --screenshot "$docs/lowmem-$level-$shape.png" --after "${level_after#*:}"
        entry=$((entry + 1))
    done
    # the kitchen fire, outside the cycle, started by name: the extinguisher taken, a fire in view
    window --window "$shape" --memory-mb 2295 --data "$data" --date 2026-06-01 --script - <<SCRIPT >/dev/null
wait-scene HomeLite 5
tap "Play"
wait-scene HouseLite 15
wait 1
call ReferenceManagerLED ReferenceManagerLED InitLevel 17
goto Pickups/FireExtinguisher
aim Pickups/FireExtinguisher
frames 2
use
wait 1
goto Pickups/Fire1
aim Pickups/Fire1
wait 1
screenshot "$docs/lowmem-fire-$shape.png"
SCRIPT
    rm -rf "$data"
done
# the runner bonus level after plan 2's end, mid-run and at its mystery box, at the phone's shape
data=$(mktemp -d)
story_at "$data" 1 2 "set-pref control_t int 1" "set-pref mcutscene int 1" "set-pref total_keys int 2"
window --window 540x1170 --data "$data" --date 2026-06-01 --script - <<SCRIPT >/dev/null
wait-scene Home 5
wait 5.2
call GameManager StoreManager SwitchBonusScene
wait-scene BonusLevel_1 15
wait 4
tap RunnerCanvas/TapToPlay
wait 2.5
screenshot "$docs/runner.png"
wait-text "Claim and continue" 20
wait 1.5
screenshot "$docs/runner-box.png"
SCRIPT
rm -rf "$data"
# the bot in the hospital at the phone's shape: the doctor's check-up through the room camera
# (plan 7, position 3), and the drive home with the car camera following (position 8)
for shot in "checkup 3 $checkup_after" "drive 8 $drive_after"; do
    set -- $shot
    data=$(mktemp -d)
    story_at "$data" 7 "$2" "set-pref control_t int 1" "set-pref mcutscene int 1"
    window --window 540x1170 --data "$data" --date 2026-06-01 --bot --screenshot "$docs/hospital-$1.png" --after "$3"
    rm -rf "$data"
done
# the night's chores in their close-ups at the phone's shape, from the suitcase level (plan 8,
# position 1): the suitcase, the microwave and the floor, each brought up by its hook
chore() {
    night_at 8 1 'wait-text "Pack the clothes" 20' "wait 1" "$@"
}
chore "call Levels/LevelSuitcase LevelToLuguageGame StratMiniGame" "wait 1.5" "screenshot $docs/night-packing.png"
chore "call Levels/LevelMicrowave LevelToCleanMicrowave OnMicrowaveClicked" "wait 1.5" "screenshot $docs/night-wiping.png"
chore "call Levels/LevelFloor LevelToCleanFloor OnMicrowaveClicked" "wait 1.5" "drag ChoreCanvas/FloatingJoyStick 150 60" \
    "screenshot $docs/night-vacuum.png"
# the drag games at the phone's shape: the night's egg crate (plan 8, position 2) brought up by its
# hook, the helping hand on its way from the first egg to the first slot; the row sort, the bot
# dragging a toy over the slots of its colour
night_at 8 2 'wait-text "Put the eggs in their crate" 20' "wait 1" \
    "call Levels/LevelSortGame LevelToArrangeItems StratMiniGame" "wait 1.4" "screenshot $docs/minigames/egg-crate.png"
data=$(mktemp -d)
window --window 540x1170 --data "$data" --scene RowSort --bot --screenshot "$docs/minigames/row-sort.png" --after 1.1
rm -rf "$data"
# the arcade games opened from the mini-games panel at the phone's shape, their start cards
# answered: the diaper race's carrier between its piles, the cots and the slide's start
for shot in "race Game3 DiaperCollect" "cots Game1 MotherChildCareScene" "waterslide Game2 WaterPark"; do
    set -- $shot
    data=$(mktemp -d)
    story_at "$data" 3 0 "set-pref control_t int 1" "set-pref mcutscene int 1" "set-pref total_keys int 20"
    window --window 540x1170 --data "$data" --date 2026-06-01 --script - <<SCRIPT >/dev/null
wait-scene Home 5
wait 5.2
tap MainMenu/Buttons/Events
frames 2
tap GameManager/EventsPanel/Entries/$2
frames 2
tap GameManager/EventsPanel/Details/Play
wait-scene $3 15
wait 4.5
tap "OK"
wait 1
screenshot $docs/minigames/$1.png
SCRIPT
    rm -rf "$data"
done
# the bot in the supermarket at the phone's shape: the aisle with the cart in the hands (plan 4,
# position 2) and the check-out at the cashier's counter (position 8)
for shot in "shopping 2 16" "shopping-checkout 8 $checkout_after"; do
    set -- $shot
    data=$(mktemp -d)
    story_at "$data" 4 "$2" "set-pref control_t int 1" "set-pref mcutscene int 1"
    window --window 540x1170 --data "$data" --date 2026-06-01 --bot --screenshot "$docs/$1.png" --after "$3"
    rm -rf "$data"
done
# the throw game opened from the mini-games panel at the phone's shape: its third level's
# first group with a vase in the air, and the boss with an item on its way
mkdir -p "$docs/minigames"
for shot in "throw 2 0 2.2" "throw-boss 5 1 0.9"; do
    set -- $shot
    data=$(mktemp -d)
    story_at "$data" 3 0 "set-pref control_t int 1" "set-pref mcutscene int 1" "set-pref level int $2" \
        "set-pref bossLevel int $3"
    window --window 540x1170 --data "$data" --date 2026-06-01 --script - <<SCRIPT >/dev/null
wait-scene Home 5
wait 5.2
tap MainMenu/Buttons/Events
frames 2
tap GameManager/EventsPanel/Entries/Game0
frames 2
tap GameManager/EventsPanel/Details/Play
wait-scene DiaperThrow 15
wait 1
tap "OK"
wait $4
screenshot "$docs/minigames/$1.png"
SCRIPT
    rm -rf "$data"
done
# the throw game's own menu with its upgrades priced, past the tutorial and with cash to spend
data=$(mktemp -d)
story_at "$data" 0 0 "set-pref level int 1" "set-pref cash int 300"
window --window 540x1170 --data "$data" --date 2026-06-01 --scene DiaperThrow --script - <<SCRIPT >/dev/null
frames 30
tap Canvas/OtherUi/Menu
frames 10
screenshot "$docs/minigames/throw-menu.png"
SCRIPT
rm -rf "$data"
# the house's later level types at the phone's shape, the objects named: the house run on its
# own, each type chosen by its level select and under way, the player walked to the mini-map
# marker and its object used, then a step back and the view raised onto what she is at
mkdir -p "$docs/levels"
for type in $(seq 10 32); do
    data=$(mktemp -d)
    window --window 540x1170 --labels --data "$data" --date 2026-06-01 --scene House --script - <<SCRIPT >/dev/null
frames 30
level-select $type
tap "OK"
wait 2
goto ReferenceManager/MapTarget
use
wait 2
joystick 0 -1
wait 0.7
joystick 0 0
look 0 60
look 0 60
look 0 60
wait 1
screenshot "$docs/levels/type-$type.png"
SCRIPT
    rm -rf "$data"
done
echo "pictures written to $docs"
