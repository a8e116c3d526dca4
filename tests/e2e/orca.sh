#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# orca.sh RIGGED-ZIMBRAL: a blind player's hand, heard through the real
# screen reader.
#
# On a private X display and session bus, starts speech-dispatcher with its
# dummy output module (nothing is played; its log keeps every sentence it is
# given), Orca in Portuguese with braille off and its debug log on, and the
# game with its first deal rigged. Then plays by keys as a blind player does:
# types a password into the F9 box, opens the manilhas with F5, goes to the
# first card with Tab, plays it
# with Space, hears the hand again with Ctrl+M inside the computer's truco
# offer, accepts it with V, plays the second card with F3 and closes the
# points message. At each step it checks what was said, in order: Orca's
# reading of the focus and the dialogs, and the game's own sentences of what
# changed at the table. No letter of the password and no card of the
# computer's hand may be said before that card is on the table.
#
# Not part of the default test run: Orca takes some seconds to start and to
# settle on each window. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

readonly rigged=${1:?usage: orca.sh PATH-TO-RIGGED-ZIMBRAL}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop.sh"
require_tools Xvfb xdotool trayer openbox xwininfo dbus-run-session orca speech-dispatcher script
[ -x /usr/lib/speech-dispatcher-modules/sd_dummy ] ||
  { echo "SKIP: speech-dispatcher's dummy module is missing"; exit "$kSkip"; }
locale -a | grep -qi '^pt_BR.utf-\?8$' || { echo "SKIP: no pt_BR.UTF-8 locale"; exit "$kSkip"; }

# Everything below runs on a session bus and runtime directory of its own.
on_private_bus "$@"

# Twm and Orca together stop the X server from answering; openbox is fine.
start_desktop openbox
export LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8 HOME="$work/home"
# The game keeps the session bus, on which it finds the accessibility bus,
# and turns its accessibility on when Orca asks for it, as on a desktop.
game_env=(env -u XDG_CONFIG_HOME QT_QPA_PLATFORM=xcb)

# speech-dispatcher, dummy module, Portuguese; every message in its log.
mkdir -p "$HOME/.config/speech-dispatcher" "$work/orca"
cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
DefaultLanguage "pt-BR"
AudioOutputMethod "libao"
CONF
speech-dispatcher -s -t 0 -c unix_socket -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
  -l 5 -L "$work" >"$work/speechd.out" 2>&1 &
pids+=($!)
spoken_log="$work/speech-dispatcher.log"
wait_until 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
  fail "speech-dispatcher did not start: $(tail -n 5 "$work/speechd.out")"

# Orca writes its debug log through a terminal, so each line is there at once.
script -qfc "orca --disable braille --user-prefs $work/orca --debug-file=/dev/tty" \
  "$work/orca.log" >/dev/null 2>&1 &
pids+=($!)
orca_said() { grep -qF "SPEECH OUTPUT: '$1" "$work/orca.log" 2>/dev/null; }
wait_until 30 orca_said "Leitor de tela ativado" || fail "Orca did not start speaking"

# Everything said, by Orca or by the game, in the order speech-dispatcher was
# given it, with Orca's speech marks taken out.
said() {
  grep -oP 'Queueing message \|\K.*(?=\| with priority)' "$spoken_log" |
    sed -E 's/<mark name="[^"]*"\/>//g; s/<\/?speak>//g; s/ +$//'
}
mark=0
# heard SENTENCE...: each sentence is said, in this order, after the last
# ones heard.
heard_in_order() {
  local from=$mark sentence line
  for sentence in "$@"; do
    line=$(said | tail -n +"$((from + 1))" | grep -nxF -- "$sentence" | head -n1 | cut -d: -f1)
    [ -n "$line" ] || return 1
    from=$((from + line))
  done
  mark=$from
}
expect() {
  wait_until 20 heard_in_order "$@" ||
    fail "not heard in order: $(printf '\n  %s' "$@")$(echo; echo '-- said:'; said | tail -n +"$((mark + 1))")"
  printf '   heard: %s\n' "$@"
}
key() { sleep 0.5; xdotool key "$1"; }

step "the game starts: the first hand is read out"
mkdir -p "$work/rigged"
cp "$rigged" "$work/rigged/zimbral"
start_game "$work/rigged/zimbral"
wait_until 30 has_table "$game" || fail "no \"Zimbral\" window"
table=$(table_of "$game")
expect "Nova mão. Suas cartas: Ás de Espadas, Quatro de Paus e Cinco de Copas. Vira: Sete de Espadas."
expect "Sobre botão de apertar."

step "F9: the password typed is never spoken"
key F9
expect "Senha diálogo." "Informe a Senha texto de senha."
before_password=$(said | wc -l)
for letter in x y z; do key "$letter"; done
key Return
expect "Zimbral diálogo Você não sabe a senha ponto ponto ponto"
key Return
expect "Sobre botão de apertar."
if said | tail -n +"$((before_password + 1))" | grep -qiE '^(x|y|z|xyz|asterisco|ponto|•+|\*+)$'; then
  fail "the password was spoken: $(said | tail -n +"$((before_password + 1))")"
fi

step "F5: the manilhas are named"
key F5
expect "Manilhas diálogo Gato: Dama de Paus. Copa: Dama de Copas. Espadilha: Dama de Espadas. Mole: Dama de Ouros."
key Return
expect "Sobre botão de apertar."

step "Tab to the first card, Space plays it"
key Tab; key Tab; key Tab
expect "Ás de Espadas (F2) botão de apertar."
key space
expect "Você jogou Ás de Espadas." "O computador jogou Dama de Ouros." \
  "O computador ganhou a primeira." "Truco diálogo Eu peço truco: aceitando, a mão vale 3 pontos."

step "Ctrl+M in the truco offer reads the hand; V accepts"
key ctrl+m
expect "Suas cartas: Quatro de Paus e Cinco de Copas. Vira: Sete de Espadas."
key v
# In the order the rules play them: the truco taken, then the computer's lead.
expect "Truco aceito. A mão vale 3 pontos; você pode pedir Seis." "O computador jogou Rei de Copas."

step "Ctrl+R and Ctrl+A read the table and the stake"
key ctrl+r
expect "Primeira: você jogou Ás de Espadas e o computador jogou Dama de Ouros; o computador ganhou. Segunda: o computador jogou Rei de Copas."
key ctrl+a
expect "A mão vale 3 pontos; você pode pedir Seis."

step "F3 loses the hand: the points, the score and the next hand"
key F3
expect "Você jogou Quatro de Paus." "O computador ganhou a segunda." \
  "Atenção diálogo 3 Tentos para Mim: 3 pontos para o computador."
key Return
expect "Placar: você 0, computador 3."
wait_until 20 bash -c "grep -q 'Queueing message |Nova mão' '$spoken_log'" ||
  fail "the next hand was not read out"
key ctrl+p
expect "Placar: você 0, computador 3."

step "no card of the computer's hand was named before it was played"
# The manilhas dialog names the four manilhas, face up for everyone; two of
# them happen to be in the computer's hand.
all=$(said | grep -v '^Manilhas diálogo ')
first_line() { echo "$all" | grep -nF -- "$1" | head -n1 | cut -d: -f1; }
for card in "Dama de Ouros" "Rei de Copas"; do
  [ "$(first_line "$card")" = "$(first_line "O computador jogou $card.")" ] ||
    fail "\"$card\" was said before the computer played it"
done
! echo "$all" | grep -q "Dama de Copas" || fail "the computer's Dama de Copas, never played, was said"

step "every sentence was given to the speech output, none dropped"
grep -oP 'Command sent to output module: \|<speak>\K.*(?=</speak>\|)' "$spoken_log" |
  sed -E 's/<mark name="[^"]*"\/>//g' >"$work/played.txt"
for sentence in "Você jogou Ás de Espadas." "O computador ganhou a primeira." \
  "Truco aceito. A mão vale 3 pontos; você pode pedir Seis." "Placar: você 0, computador 3."; do
  grep -qxF -- "$sentence" "$work/played.txt" || fail "\"$sentence\" never reached the speech output"
done

step "done"
