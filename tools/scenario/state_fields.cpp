#include "state_fields.h"

#include <charconv>
#include <functional>
#include <map>

#include "rigged_random.h"

namespace zimbral {
namespace {

struct Field {
  std::function<std::string(const TableState&)> read;
  std::function<std::string(TableState&, const std::string&)> write;
};

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> ParseFlag(const std::string& text) {
  if (text == "0") return false;
  if (text == "1") return true;
  return std::nullopt;
}

std::optional<TDecks> ParseDeck(const std::string& text) {
  for (int i = 0; i < kDeckCount; ++i) {
    if (text == DeckMemberName(static_cast<TDecks>(i))) return static_cast<TDecks>(i);
  }
  return std::nullopt;
}

std::string FlagText(bool flag) { return flag ? "1" : "0"; }

template <typename Member>
Field IntField(Member member) {
  return {[member](const TableState& s) { return std::to_string(s.*member); },
          [member](TableState& s, const std::string& v) -> std::string {
            const auto parsed = ParseInt(v);
            if (!parsed) return "not a whole number: " + v;
            s.*member = *parsed;
            return {};
          }};
}

template <typename Get, typename Set>
Field FlagField(Get get, Set set) {
  return {[get](const TableState& s) { return FlagText(get(s)); },
          [set](TableState& s, const std::string& v) -> std::string {
            const auto parsed = ParseFlag(v);
            if (!parsed) return "not 0 or 1: " + v;
            set(s, *parsed);
            return {};
          }};
}

template <typename Get, typename Set>
Field TextField(Get get, Set set) {
  return {[get](const TableState& s) { return get(s); },
          [set](TableState& s, const std::string& v) -> std::string {
            set(s, v);
            return {};
          }};
}

void AddCardView(std::map<std::string, Field>& fields, const std::string& name,
                 CardView& (*view)(TableState&)) {
  auto get = [view](const TableState& s) -> const CardView& {
    return view(const_cast<TableState&>(s));
  };
  fields[name + ".Visible"] = FlagField([get](const TableState& s) { return get(s).Visible(); },
                                        [view](TableState& s, bool f) { view(s).SetVisible(f); });
  fields[name + ".ShowDeck"] = FlagField([get](const TableState& s) { return get(s).ShowDeck(); },
                                         [view](TableState& s, bool f) { view(s).SetShowDeck(f); });
  fields[name + ".Card"] = {[get](const TableState& s) { return get(s).FaceName(); },
                            [view](TableState& s, const std::string& v) -> std::string {
                              const auto card = ParseCardName(v);
                              if (!card) return "not a card: " + v;
                              view(s).SetCard(card->value, static_cast<int>(card->suit));
                              return {};
                            }};
  fields[name + ".DeckType"] = {
      [get](const TableState& s) { return std::string(DeckMemberName(get(s).DeckType())); },
      [view](TableState& s, const std::string& v) -> std::string {
        const auto deck = ParseDeck(v);
        if (!deck) return "not a back design: " + v;
        view(s).SetDeckType(*deck);
        return {};
      }};
}

#define ZIMBRAL_INT(name) fields[#name] = IntField(&TableState::name)
#define ZIMBRAL_FLAG(name)                                              \
  fields[#name] = FlagField([](const TableState& s) { return s.name; }, \
                            [](TableState& s, bool f) { s.name = f; })
#define ZIMBRAL_VIEW(name) \
  AddCardView(fields, #name, [](TableState& s) -> CardView& { return s.name; })
#define ZIMBRAL_MARKER(name)                                                               \
  fields[#name ".Visible"] = FlagField([](const TableState& s) { return s.name.Visible; }, \
                                       [](TableState& s, bool f) { s.name.Visible = f; })

const std::map<std::string, Field>& Fields() {
  static const std::map<std::string, Field> kFields = [] {
    std::map<std::string, Field> fields;
    ZIMBRAL_INT(Round);
    ZIMBRAL_INT(CompStrength1);
    ZIMBRAL_INT(CompStrength2);
    ZIMBRAL_INT(CompStrength3);
    ZIMBRAL_INT(UserStrength1);
    ZIMBRAL_INT(UserStrength2);
    ZIMBRAL_INT(UserStrength3);
    ZIMBRAL_INT(UserTableStrength);
    ZIMBRAL_INT(CompTableStrength);
    ZIMBRAL_INT(RoundResult1);
    ZIMBRAL_INT(RoundResult2);
    ZIMBRAL_INT(RoundResult3);
    ZIMBRAL_INT(TrucoState);
    ZIMBRAL_INT(SeisState);
    ZIMBRAL_INT(NoveState);
    ZIMBRAL_INT(DozeState);
    ZIMBRAL_INT(UserRan);
    ZIMBRAL_INT(CompScore);
    ZIMBRAL_INT(UserScore);
    ZIMBRAL_FLAG(CompPlayed);
    ZIMBRAL_FLAG(CompLedRound);
    ZIMBRAL_FLAG(CompLedHand);
    ZIMBRAL_FLAG(NewHandByComputer);
    ZIMBRAL_FLAG(HandClosed);
    ZIMBRAL_FLAG(RaisesOff);
    ZIMBRAL_FLAG(BackMenuAutoOpen);
    fields["TentosText"] = TextField([](const TableState& s) { return s.TentosText; },
                                     [](TableState& s, const std::string& v) { s.TentosText = v; });
    ZIMBRAL_VIEW(sCarta01);
    ZIMBRAL_VIEW(sCarta02);
    ZIMBRAL_VIEW(sCarta03);
    ZIMBRAL_VIEW(mCarta01);
    ZIMBRAL_VIEW(mCarta02);
    ZIMBRAL_VIEW(mCarta03);
    ZIMBRAL_VIEW(Virada);
    ZIMBRAL_VIEW(pMinha);
    ZIMBRAL_VIEW(sMinha);
    ZIMBRAL_VIEW(tMinha);
    ZIMBRAL_VIEW(pSua);
    ZIMBRAL_VIEW(sSua);
    ZIMBRAL_VIEW(tSua);
    AddCardView(fields, "Gato", [](TableState& s) -> CardView& { return s.Manilha.Gato; });
    AddCardView(fields, "Copa", [](TableState& s) -> CardView& { return s.Manilha.Copa; });
    AddCardView(fields, "Espa", [](TableState& s) -> CardView& { return s.Manilha.Espa; });
    AddCardView(fields, "Mole", [](TableState& s) -> CardView& { return s.Manilha.Mole; });
    ZIMBRAL_MARKER(PrimeiraMinha);
    ZIMBRAL_MARKER(SegundaMinha);
    ZIMBRAL_MARKER(TerceiraMinha);
    ZIMBRAL_MARKER(PrimeiraSua);
    ZIMBRAL_MARKER(SegundaSua);
    ZIMBRAL_MARKER(TerceiraSua);
    fields["BtTruco.Caption"] =
        TextField([](const TableState& s) { return s.BtTruco.Caption; },
                  [](TableState& s, const std::string& v) { s.BtTruco.Caption = v; });
    fields["BtTruco.Enabled"] = FlagField([](const TableState& s) { return s.BtTruco.Enabled; },
                                          [](TableState& s, bool f) { s.BtTruco.Enabled = f; });
    fields["BtCorrer.Enabled"] = FlagField([](const TableState& s) { return s.BtCorrer.Enabled; },
                                           [](TableState& s, bool f) { s.BtCorrer.Enabled = f; });
    fields["LblEu.Caption"] =
        TextField([](const TableState& s) { return s.LblEu.Caption; },
                  [](TableState& s, const std::string& v) { s.LblEu.Caption = v; });
    fields["LblVoce.Caption"] =
        TextField([](const TableState& s) { return s.LblVoce.Caption; },
                  [](TableState& s, const std::string& v) { s.LblVoce.Caption = v; });
    fields["Menu"] = {[](const TableState& s) { return MenuCaption(s.BackMenuChecked); },
                      [](TableState&, const std::string&) -> std::string {
                        return "Menu is chosen with the menu command";
                      }};
    fields["Quit"] = {
        [](const TableState& s) { return FlagText(s.QuitRequested); },
        [](TableState&, const std::string&) -> std::string { return "Quit cannot be set"; }};
    return fields;
  }();
  return kFields;
}

}  // namespace

std::optional<std::string> ReadField(const TableState& state, const std::string& name) {
  const auto found = Fields().find(name);
  if (found == Fields().end()) return std::nullopt;
  return found->second.read(state);
}

std::string WriteField(TableState& state, const std::string& name, const std::string& value) {
  const auto found = Fields().find(name);
  if (found == Fields().end()) return "unknown field: " + name;
  return found->second.write(state, value);
}

std::string MenuCaption(int item) {
  if (item < 0 || item >= static_cast<int>(kBackMenu.size())) return "none";
  std::string caption = kBackMenu[item].caption;
  caption.erase(caption.find('&'), 1);
  return caption;
}

}  // namespace zimbral
