// The teacher's switches of the page's address: what each takes, and the window's wording of what
// it refuses.

#include <gtest/gtest.h>

#include <string>

#include "web/ReglagesClasse.h"

namespace {

// Handed to each RefusInterrupteur call as the toggles that "options" may name. The refusal
// message repeats this text as it stands and adds ", none", so its spacing and order show in the
// expected wording.
constexpr std::string_view Bascules = "power, measure, circuit";

TEST(ClassroomSwitches, AcceptedValues) {
  // An empty result means accepted. Lists need not follow the order of the refusal messages:
  // "circuit,measure" passes although Bascules puts measure first.
  for (const auto& [nom, valeur] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
           {"bar", "off"}, {"bar", "on"}, {"lock", "on"}, {"lock", "off"},
           {"hide", "phase-shift"}, {"hide", "expression-v,frequency,circuit,phase-shift,period"},
           {"options", "power"}, {"options", "circuit,measure"}, {"options", "none"}})
    EXPECT_EQ(RefusInterrupteur(nom, valeur, false, Bascules), "") << nom << "=" << valeur;
}

TEST(ClassroomSwitches, RefusedValuesAreWordedAsTheWindowWordsThem) {
  // In a list only the faulty item is quoted: "phase-shift,phase" blames "phase", and the trailing
  // comma of "period," leaves an empty last item, quoted as «  ». A control character gets its own
  // wording, with the byte written out as \x01.
  const struct {
    std::string_view nom, valeur, message;
  } cas[] = {
      {"lock", "yes", "Réglage « lock » ignoré : « yes » n'est pas on ou off."},
      {"bar", "", "Réglage « bar » ignoré : «  » n'est pas on ou off."},
      {"hide", "phase-shift,phase",
       "Réglage « hide » ignoré : « phase » n'est pas l'un des noms phase-shift, phase-v, phase-i, expression-v, "
       "expression-i, frequency, period, circuit."},
      {"hide", "period,", "Réglage « hide » ignoré : «  » n'est pas l'un des noms phase-shift, phase-v, phase-i, "
                          "expression-v, expression-i, frequency, period, circuit."},
      // Only the toggles the bar holds.
      {"options", "power,xy", "Réglage « options » ignoré : « xy » n'est pas l'un des noms power, measure, circuit, none."},
      {"lock", "o\x01n", "Réglage ignoré : « lock=o\\x01n » contient un caractère de contrôle."},
  };
  for (const auto& c : cas) EXPECT_EQ(RefusInterrupteur(c.nom, c.valeur, false, Bascules), c.message) << c.valeur;
}

TEST(ClassroomSwitches, HideNamesTheWindowsReadouts) {
  // The repeated period collapses: three items read give a mask of two.
  const LecturesCachees l = LireMasque("period,phase-v,period");
  EXPECT_EQ(l, (LecturesCachees{LectureCachee::Periode, LectureCachee::PhaseV}));
  EXPECT_TRUE(LireMasque("").Vide());
}

TEST(ClassroomSwitches, OnlyTheFirstOfEachCounts) {
  // "off" alone is accepted for "bar" above, so this refusal comes only from the true argument,
  // which marks a repeat.
  EXPECT_EQ(RefusInterrupteur("bar", "off", true, Bascules),
            "Réglage « bar » ignoré : donné deux fois (une seule fois suffit).");
}

TEST(ClassroomSwitches, NamesAreTheFourSwitchesOnly) {
  for (const auto n : {"bar", "lock", "hide", "options"}) EXPECT_TRUE(EstUnInterrupteur(n)) << n;
  // The match is exact: case counts ("Bar"), and so does a trailing character ("hide-").
  for (const auto n : {"amplitude", "Bar", "hide-", "", "decimal-separator"}) EXPECT_FALSE(EstUnInterrupteur(n)) << n;
}

}  // namespace
