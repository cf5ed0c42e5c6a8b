#!/usr/bin/env bash
# The Windows installer and uninstaller under Wine, page by page as a player goes through them. Each page's
# texts, read from its controls by the window-texts probe (and kept in the scratch folder), name the program in
# the case Russian needs there: "Установка Кутерьмика", never "Установка Кутерьмик". The last page's start goes
# through the shell: Wine's trace of the processes it creates shows explorer.exe starting the game, not the
# installer. The game so started is the installed copy: a colour set chosen in it is kept in the player's
# %LOCALAPPDATA%\Kutermik. The uninstaller's first page says that the player's files stay, and where; once it
# is done, no key of the program's or its maker's is left, and the player's settings are.
# What Wine cannot show: it has one account, so a game the elevated installer started itself would run as the
# same user with the same %LOCALAPPDATA% here; what it shows is that the installer does not start the game.
# Usage: installer-pages.sh <installer .exe> <window-texts probe .exe> <scratch folder>
set -euo pipefail
installer=$1
probe=$2
work=$3

source "$(dirname "$0")/wine-support.sh"

data_folder=$(players_data_folder)

# The texts the window whose title begins with these words shows now, one to a line.
page_texts() {
    timeout 20 wine "$probe" "$1" 2> /dev/null | tr -d '\r' || true
}

# Waits for the installer's or uninstaller's page that shows this text, and answers all its texts.
wait_for_page() {
    local deadline=$((SECONDS + STEP_SECONDS)) texts=
    while [ $SECONDS -lt $deadline ]; do
        texts=$(page_texts "$1")
        grep -qF -- "$2" <<< "$texts" && { echo "$texts"; return; }
        sleep 0.3
    done
    fail "no page showing \"$2\"; shown now: $texts"
}

# After the words that govern the genitive, Russian needs "Кутерьмика": a page saying "Установка Кутерьмик"
# or "файлов Кутерьмик" took NSIS's nominative. The page's texts are kept for the reader.
expect_declined() {
    local wrong
    echo "$1" > "$work/$2.txt"
    wrong=$(grep -oiE '(установк[аиуе]|удалени[еяю]|файлов) Кутерьмик([^а]|$)' <<< "$1" | head -n 1 || true)
    [ -z "$wrong" ] || fail "the $2 page says \"$wrong\", where Russian needs \"Кутерьмика\""
}

# The window's title, less the space NSIS puts after it on the later pages.
expect_title() {
    local title
    title=$(head -n 1 <<< "$1" | sed 's/ *$//')
    [ "$title" = "$2" ] || fail "the window is titled \"$title\", not \"$2\""
}

# The installer, its uninstaller and the game are stopped when the check ends, after a failure: they would
# hold the display for the checks after this one.
stop_windows_programs() {
    local program
    for program in "$(basename "$installer")" un.exe kutermik.exe; do
        timeout 20 wine taskkill /f /im "$program" > /dev/null 2>&1 || true
    done
}
trap "stop_programs; stop_windows_programs" EXIT

# Which process started each game, from Wine's trace of the processes it creates: the creator's id begins
# each line, and a line for the new process names its image and its id. Answers the starter's id and image.
game_starters() {
    awk '/NtCreateUserProcess L".*" pid [0-9a-f]+ / {
             split($0, fields, ":")
             match($0, /L"[^"]*"/); image = tolower(substr($0, RSTART + 2, RLENGTH - 3))
             match($0, / pid [0-9a-f]+ /); pid = substr($0, RSTART + 5, RLENGTH - 6)
             made[pid] = image; by[pid] = fields[1]
         }
         END { for (pid in made) if (made[pid] ~ /kutermik\.exe$/) print by[pid], made[by[pid]] }' "$1"
}

rm -rf "$work" "$data_folder"
remove_installation
mkdir -p "$work"

echo "== The installer's pages"
WINEDEBUG=+pid,+process start_program installer "$installer" > /dev/null 2> "$work/processes.log"
texts=$(wait_for_page "Установка" "Вас приветствует мастер установки")
expect_title "$texts" "Установка Кутерьмика"
expect_declined "$texts" welcome
press Return
expect_declined "$(wait_for_page "Установка" "Выбор папки установки")" directory
press Return
expect_declined "$(wait_for_page "Установка" 'Папка в меню "Пуск"')" start-menu
press Return
texts=$(wait_for_page "Установка" "Завершение работы мастера установки")
expect_declined "$texts" finish
grep -qx "&Запустить Кутерьмик" <<< "$texts" || fail "the last page offers no start of the game"

echo "== Its start goes through the shell"
press Return
menu=$(wait_for_window "Кутерьмик!")
deadline=$((SECONDS + STEP_SECONDS))
while [ -n "$(page_texts "Установка")" ] && [ $SECONDS -lt $deadline ]; do
    sleep 0.3
done
read -r starter starter_image <<< "$(game_starters "$work/processes.log")"
[ -n "$starter" ] || fail "no game start in Wine's trace of the processes ($work/processes.log)"
[[ "$starter_image" == *'\\explorer.exe' ]] ||
    fail "the game was started by process $starter (${starter_image:-the installer itself}), not by explorer.exe"

echo "== The game so started is the installed copy: the player's settings go to %LOCALAPPDATA%\\Kutermik"
place SETTINGS_POINT menu settings
place AID_COLOURS_POINT settings aid
place SETTINGS_TO_MENU_POINT settings menu
click "$menu" "${SETTINGS_POINT[@]}"
settings=$(wait_for_window "Кутерьмик! - Настройки")
click "$settings" "${AID_COLOURS_POINT[@]}"
sleep 0.5
grep -qx "colours=aid" "$data_folder/KTsettings.txt" 2> /dev/null || fail "no colour set chosen in $data_folder/KTsettings.txt"
click "$settings" "${SETTINGS_TO_MENU_POINT[@]}"
menu=$(wait_for_window "Кутерьмик!")
click "$menu" "${MENU_EXIT_POINT[@]}"
wait_until_gone "Кутерьмик!"
found=$(find "$drive_c" -name 'KTsettings.txt')
[ "$found" = "$data_folder/KTsettings.txt" ] || fail "settings files found: $found"

echo "== The uninstaller's pages"
start_program uninstaller 'C:\Program Files\Kutermik\Uninstall.exe' > /dev/null 2>&1
texts=$(wait_for_page "Удаление" "Удаление из:")
expect_title "$texts" "Удаление Кутерьмика"
expect_declined "$texts" uninstall
grep -qF 'Рекорды, журнал тренировок и настройки останутся' <<< "$texts" &&
    grep -qF '%LOCALAPPDATA%\Kutermik' <<< "$texts" ||
    fail "the uninstaller's page does not say that the player's files stay, and where"
press Return
wait_until_uninstalled
# The uninstaller's last page stays until it is closed, and the uninstall's end runs then.
expect_declined "$(wait_for_page "Удаление" "Удаление завершено")" uninstalled
press Return
deadline=$((SECONDS + STEP_SECONDS))
while [ -n "$(page_texts "Удаление")" ] && [ $SECONDS -lt $deadline ]; do
    sleep 0.3
done
! registry_has "$UNINSTALL_KEY" || fail "the entry among the installed programs is still there"
! registry_has "$MAKER_KEY" || fail "the uninstaller left the key $MAKER_KEY behind"
[ -f "$data_folder/KTsettings.txt" ] || fail "the uninstaller removed the player's settings"
rm -rf "$data_folder"
echo "== The installer's and uninstaller's pages passed; their texts are in $work"
