// A press, moves and a release at page points, by a mouse or by a finger. The finger's events go
// through the browser's touch input (the context needs `hasTouch`), so the page sees touch
// pointers with the browser's own implicit capture and coalescing; each call returns once the
// page has had a frame to take the event.

const image = (page) => page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => ok())));

export const Pointeurs = [
  {
    nom: "mouse",
    options: {},
    async creer(page) {
      return {
        appuyer: async (x, y) => { await page.mouse.move(x, y); await page.mouse.down(); },
        deplacer: (x, y) => page.mouse.move(x, y),
        relacher: () => page.mouse.up(),
      };
    },
  },
  {
    nom: "finger",
    options: { hasTouch: true },
    async creer(page) {
      const cdp = await page.context().newCDPSession(page);
      const toucher = async (type, points) => {
        await cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
        await image(page);
      };
      return {
        appuyer: (x, y) => toucher("touchStart", [{ x, y }]),
        deplacer: (x, y) => toucher("touchMove", [{ x, y }]),
        relacher: () => toucher("touchEnd", []),
      };
    },
  },
];

// A press and a release at one point.
export async function taper(pointeur, x, y) {
  await pointeur.appuyer(x, y);
  await pointeur.relacher();
}
