#pragma once
// The desktop's part, as a page can play it: the window's requests (the about box, opening the
// author's page) are kept as JSON for the page, which acts on them as soon as the call that made
// them returns, still inside the user's click. The page's <dialog> is modal to the user while
// its timer goes on ticking, as the message box's own loop does.

#include <string>
#include <string_view>

#include "Json.h"
#include "window/TForm1.h"

class PlateformeNavigateur : public TPlateforme {
public:
  void MessageBox(std::string_view texte, std::string_view titre, int drapeaux) override {
    ajouter("{\"kind\":\"message\",\"text\":" + ChaineJson(texte) + ",\"title\":" + ChaineJson(titre) +
            ",\"flags\":" + std::to_string(drapeaux) + "}");
  }
  void OuvrirAdresse(std::string_view adresse) override {
    ajouter("{\"kind\":\"open\",\"url\":" + ChaineJson(adresse) + "}");
  }

  // The requests made since the last call, as a JSON array, and forgets them.
  std::string Retirer() {
    std::string s = "[" + demandes_ + "]";
    demandes_.clear();
    return s;
  }

private:
  void ajouter(const std::string& demande) { demandes_ += (demandes_.empty() ? "" : ",") + demande; }
  std::string demandes_;
};
