// A press, moves and a release at page points, by a mouse, a finger or a pen. The finger's events go
// through the browser's touch input (the context needs `hasTouch`), so the page sees touch
// pointers with the browser's own implicit capture and coalescing; each call returns once the
// page has had a frame to take the event.

const image = (page) => page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => ok())));

export const Pointeurs = [
  {
    nom: "mouse",
    genre: "mouse",  // the pointer type the page sees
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
    genre: "touch",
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
  {
    nom: "pen",
    genre: "pen",
    options: {},
    async creer(page) {
      const cdp = await page.context().newCDPSession(page);
      const stylet = async (type, x, y, boutons) => {
        await cdp.send("Input.dispatchMouseEvent", {
          type, x, y, pointerType: "pen", button: "left", buttons: boutons, clickCount: 1,
        });
        await image(page);
      };
      let dernier = [0, 0];
      return {
        appuyer: async (x, y) => { dernier = [x, y]; await stylet("mousePressed", x, y, 1); },
        deplacer: async (x, y) => { dernier = [x, y]; await stylet("mouseMoved", x, y, 1); },
        relacher: () => stylet("mouseReleased", ...dernier, 0),
      };
    },
  },
];

// A press and a release at one point.
export async function taper(pointeur, x, y) {
  await pointeur.appuyer(x, y);
  await pointeur.relacher();
}
