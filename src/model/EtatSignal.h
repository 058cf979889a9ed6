#pragma once
// The signal state: the one set of values from which everything on the screen is computed.
//
//   v(t) = V√2 · sin(ωt + φv),   i(t) = (V/3)√2 · sin(ωt + φi),   p(t) = v(t) · i(t)
//
// Units and signs:
//   Amplitude   the negated RMS voltage in volts, and also the curve's peak height in pixels
//               (−250 … 0; negative because screen y grows downwards: y = 250 + sin θ · Amplitude)
//   PhaseV/I    phase at the origin, in hundredths of a radian (−629 … 629); positive is a lead
//   PositionT   time cursor in pixels of the time axis (0 … 480; 24 pixels = 1 ms)
//   Pulsation   ω in rad/s (214 … 414)
//   Dephasage   φv − φi in degrees, derived: ((PhaseV − PhaseI) × 180) / 314
// The slider-backed values are always whole numbers; all but Amplitude are held as doubles.
// Every field is zero until the window's creation handler fills it from the sliders.

#include <array>
#include <cstdint>

// One sample per pixel column of the oscillogram, indexed 1 … 512 like the curve drawing reads it.
class TableEchantillons {
public:
  static constexpr int Premier = 1;
  static constexpr int Dernier = 512;

  std::int32_t operator[](int k) const { return valeurs_[static_cast<std::size_t>(k - Premier)]; }
  std::int32_t& operator[](int k) { return valeurs_[static_cast<std::size_t>(k - Premier)]; }

  // Entries in index order, index 1 first.
  const std::array<std::int32_t, Dernier>& valeurs() const { return valeurs_; }

  bool operator==(const TableEchantillons&) const = default;

private:
  std::array<std::int32_t, Dernier> valeurs_{};
};

// The inputs a sine table was last computed from. A table is a function of these alone, so
// CalculerTables skips its sine loop when they have not changed since: the table already holds
// exactly what a fresh computation would give.
struct EntreesSinusoide {
  bool calculee = false;
  long double hauteur = 0;  // the curve's peak height in pixels, negative like Amplitude
  double phase = 0, pulsation = 0;
  bool operator==(const EntreesSinusoide&) const = default;
};
// The option "Oscilloscope"'s traces (CalculerTraces): its crests, phases, pulsation and calibres.
struct EntreesTraces {
  bool calculees = false;
  std::array<double, 8> valeurs{};
  bool operator==(const EntreesTraces&) const = default;
};
struct MemoTables {
  EntreesSinusoide v, i;
  double rapportPuissance = 1;  // TableP's own scale (CalculerTables)
  EntreesTraces traces;
};

struct EtatSignal {
  std::int32_t Amplitude = 0;
  double PhaseV = 0;
  double PositionT = 0;
  double PhaseI = 0;
  double Dephasage = 0;
  double Pulsation = 0;
  std::uint8_t RedessinEnAttente = 0;
  std::uint8_t AnimationActive = 0;
  std::int32_t XPointeV = 0, YPointeV = 0;
  std::int32_t XPointeI = 0, YPointeI = 0;
  TableEchantillons TableV, TableI, TableP;
  MemoTables Memo;  // written by CalculerTables only, with the tables it describes
};

// The range and start position of each slider-backed value; the sliders are built from these.
struct PlageGlissiere {
  int Min, Max, Depart;
};
inline constexpr PlageGlissiere PlageAmplitude{-250, 0, -230};
inline constexpr PlageGlissiere PlagePhase{-629, 629, 0};
inline constexpr PlageGlissiere PlagePositionT{0, 480, 0};
inline constexpr PlageGlissiere PlagePulsation{214, 414, 314};
