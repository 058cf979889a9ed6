// The user's decimal separator, as the browser's language writes 1.5.
export function separateurDecimal(langue = navigator.language) {
  try {
    const partie = new Intl.NumberFormat(langue).formatToParts(1.5).find((p) => p.type === "decimal");
    return partie ? partie.value : ".";
  } catch {
    return ".";  // a language tag the browser does not know
  }
}
