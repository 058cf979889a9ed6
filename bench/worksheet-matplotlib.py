#!/usr/bin/python3
"""The worksheet picture drawn with matplotlib, as a teacher without Déphasage would make it: the
peer that scripts/bench-worksheet.sh times against

    dephasage-snapshot --power on --phase-i -157 --time 120 --png OUT.png

v(t) = 230·√2·sin(314t), i(t) lagging by a quarter period with a third of its amplitude (in mA),
p(t) = v·i, the cursor at 5 ms; the phasor diagram of the cursor's instant on the left, the
voltage scale between the two, 1097 × 513 pixels.

    bench/worksheet-matplotlib.py OUT.png
"""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

U, PHASE_I, OMEGA, CURSOR_MS = 230.0, -1.57, 314.0, 5.0


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: worksheet-matplotlib.py OUT.png")
    period = 2 * np.pi / OMEGA
    t = np.linspace(0, period, 481)
    v = U * np.sqrt(2) * np.sin(OMEGA * t)
    i = (U / 3) * np.sqrt(2) * np.sin(OMEGA * t + PHASE_I)
    p = v * i / 300  # scaled to the voltage axis, as on the window
    tc = CURSOR_MS / 1000

    fig = plt.figure(figsize=(10.97, 5.13), dpi=100, facecolor="#f0f0f0")
    phasors = fig.add_axes((0.0, 0.0, 0.483, 1.0), facecolor="#f0f0f0")
    scale = fig.add_axes((0.483, 0.0, 0.03, 1.0), facecolor="#f0f0f0")
    osc = fig.add_axes((0.513, 0.0, 0.487, 1.0), facecolor="#f0f0f0")

    # The phasors at the cursor's instant, on two circles, with their legend.
    a = OMEGA * tc
    for r in (1.0, 0.33):
        phasors.add_patch(plt.Circle((0, 0), r, fill=False, color="#c0c0c0", lw=0.8))
    phasors.axhline(0, color="k", lw=0.8)
    phasors.axvline(0, color="k", lw=0.8)
    for name, r, phase, colour in (("V", 1.0, 0.0, "blue"), ("I", 0.33, PHASE_I, "red")):
        tip = (r * np.cos(a + phase), r * np.sin(a + phase))
        phasors.annotate("", xy=tip, xytext=(0, 0), arrowprops=dict(arrowstyle="-|>", color=colour, lw=2.5))
        phasors.text(tip[0] + 0.02, tip[1] - 0.06, name, color=colour, fontsize=8)
    phasors.text(-1.05, 1.02, "Vecteur associé à v(t), en (V)", color="blue", fontsize=8)
    phasors.text(-1.05, 0.96, "Vecteur associé à i(t), en (mA)", color="red", fontsize=8)
    phasors.text(-1.05, -1.02, "Représentation(s) vectorielle(s) à un instant \"t\" :", fontsize=8)
    phasors.set_xlim(-1.08, 1.08)
    phasors.set_ylim(-1.08, 1.08)
    phasors.set_axis_off()

    # The voltage scale, every 30 V.
    scale.set_ylim(-340, 340)
    scale.set_yticks(np.arange(-330, 331, 30))
    scale.tick_params(axis="y", labelsize=7, direction="in", pad=-20)
    scale.set_xticks([])

    # The oscillogram: the three curves, the time axis in ms and degrees, the cursor.
    osc.plot(t * 1000, v, color="blue", lw=2, label="v(t) en (V)")
    osc.plot(t * 1000, i, color="red", lw=2, label="i(t) en (mA)")
    osc.plot(t * 1000, p, color="green", lw=2, label="Puissance instantanée p(t) en (W)")
    osc.axhline(0, color="k", lw=0.8)
    osc.axvline(tc * 1000, color="k", lw=0.8)
    for deg in range(30, 361, 30):
        osc.text(deg / 360 * period * 1000, 8, f"{deg}°", fontsize=7, ha="center")
    osc.set_xticks([5, 10, 15, 20])
    osc.set_yticks([])
    osc.tick_params(labelsize=7)
    osc.text(20.3, -25, "t (ms)", fontsize=7)
    osc.text(0.3, -330, "Oscillogramme(s) de(s) grandeur(s) temporelle(s) :", fontsize=8)
    osc.legend(loc="upper right", fontsize=7, frameon=False)
    osc.set_ylim(-340, 340)
    osc.set_xlim(0, period * 1000 * 1.08)

    fig.savefig(sys.argv[1], dpi=100, facecolor=fig.get_facecolor())


if __name__ == "__main__":
    main()
