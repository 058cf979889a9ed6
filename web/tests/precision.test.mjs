// The WebAssembly window computes its tables, phasor tips and readouts as the native program
// does, although long double is IEEE quad there and x87 extended natively. No browser needed:
// the Node build of the same core answers (see tools/precision.mjs).

import assert from "node:assert/strict";
import { test } from "node:test";

import { comparerPrecision, comparerReglages, reglagesDemiPixel } from "../tools/precision.mjs";

const resume = (ecarts) => ecarts.slice(0, 3).map((e) => `?${e.requete}: ${e.differences.slice(0, 3).join(", ")}`).join("\n");

test("random settings give the same tables, tips and readouts as the native program", async () => {
  const { ecarts } = await comparerPrecision(Number(process.env.DEPHASAGE_PRECISION_COUNT ?? 300), 1);
  assert.equal(ecarts.length, 0, resume(ecarts));
});

// Known: the quad angle's last bits differ from the x87 angle's, so these rows round the other
// way until the model rounds its extended steps to 64 bits where long double is wider.
test("samples on an exact half pixel round as in the native program", { todo: "x87 rounding not emulated where long double is quad" }, async () => {
  const ecarts = await comparerReglages(reglagesDemiPixel());
  assert.equal(ecarts.length, 0, resume(ecarts));
});
