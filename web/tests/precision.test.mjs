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

// A phase of 1 puts some samples on an exact half pixel, where the last bits of the angle decide:
// the model rounds each extended step to 64 bits where long double is wider, as x87 does.
test("samples on an exact half pixel round as in the native program", async () => {
  const ecarts = await comparerReglages(reglagesDemiPixel());
  assert.equal(ecarts.length, 0, resume(ecarts));
});
