#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# orca.sh RIGGED-ZIMBRAL: a blind player's whole game, heard through the real
# screen reader.
#
# On a private X display and session bus, starts speech-dispatcher with its
# dummy output module (nothing is played; its log keeps every sentence it is
# given), Orca in Portuguese with braille off and its debug log on, and the
# game with the deals of a short game rigged (tests/e2e/rigged_game.cpp).
# Then plays the game to its end by keys as a blind player does, waiting
# each time for what must be heard before pressing the next key:
#
#  0. opens "Como jogar" with F1: Orca reads its first heading and that
#     section only, and Tab goes on to the next heading;
#  1. types a password into the F9 box, opens the manilhas with F5, goes to
#     the first card with Tab and plays it with Space, reads the hand with
#     Ctrl+M inside the computer's truco offer, accepts it with V, reads the
#     table and the stake, and loses the hand (0 to 3);
#  2. accepts the computer's truco, asks for six with F7 and wins 6 points;
#  3. switches the computer's raises off with F12 and wins a point;
#  4. calls truco, which the computer accepts, and wins 3 points;
#  5. calls truco, the computer runs: 11 to 3;
#  6. plays the hand at 11, in which the computer leads face down, wins the
#     game and answers "Jogar Novamente?" with N; the program ends.
#
# At each step it checks, in order, Orca's readings of the focus and the
# dialogs and the game's own sentences of what changed at the table: each
# hand's cards and vira, each card played, who took each round, raises
# accepted with the stake, the score and the game's end. At the end: the
# game said exactly the sentences expected, each once, in order, and every
# one reached the speech output; no letter of the password was said; no
# card was named before the table showed it face up (heard_cards.py).
#
# In ctest as e2e.orca: a run lasts about 10 seconds (ten runs in a row
# passed). It never sleeps a fixed time: each key waits for what must be
# heard before it. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

readonly rigged=${1:?usage: orca.sh PATH-TO-RIGGED-ZIMBRAL}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop.sh"
require_tools Xvfb xdotool trayer openbox xwininfo dbus-run-session orca speech-dispatcher script pgrep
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

# speech-dispatcher, Portuguese, every message in its log; the dummy module,
# or with ZIMBRAL_VOICE=espeak-ng a real voice into a PulseAudio null sink,
# so that each sentence takes as long as it takes to say
# (bench/speech-delays.sh).
mkdir -p "$HOME/.config/speech-dispatcher" "$work/orca"
if [ "${ZIMBRAL_VOICE:-}" = espeak-ng ]; then
  require_tools pulseaudio
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=silent" -L module-native-protocol-unix \
    >"$work/pulseaudio.out" 2>&1 &
  pids+=($!)
  wait_until 10 test -S "$XDG_RUNTIME_DIR/pulse/native" ||
    fail "PulseAudio did not start: $(tail -n 5 "$work/pulseaudio.out")"
  speech_module='AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "pulse"'
else
  speech_module='AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"'
fi
cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<CONF
$speech_module
DefaultLanguage "pt-BR"
CONF
speech-dispatcher -s -t 0 -c unix_socket -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
  -l 5 -L "$work" >"$work/speechd.out" 2>&1 &
pids+=($!)
spoken_log="$work/speech-dispatcher.log"
wait_until 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
  fail "speech-dispatcher did not start: $(tail -n 5 "$work/speechd.out")"

# Orca refuses to start while another Orca of the same user is there, a
# dying one included: one left by an earlier run gets a moment to go, and
# one a person is using is left alone.
no_other_orca() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }
wait_until 10 no_other_orca || { echo "SKIP: another Orca is running for this user"; exit "$kSkip"; }

# Orca writes its debug log through a terminal, so each line is there at once.
# The terminal's shell hands over to Orca (exec), whatever shell that is:
# /bin/sh would otherwise stay between them, Orca its grandchild.
script -qfc "exec orca --disable braille --user-prefs $work/orca --debug-file=/dev/tty" \
  "$work/orca.log" >/dev/null 2>&1 &
terminal=$!
pids+=("$terminal")
wait_until 10 pgrep -P "$terminal" -x orca >/dev/null || fail "Orca did not start"
orca=$(pgrep -P "$terminal" -x orca)
# At the end Orca is ended first, and its terminal then reaps it: an Orca
# left behind, even as a zombie, would keep the next run's from starting.
stop_orca() {
  kill -9 "$orca" 2>/dev/null || true
  wait "$terminal" 2>/dev/null || true
}
# With ZIMBRAL_DELAYS_TO=DIR the keys pressed and speech-dispatcher's log
# are kept there, for bench/speech_delays.py.
keep_delays() {
  [ -n "${ZIMBRAL_DELAYS_TO:-}" ] || return 0
  mkdir -p "$ZIMBRAL_DELAYS_TO"
  cp "$work/keys" "$spoken_log" "$ZIMBRAL_DELAYS_TO/" 2>/dev/null || true
}
trap 'keep_delays; stop_orca; cleanup' EXIT
orca_said() { grep -qF "SPEECH OUTPUT: '$1" "$work/orca.log" 2>/dev/null; }
wait_until 30 orca_said "Leitor de tela ativado" ||
  fail "Orca did not start speaking; it said: $(tail -n 5 "$work/orca.log")"

# What speech-dispatcher was given, in order: Orca's speech (SSML, its marks
# taken out) and the game's own sentences (plain text), one a line.
queued() { grep -oP 'Queueing message \|\K.*(?=\| with priority)' "$spoken_log"; }
unmarked() { sed -E 's/<mark name="[^"]*"\/>//g; s/<\/?speak>//g; s/ +$//'; }
said() { queued | unmarked; }
orca_spoke() { queued | grep '^<speak>' | unmarked; }
game_spoke() { queued | grep -v '^<speak>'; }

# How long a sentence may take to be heard: a real voice says the longest
# in about ten seconds, and queues behind others.
if [ "${ZIMBRAL_VOICE:-}" = espeak-ng ]; then kHeardWithin=90; else kHeardWithin=20; fi

# Each stream is heard from where the last expectation on it ended. The two
# speakers queue independently, so their order against each other is only
# checked where the game makes it so (expect_in said).
declare -A mark=([said]=0 [orca_spoke]=0 [game_spoke]=0)
# heard_in_order STREAM SENTENCE...: each sentence was said on STREAM, in
# this order, after the last ones heard there.
heard_in_order() {
  local stream=$1 from=${mark[$1]} sentence line
  shift
  for sentence in "$@"; do
    line=$("$stream" | tail -n +"$((from + 1))" | grep -nxF -- "$sentence" | head -n1 | cut -d: -f1)
    [ -n "$line" ] || return 1
    from=$((from + line))
  done
  mark[$stream]=$from
}
expect_in() {
  local stream=$1
  shift
  wait_until "$kHeardWithin" heard_in_order "$stream" "$@" ||
    fail "not heard in order: $(printf '\n  %s' "$@")$(echo; echo "-- $stream since:"
      "$stream" | tail -n +"$((mark[$stream] + 1))")"
  printf '   heard: %s\n' "$@"
}
# What reached the speech output, one message a line.
played() {
  grep -oP 'Command sent to output module: \|<speak>\K.*(?=</speak>\|)' "$spoken_log" |
    sed -E 's/<mark name="[^"]*"\/>//g'
}
# A sentence said again later in the game must reach the output again.
played_as_often_as_expected() {
  (($(played | grep -cxF -- "$1") >= $(grep -cxF -- "$1" "$work/expected")))
}
# hear SENTENCE...: the game says these, in order; together they make the
# whole of what the game must say. The game hands speech-dispatcher one
# sentence at a time and any key cuts those still waiting, so the player
# hears them out before the next key, as a blind player does.
hear() {
  printf '%s\n' "$@" >>"$work/expected"
  expect_in game_spoke "$@"
  local sentence
  for sentence in "$@"; do
    wait_until "$kHeardWithin" played_as_often_as_expected "$sentence" ||
      fail "never reached the speech output: $sentence"
  done
}
orca_reads() { expect_in orca_spoke "$@"; }
# act KEY [SENTENCE...]: presses KEY, then hears the game say SENTENCE...
act() {
  echo "$(date +%s.%N) $1" >>"$work/keys"
  xdotool key "$1"
  (($# == 1)) || hear "${@:2}"
}
# The game starts: Orca reads the table's window.
at_table() { orca_reads "Zimbral quadro."; }
# Back at the table after one of its dialogs Orca reads the control with the
# focus, and not the window over again.
focus_read_since_mark() {
  orca_spoke | tail -n +"$((mark[orca_spoke] + 1))" | grep -q ' botão de apertar\.$'
}
back_at_table() {
  wait_until "$kHeardWithin" focus_read_since_mark ||
    fail "the focus was not read back at the table$(echo; orca_spoke | tail -n +"$((mark[orca_spoke] + 1))")"
  local since
  since=$(orca_spoke | tail -n +"$((mark[orca_spoke] + 1))")
  ! grep -qF "Zimbral quadro." <<<"$since" || fail "the table was read again after a dialog: $since"
  mark[orca_spoke]=$(orca_spoke | wc -l)
}
points_message() { orca_reads "Atenção diálogo $1: $2."; }

step "the game starts: the first hand is read out"
mkdir -p "$work/rigged"
cp "$rigged" "$work/rigged/zimbral"
: >"$work/expected"
start_game "$work/rigged/zimbral"
wait_until 30 has_table "$game" || fail "no \"Zimbral\" window"
table=$(table_of "$game")
hear "Nova mão. Suas cartas: Ás de Espadas, Quatro de Paus e Cinco de Copas. Vira: Sete de Espadas." "Manilhas: Dama de Paus, Dama de Copas, Dama de Espadas e Dama de Ouros." "Sua vez."
at_table

step "F1: \"Como jogar\" opens at its first heading, not read through"
act F1
# The dialog's name, then its first heading with that section alone.
orca_reads "Como jogar diálogo." "O baralho título." \
  "Joga-se com 40 cartas: o baralho sem os 8, 9 e 10. Cada naipe tem dez cartas: Ás, 2, 3, 4, 5, 6, 7, Valete, Dama e Rei. Você e o computador recebem três cartas cada um, e a carta seguinte do baralho fica virada para cima na mesa, sob a palavra Corte: é a vira."
act Tab
orca_reads "A força das cartas título."
act Escape
back_at_table

step "hand 1, F9: the password typed is never spoken"
act F9
orca_reads "Senha diálogo." "Informe a Senha texto de senha."
before_password=$(said | wc -l)
for letter in x y z; do act "$letter"; done
act Return
orca_reads "zimbral diálogo Você não sabe a senha ponto ponto ponto"
act Return
back_at_table
if said | tail -n +"$((before_password + 1))" | grep -qiE '^(x|y|z|xyz|asterisco|ponto|•+|\*+)$'; then
  fail "the password was spoken: $(said | tail -n +"$((before_password + 1))")"
fi

step "hand 1, F5: the manilhas are named"
act F5
orca_reads "Manilhas diálogo Gato: Dama de Paus. Copa: Dama de Copas. Espadilha: Dama de Espadas. Mole: Dama de Ouros."
act Return
back_at_table

step "hand 1, Tab to the first card, Space plays it; the truco offer comes after"
act Tab; act Tab; act Tab
orca_reads "Ás de Espadas (F2) botão de apertar."
act space
# The sentences that lead to the offer go out ahead of Orca's reading of it.
expect_in said "Você jogou Ás de Espadas." "O computador jogou Dama de Ouros." \
  "O computador ganhou a primeira." "Truco diálogo Eu peço truco: aceitando, a mão vale 3 pontos."
hear "Você jogou Ás de Espadas." "O computador jogou Dama de Ouros." "O computador ganhou a primeira."

step "hand 1, Ctrl+M in the truco offer reads the hand; V accepts"
act ctrl+m "Suas cartas: F3 Quatro de Paus e F4 Cinco de Copas. Vira: Sete de Espadas."
act ctrl+a "O computador pede truco. Venha: a mão vale 3 pontos. Seis: você aumenta para 6 pontos. Correr: o computador leva 1 ponto."
# In the order the rules play them: the truco taken, then the computer's lead.
act v "Truco aceito. A mão vale 3 pontos; você pode pedir Seis." "O computador jogou Rei de Copas."
back_at_table

step "hand 1, Ctrl+R and Ctrl+A read the table and the stake"
act ctrl+r "Primeira: você jogou Ás de Espadas e o computador jogou Dama de Ouros; o computador ganhou. Segunda: o computador jogou Rei de Copas."
act ctrl+a "A mão vale 3 pontos; você pode pedir Seis."
act ctrl+l "A mão vale 3 pontos; você pode pedir Seis."
act ctrl+h "Nova mão. Suas cartas: Ás de Espadas, Quatro de Paus e Cinco de Copas. Vira: Sete de Espadas." "Manilhas: Dama de Paus, Dama de Copas, Dama de Espadas e Dama de Ouros." \
  "Você jogou Ás de Espadas." "O computador jogou Dama de Ouros." "O computador ganhou a primeira." \
  "Truco aceito. A mão vale 3 pontos; você pode pedir Seis." "O computador jogou Rei de Copas."

step "hand 1, F3 loses the hand: the points, the score and the next hand"
act F3 "Você jogou Quatro de Paus." "O computador ganhou a segunda."
points_message "3 Tentos para Mim" "3 pontos para o computador"
act Return "Placar: você 0, computador 3." \
  "Nova mão. Suas cartas: Sete de Paus, Sete de Copas e Quatro de Espadas. Vira: Seis de Espadas." "Manilhas: Sete de Paus, Sete de Copas, Sete de Espadas e Sete de Ouros."

step "hand 2: the computer's truco accepted, six asked for and accepted, 6 points"
orca_reads "Truco diálogo Eu peço truco: aceitando, a mão vale 3 pontos."
act ctrl+p "Placar: você 0, computador 3."
act v "Truco aceito. A mão vale 3 pontos; você pode pedir Seis." "O computador jogou Ás de Paus."
back_at_table
act F7
orca_reads "Atenção diálogo Venha...: O computador aceita."
act Return "Seis aceito. A mão vale 6 pontos."
back_at_table
act F2 "Você jogou Sete de Paus." "Você ganhou a primeira." "Sua vez."
act F3 "Você jogou Sete de Copas." "O computador jogou Rei de Paus." "Você ganhou a segunda."
points_message "6 Tentos para Você" "6 pontos para você"
act Return "Placar: você 6, computador 3." \
  "Nova mão. Suas cartas: Três de Espadas, Quatro de Copas e Sete de Paus. Vira: Seis de Espadas." "Manilhas: Sete de Paus, Sete de Copas, Sete de Espadas e Sete de Ouros." "Sua vez."
back_at_table

step "hand 3: F12 switches the computer's raises off; 1 point"
act F12
orca_reads "zimbral diálogo Truco desativado."
act Return
back_at_table
act F2 "Você jogou Três de Espadas." "O computador jogou Quatro de Ouros." "Você ganhou a primeira." "Sua vez."
act F4 "Você jogou Sete de Paus." "O computador jogou Cinco de Copas." "Você ganhou a segunda."
points_message "1 Tento para Você" "1 ponto para você"
act Return "Placar: você 7, computador 3." \
  "Nova mão. Suas cartas: Sete de Paus, Sete de Copas e Três de Espadas. Vira: Seis de Espadas." "Manilhas: Sete de Paus, Sete de Copas, Sete de Espadas e Sete de Ouros." \
  "O computador jogou Sete de Espadas."
back_at_table

step "hand 4: the player's truco accepted, 3 points"
act F7
orca_reads "Atenção diálogo Venha...: O computador aceita."
act Return "Truco aceito. A mão vale 3 pontos."
back_at_table
act F2 "Você jogou Sete de Paus." "Você ganhou a primeira." "Sua vez."
act F3 "Você jogou Sete de Copas." "O computador jogou Ás de Paus." "Você ganhou a segunda."
points_message "3 Tentos para Você" "3 pontos para você"
act Return "Placar: você 10, computador 3." \
  "Nova mão. Suas cartas: Três de Espadas, Três de Ouros e Três de Copas. Vira: Seis de Espadas." "Manilhas: Sete de Paus, Sete de Copas, Sete de Espadas e Sete de Ouros." "Sua vez."
back_at_table

step "hand 5: the player's truco, the computer runs; 1 point"
act F7
points_message "É Melhor eu Correr" "O computador corre"
act Return
points_message "1 Tento para Você" "1 ponto para você"
act Return "Placar: você 11, computador 3." \
  "Nova mão. Suas cartas: Sete de Paus, Sete de Copas e Três de Espadas. Vira: Seis de Espadas." "Manilhas: Sete de Paus, Sete de Copas, Sete de Espadas e Sete de Ouros." \
  "Mão de onze: você tem 11. Se o computador ganhar, leva 3 pontos; se você ganhar, leva 1 ponto. Para sair, corra com F8 antes de jogar a primeira carta: o computador leva 1 ponto." \
  "O computador jogou uma carta virada para baixo."
back_at_table

step "hand 6, at 11: the card led face down is named once it turns up"
act ctrl+r "Primeira: o computador jogou uma carta virada para baixo."
# The card turns up as the player's card goes down, before it lands.
act F2 "O computador desvirou Dois de Paus." "Você jogou Sete de Paus." "Você ganhou a primeira." "Sua vez."
act ctrl+r "Primeira: o computador jogou Dois de Paus e você jogou Sete de Paus; você ganhou."
act F3 "Você jogou Sete de Copas." "O computador jogou Rei de Paus." "Você ganhou a segunda."
points_message "1 Tento para Você" "1 ponto para você"

step "the game's end: the score, the winner, and N declines a new game"
act Return "Placar: você 12, computador 3." "Fim de jogo: você venceu."
orca_reads "www.zimbral.example diálogo Jogar Novamente?"
act n
wait_until 20 ended "$game" || fail "the program is still running after N"

step "the game said exactly what was expected, each sentence once, in order"
diff -u "$work/expected" <(game_spoke) >"$work/game.diff" ||
  fail "the game's sentences differ from those expected:$(echo; cat "$work/game.diff")"

step "no card was named before the table showed it face up"
said | python3 "$here/heard_cards.py" || fail "a card out of view was named"

step "every sentence of the game was given to the speech output, none dropped"
not_played() { grep -vxFf <(played) "$work/expected"; }
wait_until 30 eval '[ -z "$(not_played)" ]' ||
  fail "never reached the speech output:$(echo; not_played)"

step "done"
