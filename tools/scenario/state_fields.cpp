// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state_fields.h"

#include <charconv>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "game/strength.h"
#include "rigged_deals.h"

namespace zimbral {
namespace {

// The rules' state and the looks together, as a field reads or writes them.
template <typename State, typename Looks>
struct Both {
  // These are references, so a Both is only a view: a write through it lands in the caller's own
  // objects, and it must not outlive them. Reading and Writing differ only in const, which lets
  // one generic accessor serve both.
  State& state;
  Looks& looks;
};
using Reading = Both<const TableState, const TableLooks>;
using Writing = Both<TableState, TableLooks>;

// One entry of the name table. `read` turns the value into text; `write` checks the text, assigns
// only when it passes, and returns an error message that is empty on success. ReadField and
// WriteField rely on that convention and add no checks of their own beyond the name lookup.
struct Field {
  std::function<std::string(const Reading&)> read;
  std::function<std::string(Writing&, const std::string&)> write;
};

using Fields = std::map<std::string, Field>;

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops without an error at the first character it cannot use, so "12x" parses as 12
  // and only the comparison of `end` refuses it. Empty text, a leading space or "+" and a number
  // too large for int come back as errors; "-3" is accepted.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string FlagText(bool flag) { return flag ? "1" : "0"; }

// `ref` gives the field in a const or a mutable state alike.
template <typename Ref>
Field IntField(Ref ref, int min, int max) {
  // The accessor is copied into both lambdas, which outlive this call, so it must not hold
  // references to locals of the code that built it.
  return {[ref](const Reading& s) { return std::to_string(ref(s)); },
          [ref, min, max](Writing& s, const std::string& v) -> std::string {
            const auto parsed = ParseInt(v);
            if (!parsed) return "not a whole number: " + v;
            // Both bounds are allowed: with 1 and 3, "3" is stored and "4" returns "out of range
            // 1..3: 4".
            if (*parsed < min || *parsed > max) {
              return "out of range " + std::to_string(min) + ".." + std::to_string(max) + ": " + v;
            }
            ref(s) = *parsed;
            return {};
          }};
}

template <typename Ref>
Field FlagField(Ref ref) {
  return {[ref](const Reading& s) { return FlagText(ref(s)); },
          [ref](Writing& s, const std::string& v) -> std::string {
            // Only these exact texts pass, so "true" and "01" are refused.
            if (v != "0" && v != "1") return "not 0 or 1: " + v;
            ref(s) = v == "1";
            return {};
          }};
}

// A field whose values are named by the given texts.
template <typename Ref, typename Value>
Field NamedField(Ref ref, std::vector<std::pair<std::string, Value>> names) {
  // Each lambda keeps its own copy of the list. Both search it from the front, so if a text or a
  // value appeared twice, the first entry would win.
  return {[ref, names](const Reading& s) {
            for (const auto& [text, value] : names) {
              if (ref(s) == value) return text;
            }
            // A value missing from the list still reads as a text instead of failing.
            return std::string("?");
          },
          [ref, names](Writing& s, const std::string& v) -> std::string {
            for (const auto& [text, value] : names) {
              if (text == v) {
                ref(s) = value;
                return {};
              }
            }
            return "not a value this field can hold: " + v;
          }};
}

// `why` must not be empty: the write ignores the value and returns `why`, and an empty text would
// pass for success.
Field ReadOnly(std::function<std::string(const Reading&)> read, std::string why) {
  return {std::move(read), [why](Writing&, const std::string&) -> std::string { return why; }};
}

template <typename Ref>
Field CardField(Ref ref) {
  return {[ref](const Reading& s) { return FaceName(ref(s)); },
          [ref](Writing& s, const std::string& v) -> std::string {
            const auto card = ParseCardName(v);
            if (!card) return "not a card: " + v;
            // A name can parse as a card and still be refused here for its rank. A card that
            // passes changes only the card itself; a strength kept beside it stays as it was.
            if (NeverDealt(card->rank)) return "an 8, 9 or 10 is never dealt: " + v;
            ref(s) = *card;
            return {};
          }};
}

// The cast walks 0 to kBackDesignCount - 1, so the enum's values must run from zero without gaps.
std::vector<std::pair<std::string, BackDesign>> BackNames() {
  std::vector<std::pair<std::string, BackDesign>> names;
  for (int i = 0; i < kBackDesignCount; ++i) {
    const auto back = static_cast<BackDesign>(i);
    names.emplace_back(BackDesignName(back), back);
  }
  return names;
}

// The looks of a card view: "NAME.ShowDeck" and "NAME.DeckType".
template <typename Ref>
void AddLooks(Fields& fields, const std::string& name, Ref looks) {
  // The `auto&` return type matters in every accessor: without it the lambda would return a copy
  // and a write could not reach the state. "1" here means face down.
  fields[name + ".ShowDeck"] = FlagField([looks](auto& s) -> auto& { return looks(s).face_down; });
  fields[name + ".DeckType"] = NamedField(
      [looks](auto& s) -> auto& { return looks(s).back; }, BackNames());
}

// In these tables the position carries the meaning: entry k names hand card k, or round k for the
// table cards and markers.
const char* const kPlayerHand[] = {"sCarta01", "sCarta02", "sCarta03"};
const char* const kComputerHand[] = {"mCarta01", "mCarta02", "mCarta03"};
const char* const kPlayerTable[] = {"pSua", "sSua", "tSua"};
const char* const kComputerTable[] = {"pMinha", "sMinha", "tMinha"};
const char* const kPlayerMarkers[] = {"PrimeiraSua", "SegundaSua", "TerceiraSua"};
const char* const kComputerMarkers[] = {"PrimeiraMinha", "SegundaMinha", "TerceiraMinha"};
// The order must match the indices of both Manilhas() and looks.manilhas, since AddVira uses one
// index for all three.
const char* const kManilhas[] = {"Gato", "Copa", "Espa", "Mole"};

void AddHands(Fields& fields) {
  for (Seat side : kSeats) {
    const bool player = side == Seat::South;
    for (std::size_t k = 0; k < 3; ++k) {
      const std::string name = player ? kPlayerHand[k] : kComputerHand[k];
      // `side` and `k` are captured by value because the accessors stay in the map long after the
      // loops end.
      const auto hand = [ side, k ](auto& s) -> auto& { return s.state.hands[side][k]; };
      fields[name + ".Card"] = CardField([hand](auto& s) -> auto& { return hand(s).card; });
      fields[name + ".Visible"] = FlagField([hand](auto& s) -> auto& { return hand(s).held; });
      AddLooks(
          fields, name, [ side, k ](auto& s) -> auto& { return s.looks.hands[side][k]; });
      // Names count from one while the array counts from zero: the player's hands[side][0] is
      // "UserStrength1". The strength is a field of its own, so a script that changes a card must
      // set this too if the two are to agree.
      const std::string strength =
          std::string(player ? "UserStrength" : "CompStrength") + std::to_string(k + 1);
      fields[strength] = IntField(
          [hand](auto& s) -> auto& { return hand(s).strength; }, 0, kStrongest);
    }
  }
}

void AddRounds(Fields& fields) {
  for (std::size_t r = 0; r < 3; ++r) {
    for (Seat side : kSeats) {
      const bool player = side == Seat::South;
      const std::string slot = player ? kPlayerTable[r] : kComputerTable[r];
      const auto round = [r](auto& s) -> auto& { return s.state.rounds[r]; };
      fields[slot + ".Card"] =
          CardField([ round, side ](auto& s) -> auto& { return round(s).card[side]; });
      fields[slot + ".Visible"] =
          FlagField([ round, side ](auto& s) -> auto& { return round(s).played[side]; });
      AddLooks(
          fields, slot, [ side, r ](auto& s) -> auto& { return s.looks.played[side][r]; });
      const std::string marker = player ? kPlayerMarkers[r] : kComputerMarkers[r];
      fields[marker + ".Visible"] =
          FlagField([ round, side ](auto& s) -> auto& { return round(s).marked[side]; });
    }
    // The result belongs to the round and not to a seat, hence its place outside the inner loop.
    // Setting it leaves the two markers alone.
    fields["RoundResult" + std::to_string(r + 1)] = NamedField(
        [r](auto& s) -> auto& { return s.state.rounds[r].result; },
        std::vector<std::pair<std::string, RoundResult>>{{"5", RoundResult::Open},
                                                         {"1", RoundResult::North},
                                                         {"2", RoundResult::South},
                                                         {"0", RoundResult::Tie}});
  }
}

void AddVira(Fields& fields) {
  fields["Virada.Card"] = CardField([](auto& s) -> auto& { return s.state.vira; });
  fields["Virada.Visible"] =
      ReadOnly([](const Reading&) { return std::string("1"); }, "the vira always shows");
  AddLooks(
      fields, "Virada", [](auto& s) -> auto& { return s.looks.vira; });
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string name = kManilhas[i];
    // The card is worked out from the vira at each read and stored nowhere, so writing
    // "Virada.Card" also changes what the four manilha names read. Their looks, added below, can
    // still be written.
    fields[name + ".Card"] = ReadOnly(
        [i](const Reading& s) { return FaceName(Manilhas(ManilhaRank(s.state.vira.rank))[i]); },
        "the manilhas follow the vira");
    fields[name + ".Visible"] =
        ReadOnly([](const Reading&) { return std::string("1"); }, "the manilhas always show");
    AddLooks(
        fields, name, [i](auto& s) -> auto& { return s.looks.manilhas[i]; });
  }
}

// TrucoState, SeisState, NoveState, DozeState: 0 open, 1 accepted by the
// player, 2 accepted by the computer, the call's points raised by the player.
void AddStake(Fields& fields) {
  for (Call call : {Call::Truco, Call::Seis, Call::Nove, Call::Doze}) {
    // The last text comes from CallValue and must differ from "0", "1" and "2": the list is
    // searched in order, so an equal text would pick the earlier state.
    fields[std::string(CallWord(call)) + "State"] = NamedField(
        [call](auto& s) -> auto& { return s.state.stake[call]; },
        std::vector<std::pair<std::string, CallState>>{
            {"0", CallState::Open},
            {"1", CallState::SouthAccepted},
            {"2", CallState::NorthAccepted},
            {std::to_string(CallValue(call)), CallState::RaisedBySouth}});
  }
  std::vector<std::pair<std::string, Call>> calls;
  for (Call call : {Call::Truco, Call::Seis, Call::Nove, Call::Doze}) {
    calls.emplace_back(CallWord(call), call);
  }
  // Takes the same words that begin the state names above. It sets only the call on offer; whether
  // the player may make it is the separate flag below.
  fields["BtTruco.Caption"] = NamedField(
      [](auto& s) -> auto& { return s.state.stake.offered; }, calls);
  fields["BtTruco.Enabled"] =
      FlagField([](auto& s) -> auto& { return s.state.stake.south_may_call; });
  fields["BtCorrer.Enabled"] = FlagField([](auto& s) -> auto& { return s.state.south_may_run; });
}

void AddScore(Fields& fields) {
  fields["CompScore"] = IntField(
      [](auto& s) -> auto& { return s.state.score[Seat::North]; }, kMinScore, kMaxScore);
  fields["UserScore"] = IntField(
      [](auto& s) -> auto& { return s.state.score[Seat::South]; }, kMinScore, kMaxScore);
  // The shown score is stored apart from the score itself. Writing "CompScore" does not move
  // "LblEu.Caption", so a script that wants both changed writes both.
  fields["LblEu.Caption"] = IntField(
      [](auto& s) -> auto& { return s.state.score_shown[Seat::North]; }, kMinScore, kMaxScore);
  fields["LblVoce.Caption"] = IntField(
      [](auto& s) -> auto& { return s.state.score_shown[Seat::South]; }, kMinScore, kMaxScore);
}

void AddPlay(Fields& fields) {
  // Counts from one, like the "RoundResult1" to "RoundResult3" names; 0 is refused.
  fields["Round"] = IntField(
      [](auto& s) -> auto& { return s.state.round_number; }, 1, 3);
  fields["UserTableStrength"] = IntField(
      [](auto& s) -> auto& { return s.state.table_strength[Seat::South]; }, 0, kStrongest);
  fields["CompTableStrength"] = IntField(
      [](auto& s) -> auto& { return s.state.table_strength[Seat::North]; }, 0, kStrongest);
  fields["CompLedRound"] = FlagField([](auto& s) -> auto& { return s.state.north_led_round; });
  fields["CompLedHand"] = FlagField([](auto& s) -> auto& { return s.state.north_led_hand; });
  fields["NewHandByComputer"] =
      FlagField([](auto& s) -> auto& { return s.state.north_opened_hand; });
  fields["HandClosed"] = FlagField([](auto& s) -> auto& { return s.state.hand_closed; });
  fields["RaisesOff"] = FlagField([](auto& s) -> auto& { return s.state.raises_off; });
  // Kept in the looks, unlike the flags above, which belong to the rules' state.
  fields["BackMenuAutoOpen"] =
      FlagField([](auto& s) -> auto& { return s.looks.menu_opens_itself; });
  fields["Menu"] = ReadOnly([](const Reading& s) { return MenuCaption(s.looks.menu_checked); },
                            "Menu is chosen with the menu command");
  fields["Quit"] = ReadOnly([](const Reading& s) { return FlagText(s.state.quit_requested); },
                            "Quit cannot be set");
}

const Fields& AllFields() {
  // Built once, on the first call, and shared by all later lookups. The Add functions assign by
  // name, so a name used twice would silently replace the earlier field.
  static const Fields kFields = [] {
    Fields fields;
    AddHands(fields);
    AddRounds(fields);
    AddVira(fields);
    AddStake(fields);
    AddScore(fields);
    AddPlay(fields);
    return fields;
  }();
  return kFields;
}

}  // namespace

std::optional<std::string> ReadField(const TableState& state, const TableLooks& looks,
                                     const std::string& name) {
  const auto found = AllFields().find(name);
  if (found == AllFields().end()) return std::nullopt;
  return found->second.read({state, looks});
}

std::string WriteField(TableState& state, TableLooks& looks, const std::string& name,
                       const std::string& value) {
  const auto found = AllFields().find(name);
  if (found == AllFields().end()) return "unknown field: " + name;
  // A named object is needed because `write` takes a non-const reference, which cannot bind to a
  // temporary.
  Writing both{state, looks};
  return found->second.write(both, value);
}

std::string MenuCaption(int item) {
  // The check runs on the signed value, before the cast: -1 would otherwise turn into a huge
  // index.
  if (item < 0 || item >= static_cast<int>(kBackMenu.size())) return "none";
  std::string caption = kBackMenu[static_cast<std::size_t>(item)].caption;
  // Removes the first "&" only, so "A&bc" gives "Abc". Every caption in kBackMenu needs one:
  // without it find returns npos and erase throws std::out_of_range.
  caption.erase(caption.find('&'), 1);
  return caption;
}

}  // namespace zimbral
