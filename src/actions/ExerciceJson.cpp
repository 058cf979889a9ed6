// The JSON's "exercise" object: the series (kind, seed, count, where the pupil is, the score) and
// the exercise shown, with its answer and solution, for a teacher's scripts; then every exercise
// of the series. Absent with no series, so that the JSON stays as it was.

#include <nlohmann/json.hpp>

#include "actions/SerieExercices.h"

namespace {

using nlohmann::ordered_json;

ordered_json tolerance(const Tolerance& t) {
  ordered_json j;
  switch (t.genre) {
    case Tolerance::Genre::Absolue: j["kind"] = "absolute"; break;
    case Tolerance::Genre::Relative: j["kind"] = "relative"; break;
    case Tolerance::Genre::Choix: j["kind"] = "choice"; break;
    case Tolerance::Genre::Resonance: j["kind"] = "phase-below"; break;
  }
  j["value"] = t.genre == Tolerance::Genre::Choix ? ordered_json(nullptr) : ordered_json(t.valeur);
  return j;
}

ordered_json cachees(const LecturesCachees& l) {
  ordered_json j = ordered_json::array();
  for (std::size_t i = 0; i < NomsLecturesCachees.size(); ++i)
    if (l.Contient(static_cast<LectureCachee>(i))) j.push_back(NomsLecturesCachees[i]);
  return j;
}

ordered_json enonce(const Enonce& e) {
  ordered_json j;
  j["index"] = e.indice;
  j["hidden"] = cachees(e.cachees);
  j["question"] = e.question;
  j["answer"] = e.reponse;
  j["answerValue"] = e.valeur ? ordered_json(*e.valeur) : ordered_json(nullptr);
  j["unit"] = e.unite;
  j["tolerance"] = tolerance(e.tolerance);
  j["solution"] = e.solution;
  return j;
}

}  // namespace

void SerieExercices::CompleterJson(ordered_json& json) const {
  if (!Active()) return;
  ordered_json j;
  j["kind"] = type_->id;
  j["seed"] = Graine();
  j["count"] = nombre_;
  j["index"] = indice_;
  j["finished"] = Terminee();
  j["answered"] = Repondu();
  j["correct"] = Repondu() ? ordered_json(verdict_->juste) : ordered_json(nullptr);
  j["verdict"] = verdict_ ? ordered_json(verdict_->message) : ordered_json(nullptr);
  j["right"] = justes_;
  j["done"] = repondues_;
  j["score"] = TexteScore();
  j["percent"] = Score();
  j["current"] = EnCours() ? enonce(*EnCours()) : ordered_json(nullptr);
  ordered_json serie = ordered_json::array();
  for (const Enonce& e : serie_) serie.push_back(enonce(e));
  j["series"] = serie;
  json["exercise"] = j;
}
