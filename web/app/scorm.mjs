// The page inside a learning platform (SCORM 1.2): the platform's run-time is an object `API` on
// one of the windows above the page's frame (or above the window that opened it). Found, the page
// opens a session with it, reports the series of exercises as it goes (the score out of 100; at
// the end passed or failed against the platform's mastery score, or completed when it gives none)
// and, on leaving, the time spent, then commits and finishes. Not found, the page runs as it does
// anywhere else: nothing here touches it.
//   The series tells its progress by the event "dephasage-exercice" on the window (its detail:
//   {answered, correct, count, score 0–100, finished}).

// A window of another origin throws on any look at its properties: it holds no API we may use.
function apiDe(fenetre) {
  try {
    return fenetre.API && typeof fenetre.API.LMSInitialize === "function" ? fenetre.API : null;
  } catch {
    return null;
  }
}

// The usual search: this window and its parents, at most a few levels up (a platform nests its
// player's frames), then the same from the window that opened this one.
export function trouverApi(depart = window) {
  const monter = (w) => {
    for (let niveau = 0; w && niveau < 8; ++niveau) {
      const api = apiDe(w);
      if (api) return api;
      let parent = null;
      try { parent = w.parent; } catch { /* none to reach */ }
      if (!parent || parent === w) break;
      w = parent;
    }
    return null;
  };
  let opener = null;
  try { opener = depart.opener; } catch { /* none to reach */ }
  return monter(depart) ?? (opener ? monter(opener) : null);
}

// CMITimespan of SCORM 1.2: HHHH:MM:SS.SS, hours on 2 to 4 digits.
export function dureeScorm(millisecondes) {
  const centiemes = Math.min(Math.round(Math.max(0, millisecondes) / 10), 9999 * 360000 + 359999);
  const h = Math.floor(centiemes / 360000), m = Math.floor(centiemes / 6000) % 60, s = (centiemes % 6000) / 100;
  const deux = (n) => String(n).padStart(2, "0");
  return `${deux(h)}:${deux(m)}:${s.toFixed(2).padStart(5, "0")}`;
}

// Opens the session and follows the series; returns null outside a platform.
export function suivrePlateforme(fenetre = window, maintenant = () => performance.now()) {
  const api = trouverApi(fenetre);
  if (!api || String(api.LMSInitialize("")) !== "true") return null;
  const debut = maintenant();
  const maitrise = Number.parseFloat(api.LMSGetValue("cmi.student_data.mastery_score"));
  let termine = false;
  if (api.LMSGetValue("cmi.core.lesson_status") === "not attempted") api.LMSSetValue("cmi.core.lesson_status", "incomplete");

  // A series ended by the pupil ({kind: null}) leaves its last score standing.
  const progres = ({ detail }) => {
    if (termine || typeof detail?.score !== "number") return;
    api.LMSSetValue("cmi.core.score.min", "0");
    api.LMSSetValue("cmi.core.score.max", "100");
    api.LMSSetValue("cmi.core.score.raw", String(Math.round(detail.score)));
    if (detail.finished) {
      const statut = Number.isFinite(maitrise) ? (detail.score >= maitrise ? "passed" : "failed") : "completed";
      api.LMSSetValue("cmi.core.lesson_status", statut);
    }
    api.LMSCommit("");
  };
  const quitter = () => {
    if (termine) return;
    termine = true;
    api.LMSSetValue("cmi.core.session_time", dureeScorm(maintenant() - debut));
    api.LMSSetValue("cmi.core.exit", "");
    api.LMSCommit("");
    api.LMSFinish("");
  };
  fenetre.addEventListener("dephasage-exercice", progres);
  // pagehide comes on every way out: a closed tab, a new address, the platform removing the frame.
  fenetre.addEventListener("pagehide", quitter);
  return { api, quitter };
}
